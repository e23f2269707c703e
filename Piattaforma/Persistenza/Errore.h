#pragma once

#include <QString>

#include <exception>
#include <string>

namespace persistenza {

// A failure of the object store, with a description for logs (not for users).
class Errore : public std::exception {
public:
    enum class Tipo {
        apertura, // the file cannot be opened or created
        nonUnArchivio, // the file is not one of our stores
        danneggiato, // the file is ours but unreadable
        versioneNuova, // written by a newer Kolva
        salvataggio,
        lettura,
    };

    Errore(Tipo tipo, QString descrizione);

    Tipo tipo() const { return tipo_; }
    const QString& descrizione() const { return descrizione_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    Tipo tipo_;
    QString descrizione_;
    std::string utf8_;
};

} // namespace persistenza
