#include "ZelbraniKit/Widget/FileSpunte.h"

#include "Piattaforma/Sistema/ScritturaAtomica.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Widget/CodificaJson.h"
#include "ZelbraniKit/Widget/FileCoordinato.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <cerrno>
#include <system_error>

using namespace Qt::StringLiterals;

namespace FileSpunte {

namespace {

// Another program writes this file: thousands of ticks fit well below the bound.
constexpr qint64 dimensioneMassima = 1024 * 1024;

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
        if (errore.code() != std::errc::file_too_large)
            throw;
        throw CodificaJson::Errore(localizza("il file supera %@ byte", {QString::number(dimensioneMassima)}));
    }
}

[[noreturn]] void mettiDaParte(const QString& percorso, const CodificaJson::Errore& causa)
{
    const QString nome = u"spunte-illeggibile-"_s + QString::number(QDateTime::currentSecsSinceEpoch()) + u".json"_s;
    const QString destinazione = QFileInfo(percorso).absolutePath() + u'/' + nome;
    sistema::spostaSenzaSostituire(percorso, destinazione);
    throw Errore::illeggibile(destinazione, causa.descrizione());
}

} // namespace

QList<Spunta> decodifica(const QByteArray& testo)
{
    QList<Spunta> spunte;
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
    if (ambito != AmbitoErrore::spunteWidget)
        return std::nullopt;
    return localizza("Alcune spunte date dal widget non si leggevano e sono andate perse: rifalle nel widget o "
                     "nell'app.");
}

void aggiungi(const Spunta& spunta, const QString& in)
{
    FileCoordinato::scrivi(in, FileCoordinato::OpzioniScrittura::nessuna, [&spunta](const QString& percorso) {
        QList<Spunta> spunte = sistema::esiste(percorso) ? leggi(percorso) : QList<Spunta>{};
        spunte.append(spunta);
        sistema::scriviAtomicamente(percorso, codifica(spunte));
    });
}

QList<Spunta> preleva(const QString& da)
{
    return FileCoordinato::scrivi(da, FileCoordinato::OpzioniScrittura::nessuna, [](const QString& percorso) {
        if (!sistema::esiste(percorso))
            return QList<Spunta>{};
        QList<Spunta> spunte;
        try {
            spunte = leggiPerPrelevare(percorso);
        } catch (const CodificaJson::Errore& causa) {
            mettiDaParte(percorso, causa);
        }
        if (!spunte.isEmpty())
            sistema::scriviAtomicamente(percorso, codifica({}));
        return spunte;
    });
}

} // namespace FileSpunte
