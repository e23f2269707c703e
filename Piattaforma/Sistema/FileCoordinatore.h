#pragma once

#include <QString>

namespace sistema {

// Coordinated access to a file that another process shares: an advisory lock
// (flock) on a read-only descriptor of the folder that holds the file, shared for
// reading and exclusive for writing, so no lock file is ever written beside it.
// Every process and thread that touches those files takes this lock; it is held
// from construction to destruction and blocks until granted.
class FileCoordinatore {
public:
    enum class Accesso { lettura, scrittura };

    // Throws std::system_error when the folder cannot be opened or locked.
    FileCoordinatore(const QString& file, Accesso accesso);
    ~FileCoordinatore();

    FileCoordinatore(const FileCoordinatore&) = delete;
    FileCoordinatore& operator=(const FileCoordinatore&) = delete;

private:
    int descrittore;
};

} // namespace sistema
