/*
 * Keeps the widget's ticks as a JSON list until the application has taken them. Each operation on
 * the file does its reading, changing and writing inside one exclusive coordinated access, so none
 * of them writes back a list that another has changed meanwhile. The application either empties
 * the file with preleva, or reads it with inAttesa and later passes to togli what it has saved.
 * Those two readers move an unreadable file aside; aggiungi and togli let the error out and leave
 * the file where it is.
 */
#include "ZelbraniKit/Widget/FileSpunte.h"

#include "Piattaforma/Sistema/ScritturaAtomica.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Widget/CodificaJson.h"
#include "ZelbraniKit/Widget/FileCoordinato.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <cerrno>
#include <system_error>

using namespace Qt::StringLiterals;

namespace FileSpunte {

namespace {

// Another program writes this file: thousands of ticks fit well below the bound.
constexpr qint64 dimensioneMassima = 1024 * 1024;

// Takes no lock itself: the callers already hold the coordinated access, which must not be nested.
QList<Spunta> leggi(const QString& percorso)
{
    return decodifica(sistema::leggiTutto(percorso, dimensioneMassima));
}

// An oversized file is as unreadable as a malformed one: both go aside.
QList<Spunta> leggiPerPrelevare(const QString& percorso)
{
    try {
        return leggi(percorso);
    } catch (const std::system_error& errore) {
        // Other system errors, such as a refused permission, say nothing about the content. They
        // pass through unchanged, so the file keeps its name and its ticks can still be read
        // later.
        if (errore.code() != std::errc::file_too_large)
            throw;
        throw CodificaJson::Errore(localizza("il file supera %@ byte", {QString::number(dimensioneMassima)}));
    }
}

// The seconds' name first; a name already taken (a second unreadable file within
// the same second) gets a counter, so the move never fails for want of a name.
QString mettiDaParteSenzaSostituire(const QString& percorso)
{
    const QString base = QFileInfo(percorso).absolutePath() + u"/spunte-illeggibile-"_s
        + QString::number(QDateTime::currentSecsSinceEpoch());
    for (int numero = 1;; ++numero) {
        const QString destinazione = base + (numero == 1 ? QString() : u'-' + QString::number(numero)) + u".json"_s;
        try {
            // The move itself reports a taken name, so there is no gap between a check and the
            // move in which another file could appear. Any other failure ends the loop.
            sistema::spostaSenzaSostituire(percorso, destinazione);
            return destinazione;
        } catch (const std::system_error& errore) {
            if (errore.code() != std::errc::file_exists)
                throw;
        }
    }
}

// Being noreturn lets leggiOMettiDaParte end in its catch block without a value. The file is moved
// before the error is built, because the error carries the new path.
[[noreturn]] void mettiDaParte(const QString& percorso, const CodificaJson::Errore& causa)
{
    throw Errore::illeggibile(mettiDaParteSenzaSostituire(percorso), causa.descrizione());
}

// The ticks in the file, none when it is missing; an unreadable file goes aside.
QList<Spunta> leggiOMettiDaParte(const QString& percorso)
{
    if (!sistema::esiste(percorso))
        return {};
    try {
        return leggiPerPrelevare(percorso);
    } catch (const CodificaJson::Errore& causa) {
        mettiDaParte(percorso, causa);
    }
}

// Each of `tolte` once, wherever it is; the rest keeps its order.
QList<Spunta> senza(const QList<Spunta>& spunte, const QList<Spunta>& tolte)
{
    // Counts how many copies of each tick to drop, keyed by task and millisecond. With A, B, A in
    // the file and one A to remove, the first A goes and B, A remain. A tick that is not in the
    // file has no effect.
    QHash<std::pair<QUuid, qint64>, int> daTogliere;
    for (const Spunta& spunta : tolte)
        ++daTogliere[{spunta.compitoID, spunta.quando.toMSecsSinceEpoch()}];
    QList<Spunta> restano;
    for (const Spunta& spunta : spunte) {
        const auto trovata = daTogliere.find({spunta.compitoID, spunta.quando.toMSecsSinceEpoch()});
        if (trovata != daTogliere.end() && *trovata > 0)
            --*trovata;
        else
            restano.append(spunta);
    }
    return restano;
}

} // namespace

QList<Spunta> decodifica(const QByteArray& testo)
{
    QList<Spunta> spunte;
    // One element that does not read throws and rejects the whole list, so no caller gets a
    // partial one.
    for (const QJsonValue& valore : CodificaJson::elenco(testo)) {
        const CodificaJson::Oggetto o(valore, "spunte"_L1);
        spunte.append(Spunta{o.uuid("compitoID"_L1), o.data("quando"_L1)});
    }
    return spunte;
}

QByteArray codifica(const QList<Spunta>& spunte)
{
    QJsonArray elenco;
    for (const Spunta& spunta : spunte)
        elenco.append(QJsonObject{
            {"compitoID"_L1, CodificaJson::valoreUuid(spunta.compitoID)},
            {"quando"_L1, CodificaJson::valoreData(spunta.quando)},
        });
    return CodificaJson::compatto(elenco);
}

// The order of the two pairs matters: messoDaParteIn() reads value 0 and causa() value 1.
Errore::Errore(const QString& messoDaParteIn, const QString& causa)
    : ErroreConCaso(QStringLiteral("FileSpunte.Errore"), Caso::illeggibile,
                    {{QStringLiteral("messoDaParteIn"), messoDaParteIn}, {QStringLiteral("causa"), causa}})
{
}

Errore Errore::illeggibile(const QString& messoDaParteIn, const QString& causa)
{
    return Errore(messoDaParteIn, causa);
}

QString Errore::descrizione() const
{
    return localizza("Il file delle spunte del widget era illeggibile (%@). L'ho messo da parte in %@: "
                     "le spunte che conteneva vanno rifatte.",
                     {causa(), messoDaParteIn()});
}

std::optional<QString> Errore::frase(AmbitoErrore ambito) const
{
    // Only the scope of the widget's ticks has a sentence of its own; the others get none.
    if (ambito != AmbitoErrore::spunteWidget)
        return std::nullopt;
    return localizza("Alcune spunte date dal widget non si leggevano e sono andate perse: rifalle nel widget o "
                     "nell'app.");
}

void aggiungi(const Spunta& spunta, const QString& in)
{
    FileCoordinato::scrivi(in, FileCoordinato::OpzioniScrittura::nessuna, [&spunta](const QString& percorso) {
        // A missing file counts as an empty list, so the first tick creates it. If reading throws,
        // nothing is written and the ticks already there are not overwritten.
        QList<Spunta> spunte = sistema::esiste(percorso) ? leggi(percorso) : QList<Spunta>{};
        spunte.append(spunta);
        sistema::scriviAtomicamente(percorso, codifica(spunte));
    });
}

QList<Spunta> preleva(const QString& da)
{
    return FileCoordinato::scrivi(da, FileCoordinato::OpzioniScrittura::nessuna, [](const QString& percorso) {
        const QList<Spunta> spunte = leggiOMettiDaParte(percorso);
        // Skipping the write for an empty list keeps a missing file missing. If the write throws,
        // the caller gets no ticks.
        if (!spunte.isEmpty())
            sistema::scriviAtomicamente(percorso, codifica({}));
        return spunte;
    });
}

QList<Spunta> inAttesa(const QString& da)
{
    // Takes the writing access although it only reads, because an unreadable file is renamed under
    // it.
    return FileCoordinato::scrivi(da, FileCoordinato::OpzioniScrittura::nessuna, leggiOMettiDaParte);
}

void togli(const QList<Spunta>& fatte, const QString& da)
{
    if (fatte.isEmpty())
        return;
    FileCoordinato::scrivi(da, FileCoordinato::OpzioniScrittura::nessuna, [&fatte](const QString& percorso) {
        if (!sistema::esiste(percorso))
            return;
        const QList<Spunta> spunte = leggi(percorso);
        const QList<Spunta> restano = senza(spunte, fatte);
        // senza only drops ticks, so an equal size means an equal list and the write can be
        // skipped.
        if (restano.size() != spunte.size())
            sistema::scriviAtomicamente(percorso, codifica(restano));
    });
}

} // namespace FileSpunte
