/*
 * Carries data both ways between the store and the shared folder. Ticks are read from their file,
 * applied to the store and only then removed; the store's state goes out as a snapshot, followed
 * by a reload request. Both paths begin with cartellaPronta, which also keeps up the folder watch
 * that brings later ticks in. avvia must come first, because aggiorna and the watch work on the
 * store it records.
 */
#include "ZelbraniKit/Widget/ScrittoreIstantanea.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "Piattaforma/Sistema/Registro.h"
#include "Piattaforma/Sistema/ScritturaAtomica.h"
#include "Piattaforma/WidgetHost/RichiestaRicarica.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Lingua/Formato.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Widget/CostruttoreIstantanea.h"
#include "ZelbraniKit/Widget/FileSpunte.h"
#include "ZelbraniKit/Widget/Istantanea.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"

#include <QDir>
#include <QStringList>

namespace {

const QLoggingCategory& registro()
{
    return sistema::categoria("Widget");
}

void annota(const char* formato, const QString& argomento)
{
    sistema::errore(registro(), formatta(QString::fromUtf8(formato), {argomento}));
}

// Qt gives no temporary folder when $TMPDIR names none; /tmp is the system's own.
QString cartellaTemporanea()
{
    const QString cartella = QDir::tempPath();
    return QDir::isAbsolutePath(cartella) ? cartella : QStringLiteral("/tmp");
}

// A folder only this user can enter, under a name nobody could have taken before, and
// the widget's container inside it.
void creaCasaFinta(const QString& casa)
{
    sistema::preparaCartellaPrivata(casa);
    sistema::preparaCartellaPrivata(PercorsiCondivisi::contenitore(PercorsiCondivisi::strada, casa));
}

} // namespace

ScrittoreIstantanea::ScrittoreIstantanea(QString casa, Ricarica ricarica, sistema::AvvisiSistema& avvisi)
    : casa_(std::move(casa))
    , ricarica_(std::move(ricarica))
    , avvisi_(avvisi)
{
}

ScrittoreIstantanea::~ScrittoreIstantanea()
{
    // Only the home perArchivio makes for a store in memory is deleted. casaFinta_ must stay false
    // for a real home, since this removes the whole tree.
    if (casaFinta_)
        QDir(casa_).removeRecursively();
}

std::shared_ptr<ScrittoreIstantanea> ScrittoreIstantanea::perArchivio(bool vero, const QString& casaVera,
                                                                      Ricarica ricarica, sistema::AvvisiSistema& avvisi)
{
    if (vero)
        return std::make_shared<ScrittoreIstantanea>(casaVera, std::move(ricarica), avvisi);
    const QString casa =
        QDir(cartellaTemporanea())
            .filePath(QStringLiteral("Zelbrani-dati-prova-") + persistenza::testoUUID(QUuid::createUuid()));
    try {
        creaCasaFinta(casa);
    } catch (const std::exception& errore) {
        // The writer is made even so; if the container is missing, cartellaPronta reports it at
        // the first pass.
        annota("Casa finta non creata: %@", descrizioneErrore(errore));
    }
    auto scrittore = std::make_shared<ScrittoreIstantanea>(casa, std::move(ricarica), avvisi);
    scrittore->casaFinta_ = true;
    return scrittore;
}

void ScrittoreIstantanea::ricaricaWidget()
{
    widgethost::chiediRicarica();
}

void ScrittoreIstantanea::avvia(Archivio& archivio)
{
    archivio_ = &archivio;
    // shared_from_this needs a shared_ptr owner already in place; without one it throws
    // std::bad_weak_ptr.
    archivio.aggiungiOsservatore(shared_from_this());
    connect(&avvisi_, &sistema::AvvisiSistema::giornoCambiato, this, &ScrittoreIstantanea::aggiorna);
    connect(&avvisi_, &sistema::AvvisiSistema::risveglio, this, &ScrittoreIstantanea::aggiorna);
    connect(&avvisi_, &sistema::AvvisiSistema::attivazione, this, &ScrittoreIstantanea::aggiorna);
    aggiorna();
}

void ScrittoreIstantanea::aggiorna()
{
    if (!archivio_)
        return;
    applicaSpunte(*archivio_);
    // archivio_ is a QPointer and is read again, so a store destroyed while its ticks were being
    // applied is not written.
    if (archivio_)
        scrivi(*archivio_);
}

void ScrittoreIstantanea::archivioCambiato(Archivio& archivio)
{
    scrivi(archivio);
}

std::optional<QString> ScrittoreIstantanea::problema() const
{
    QStringList presenti;
    for (const auto* p : {&problemaCartella, &problemaScrittura, &problemaSpunte})
        if (*p)
            presenti.append(**p);
    if (presenti.isEmpty())
        return std::nullopt;
    return presenti.join(u'\n');
}

const Istantanea* ScrittoreIstantanea::istantaneaDi(const Archivio& archivio) const
{
    // The snapshot is matched to the store by salvataggi(): built when that gave 7, it is returned
    // while the value is still 7 and withheld at 8. costruita keeps ownership, so the pointer
    // lasts only until the next snapshot replaces it, unless something else shares it.
    return costruita && salvataggioCostruita == archivio.salvataggi() ? costruita.get() : nullptr;
}

QString ScrittoreIstantanea::cartella() const
{
    return PercorsiCondivisi::cartella(PercorsiCondivisi::strada, casa_);
}

void ScrittoreIstantanea::imposta(std::optional<QString>& problema, std::optional<QString> valore)
{
    // The signal goes out only when the text differs, so repeated successes or the same failure
    // stay silent.
    if (problema == valore)
        return;
    problema = std::move(valore);
    emit problemaCambiato();
}

bool ScrittoreIstantanea::cartellaPronta()
{
    try {
        PercorsiCondivisi::preparaCartella(PercorsiCondivisi::strada, casa_);
    } catch (const std::exception& errore) {
        const QString descrizione = descrizioneErrore(errore);
        // The same description as last time ends here: the problem, widgetMaiAvviato_ and the log
        // already reflect it.
        if (erroreCartella_ == descrizione)
            return false;
        erroreCartella_ = descrizione;
        const auto* cartella = dynamic_cast<const PercorsiCondivisi::ErroreCartella*>(&errore);
        widgetMaiAvviato_ =
            cartella && cartella->caso() == PercorsiCondivisi::CasoErroreCartella::contenitoreDelWidgetAssente;
        annota("Cartella del widget non pronta: %@", descrizione);
        imposta(problemaCartella, spiega(errore, AmbitoErrore::cartellaWidget));
        return false;
    }
    // Forgetting the last error lets the same one be logged again if it returns after a good pass.
    erroreCartella_.reset();
    widgetMaiAvviato_ = false;
    imposta(problemaCartella, std::nullopt);
    // Asked at each good pass, since the watch may have been dropped with its folder or never
    // opened.
    sorveglia();
    return true;
}

void ScrittoreIstantanea::scrivi(Archivio& archivio)
{
    if (!cartellaPronta())
        return;
    try {
        // Kept before the write, so istantaneaDi can serve this snapshot even when the file cannot
        // be written.
        costruita = std::make_shared<const Istantanea>(
            CostruttoreIstantanea::costruisci(archivio, archivio.orologio(), archivio.calendario()));
        salvataggioCostruita = archivio.salvataggi();
        costruita->scrivi(PercorsiCondivisi::istantanea(cartella()));
    } catch (const std::exception& errore) {
        imposta(problemaScrittura, spiega(errore, AmbitoErrore::scritturaWidget));
        annota("Istantanea non scritta: %@", descrizioneErrore(errore));
        return;
    }
    const QDateTime scritta = archivio.orologio();
    if (ultimaScrittura_ != scritta) {
        ultimaScrittura_ = scritta;
        emit ultimaScritturaCambiata();
    }
    imposta(problemaScrittura, std::nullopt);
    // Reached only after a successful write. ricarica_ must hold a function: calling an empty
    // std::function throws std::bad_function_call.
    ricarica_();
}

void ScrittoreIstantanea::applicaSpunte(Archivio& archivio)
{
    if (!cartellaPronta())
        return;
    const QString file = PercorsiCondivisi::spunte(cartella());
    QList<Spunta> spunte;
    try {
        spunte = FileSpunte::inAttesa(file);
    } catch (const std::exception& errore) {
        annota("Spunte non lette: %@", descrizioneErrore(errore));
        imposta(problemaSpunte, spiega(errore, AmbitoErrore::spunteWidget));
        return;
    }
    if (spunte.isEmpty())
        return;
    // A tick leaves the file only once its task is done in the store: a stop before
    // that finds it again, and a task already done takes it no second time.
    QList<Spunta> fatte;
    std::optional<QString> problemaDelGiro;
    for (const Spunta& spunta : spunte) {
        // A failed save keeps its tick in the file and does not stop the others. If several fail,
        // the message of the last one is shown.
        if (applicaSpunta(archivio, spunta))
            fatte.append(spunta);
        else
            problemaDelGiro = localizza("Una spunta dal widget non è stata salvata: %@",
                                        {archivio.ultimoErrore().value_or(localizza("salvataggio non riuscito."))});
    }
    try {
        FileSpunte::togli(fatte, file);
    } catch (const std::exception& errore) {
        // The store already has these ticks, so this is logged and not shown as a problem: a later
        // pass finds the tasks done and tries the removal again.
        annota("Spunte applicate non tolte dal file: %@", descrizioneErrore(errore));
    }
    imposta(problemaSpunte, problemaDelGiro);
}

bool ScrittoreIstantanea::applicaSpunta(Archivio& archivio, const Spunta& spunta)
{
    const auto compito = archivio.compito(spunta.compitoID);
    // Returning true for a missing or finished task lets its tick leave the file; false would have
    // it tried again at each pass.
    if (!compito || compito->fatto)
        return true;
    archivio.applicaSpunta(compito, spunta.quando);
    compito->chiusaDaChecklist = false;
    return archivio.scritto();
}

void ScrittoreIstantanea::sorveglia()
{
    if (sorveglianza && sorveglianza->ancoraLi())
        return;
    // A watch on a folder that went away is dropped even before the loop tells it.
    lasciaSorveglianza();
    sorveglianza = sistema::SorveglianzaCartella::apri(cartella());
    // Without a watch, ticks are still taken at day change, wake and activation, and the next good
    // pass tries to open one again.
    if (!sorveglianza) {
        annota("Non riesco a sorvegliare %@", cartella());
        return;
    }
    connect(sorveglianza.get(), &sistema::SorveglianzaCartella::cambiata, this, &ScrittoreIstantanea::cartellaCambiata);
}

void ScrittoreIstantanea::cartellaCambiata(bool sparita)
{
    if (!sorveglianza)
        return;
    if (sparita) {
        // No new watch is opened here: cartellaPronta must first find the container and prepare
        // the folder again.
        lasciaSorveglianza();
        return;
    }
    if (archivio_)
        applicaSpunte(*archivio_);
}

void ScrittoreIstantanea::lasciaSorveglianza()
{
    if (!sorveglianza)
        return;
    // It may be the sender of the signal being handled: it goes once that has returned,
    // and tells this writer nothing more meanwhile.
    sorveglianza->disconnect(this);
    // release() empties the member at once, so sorveglia can open a new watch while the old object
    // still waits for the event loop to delete it.
    sorveglianza.release()->deleteLater();
}
