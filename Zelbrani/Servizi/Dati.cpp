#include "Zelbrani/Servizi/Dati.h"

#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/Interfaccia/RichiedenteDialogo.h"
#include "Piattaforma/Sistema/Registro.h"
#include "Zelbrani/Servizi/AperturaArchivio.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Lingua/Formato.h"
#include "ZelbraniKit/Modello/Contenitori.h"

Dati::Ambiente Dati::Ambiente::diSistema()
{
    static agenda::RichiedenteDialogo domanda;
    return {cartellaDati(), [] { return std::make_shared<MemoriaImpostazioni>(); },
            [] { return std::make_shared<agenda::BancaFile>(agenda::BancaFile::percorsoPredefinito()); }, &domanda,
            &sistema::AvvisiSistema::delProcesso()};
}

Dati::Dati(const QStringList& argomenti, Ambiente ambiente)
    : datiDiProva(argomenti.contains(QStringLiteral("--dati-prova")))
{
    std::shared_ptr<persistenza::Contenitore> contenitore;
    if (datiDiProva) {
        contenitore = contenitoreInMemoria();
    } else {
        ArchivioAperto aperto = apriArchivio(ambiente.cartella);
        contenitore = std::move(aperto.contenitore);
        problemaArchivio = aperto.avviso;
        archivioVero = !aperto.avviso;
    }
    const std::shared_ptr<MemoriaPreferenze> preferenze =
        datiDiProva ? std::make_shared<MemoriaInRAM>() : ambiente.preferenze();
    vista = std::make_unique<PreferenzeVista>(preferenze);
    archivio = std::make_shared<Archivio>(contenitore);
    archivio->memoriaPulizia = preferenze;
    archivio->fatturaAttiva = [vista = vista.get()] { return vista->strumentiFotoVideo(); };
    if (!archivioVero)
        return;
    std::shared_ptr<agenda::Banca> banca;
    try {
        banca = ambiente.apriAgenda();
    } catch (const std::exception& errore) {
        sistema::errore(sistema::categoria("Dati"),
                        formatta(QStringLiteral("Agenda non aperta: %@"), {descrizioneErrore(errore)}));
        return;
    }
    avviaCalendario(ambiente, banca, preferenze);
    avviaPromemoria(ambiente, banca, preferenze);
}

void Dati::avviaCalendario(Ambiente& ambiente, const std::shared_ptr<agenda::Banca>& banca,
                           const std::shared_ptr<MemoriaPreferenze>& preferenze)
{
    agenda = std::make_shared<AgendaEventKit>(preferenze, banca, ambiente.richiedente);
    const QStringList rimozioni =
        SincronizzatoreScadenze::rimozioniDaTesto(preferenze->testo(SincronizzatoreScadenze::chiaveRimozioni));
    scadenze = std::make_shared<SincronizzatoreScadenze>(
        agenda, [] { return Calendario::corrente(); }, rimozioni,
        [preferenze](const QStringList& r) {
            preferenze->scrivi(SincronizzatoreScadenze::testoDiRimozioni(r), SincronizzatoreScadenze::chiaveRimozioni);
        },
        true, ambiente.avvisi);
    scadenze->dateChiaveAttive = [vista = vista.get()] { return vista->strumentiFotoVideo(); };
    // The mirror starts once the caller's start-up is done, after the observers it registers.
    QMetaObject::invokeMethod(
        this, [this] { scadenze->avvia(*archivio); }, Qt::QueuedConnection);
    const std::weak_ptr<SincronizzatoreScadenze> debole = scadenze;
    agenda->quandoCambia = [debole] {
        if (const auto s = debole.lock())
            s->aggiorna();
    };
    if (ambiente.avvisi)
        connect(ambiente.avvisi, &sistema::AvvisiSistema::fusoCambiato, this, [debole] {
            if (const auto s = debole.lock())
                s->aggiorna();
        });
}

void Dati::avviaPromemoria(Ambiente& ambiente, const std::shared_ptr<agenda::Banca>& banca,
                           const std::shared_ptr<MemoriaPreferenze>& preferenze)
{
    promemoria = std::make_shared<PromemoriaEventKit>(banca, QString::fromLatin1(sistema::sottosistemaApp),
                                                      ambiente.richiedente);
    iPhone = std::make_shared<PonteIPhone>(
        promemoria, [] { return Calendario::corrente(); }, [] { return QDateTime::currentDateTimeUtc(); }, true,
        PonteIPhone::righeIn(*preferenze), PonteIPhone::salvaIn(preferenze), PonteIPhone::Sveglie{ambiente.avvisi});
    const std::weak_ptr<PonteIPhone> ponte = iPhone;
    const auto chiediControllo = [ponte] {
        if (const auto p = ponte.lock())
            p->richiediControllo();
    };
    promemoria->quandoCambia = chiediControllo;
    importatore = std::make_unique<ImportatorePromemoria>(promemoria, *archivio);
    if (ambiente.avvisi)
        connect(ambiente.avvisi, &sistema::AvvisiSistema::fusoCambiato, this, chiediControllo);
    // The bridge starts after the mirror, once the caller's start-up is done.
    QMetaObject::invokeMethod(
        this, [this] { avviaPonte(); }, Qt::QueuedConnection);
}

QCoro::Task<> Dati::avviaPonte()
{
    const std::shared_ptr<PonteIPhone> ponte = iPhone;
    co_await ponte->avvia(*archivio);
}
