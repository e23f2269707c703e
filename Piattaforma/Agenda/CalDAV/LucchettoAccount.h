#pragma once

#include <QString>

namespace agenda {

// One sync engine per account however many processes open the file: an flock on a side file,
// tried without waiting and kept for the engine's life once taken. The descriptor is never
// inherited by a child process.
class LucchettoAccount {
public:
    explicit LucchettoAccount(QString percorso) : percorso_(std::move(percorso)) { }
    ~LucchettoAccount();
    LucchettoAccount(const LucchettoAccount&) = delete;
    LucchettoAccount& operator=(const LucchettoAccount&) = delete;

    // True once this engine holds the lock, now or from before.
    bool prendi();

private:
    QString percorso_;
    int descrittore_ = -1;
};

} // namespace agenda
