#pragma once

#include <QObject>

#include <exception>
#include <memory>

namespace linguaggio {

// Thrown where cancelled work stops.
class Annullato : public std::exception {
public:
    const char* what() const noexcept override;
};

// Shared by whoever starts some work and the work itself, which checks it after every
// suspension. `richiesto` lets work that waits on something else stop waiting at once.
class Annullamento : public QObject {
    Q_OBJECT

public:
    static std::shared_ptr<Annullamento> nuovo();

    void annulla();
    bool annullato() const;
    // Throws Annullato once cancellation has been asked for.
    void controlla() const;

signals:
    void richiesto();

private:
    bool fatto = false;
};

} // namespace linguaggio
