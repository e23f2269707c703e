/*
 * Builds the long-lived services and wires them together. The data side comes before the capture
 * panel and the hot key, which both draw on it; the constructor body then links navigation to the
 * panel and the store, starts the tray counts and, last, the update check.
 */
#include "Zelbrani/Servizi/Servizi.h"

#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Servizi/ModoProvaAvvio.h"
#include "Zelbrani/Servizi/ProvaAvvio.h"
#include "Zelbrani/Servizi/StatoAggiunta.h"

namespace {

sistema::AvvisiSistema& avvisiDi(const Dati::Ambiente& ambiente)
{
    return ambiente.avvisi ? *ambiente.avvisi : sistema::AvvisiSistema::delProcesso();
}

std::function<void()> chiediDettatura(StatoAggiunta& aggiunta)
{
    // Counting up makes each request a new value, as StatoAggiunta ignores an equal write: 0 to 1
    // to 2 signals twice.
    return [&aggiunta] { aggiunta.impostaRichiestaDettatura(aggiunta.richiestaDettatura() + 1); };
}

} // namespace

// Members are made in the order the class declares them and destroyed in reverse, so the hot key
// goes before the panel its action points to.
Servizi::Servizi(const QStringList& argomenti, Dati::Ambiente ambiente,
                 std::shared_ptr<MemoriaPreferenze> impostazioniUtente, FinestrellaCattura::Modulo modulo)
    : avvisi(avvisiDi(ambiente))
    , impostazioni(std::move(impostazioniUtente))
    , dati(std::make_unique<Dati>(argomenti, std::move(ambiente)))
    , navigazione(std::make_shared<Navigazione>())
    , barra(std::make_unique<StatoBarra>())
    , aggiornamenti(std::make_unique<Aggiornamenti>())
    , cattura(std::make_unique<FinestrellaCattura>(*dati, chiediDettatura(*dati->aggiunta), std::move(modulo)))
    , scorciatoia(std::make_unique<ScorciatoiaCattura>(
          !dati->datiDiProva, [c = cattura.get()] { c->apri(false); }, *impostazioni))
{
    navigazione->apriCattura = [c = cattura.get()] { c->apri(false); };
    AspettoApplicazione::applica(dati->vista->aspetto());
    navigazione->archivio = dati->archivio.get();
    dati->archivio->aggiungiOsservatore(navigazione);
    barra->avvia(dati->archivio, avvisi, dati->scrittore);
    // The self-check gets functions rather than values, so it can see a tray icon made after this
    // constructor.
    if (modoProvaAvvio(argomenti))
        ProvaAvvio::avvia({*dati->scrittore, [this] { return static_cast<const QSystemTrayIcon*>(iconaBarra.data()); },
                           [this] { return aggiornamenti->eventi().esito; },
                           [this] { return aggiornamenti->eventi().terminati; }});
    aggiornamenti->controllaAllApertura(std::chrono::seconds(3));
}
