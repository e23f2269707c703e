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
// empties. Every operation holds the exclusive coordinated access to the shared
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
// in the same folder (with "-2", "-3"… before ".json" when that name is taken, never
// over an existing file), and Errore is thrown.
QList<Spunta> preleva(const QString& da);

// The same ticks as `preleva`, with the same handling of a file that does not read,
// but left in the file: the application removes them with `togli` once they are saved,
// so a tick outlives a stop between the reading and the saving.
QList<Spunta> inAttesa(const QString& da);

// Removes each of `fatte` once from the file, keeping every other tick, those the widget
// appended meanwhile included, in order. A missing file stays missing; one that does
// not read fails with CodificaJson::Errore and is left for the next `inAttesa`.
void togli(const QList<Spunta>& fatte, const QString& da);

} // namespace FileSpunte
