#pragma once

#include "ZelbraniKit/Widget/Spunta.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include "ZelbraniKit/Errori/ErroreKolva.h"

// The ticks file "spunte.json" that the widget appends to and the application
// empties. Both operations hold the exclusive coordinated access to the shared
// folder, so an append lands wholly before or wholly after a take.
namespace FileSpunte {

// The ticks file could not be read; it was moved aside and its ticks are lost.
class Errore : public ErroreKolva {
public:
    enum class Caso { illeggibile };

    static Errore illeggibile(const QString& messoDaParteIn, const QString& causa);

    Caso caso() const { return Caso::illeggibile; }
    const QString& messoDaParteIn() const { return percorso; }
    const QString& causa() const { return motivo; }
    QString descrizione() const override;

    bool operator==(const Errore& altro) const
    {
        return percorso == altro.percorso && motivo == altro.motivo;
    }

private:
    Errore(const QString& messoDaParteIn, const QString& causa);

    QString percorso;
    QString motivo;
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
