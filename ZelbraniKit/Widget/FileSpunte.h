#pragma once

#include "ZelbraniKit/Errori/ErroreConCaso.h"
#include "ZelbraniKit/Widget/Spunta.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace FileSpunte {
enum class CasoErrore { illeggibile };
} // namespace FileSpunte

template <>
struct Enumerazione<FileSpunte::CasoErrore> {
    static constexpr std::array casi{std::pair{FileSpunte::CasoErrore::illeggibile, "illeggibile"}};
};

// The ticks file "spunte.json" that the widget appends to and the application
// empties. Both operations hold the exclusive coordinated access to the shared
// folder, so an append lands wholly before or wholly after a take.
namespace FileSpunte {

// The ticks file could not be read; it was moved aside and its ticks are lost.
class Errore : public ErroreConCaso<CasoErrore> {
public:
    static Errore illeggibile(const QString& messoDaParteIn, const QString& causa);

    const QString& messoDaParteIn() const { return valore(0); }
    const QString& causa() const { return valore(1); }
    QString descrizione() const override;
    // Where the ticks are taken: the ticks are lost, without the path.
    std::optional<QString> frase(AmbitoErrore ambito) const override;

private:
    Errore(const QString& messoDaParteIn, const QString& causa);
};

// The file's bytes and back; a text that is not a list of ticks throws CodificaJson::Errore.
QList<Spunta> decodifica(const QByteArray& testo);
QByteArray codifica(const QList<Spunta>& spunte);

// Appends one tick. A file that does not read fails with CodificaJson::Errore and
// is left as it is, for the application to move aside.
void aggiungi(const Spunta& spunta, const QString& in);

// Every tick in file order, leaving "[]" behind (a missing file gives none and stays
// missing). A file that does not read is renamed "spunte-illeggibile-<unix seconds>.json"
// in the same folder, never over an existing file, and Errore is thrown.
QList<Spunta> preleva(const QString& da);

} // namespace FileSpunte
