#include "Zelbrani/Servizi/Dati.h"

#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/Interfaccia/RichiedenteDialogo.h"
#include "Piattaforma/Sistema/Registro.h"
#include "Zelbrani/Servizi/AperturaArchivio.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Lingua/Formato.h"
#include "ZelbraniKit/Modello/Contenitori.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {

const QLoggingCategory& registro()
{
    return sistema::categoria("Dati");
}

} // namespace

Dati::Ambiente Dati::ambienteVero()
{
    // Lives as long as the process, like the services that ask through it.
    static agenda::RichiedenteDialogo richiedente;
    Ambiente a;
    a.argomenti = QCoreApplication::arguments();
    a.cartella = cartellaDati();
    a.agenda = [] { return std::make_shared<agenda::BancaFile>(agenda::BancaFile::percorsoPredefinito()); };
    a.richiedente = &richiedente;
    a.preferenze = std::make_shared<MemoriaImpostazioni>();
    a.avvisi = &sistema::AvvisiSistema::delProcesso();
    return a;
}

Dati::Dati(Ambiente ambiente)
{
    datiDiProva = ambiente.argomenti.contains(QStringLiteral("--dati-prova"));
    apriArchivio(ambiente);
    if (archivioVero)
        creaPromemoria(ambiente);
}

void Dati::apriArchivio(const Ambiente& ambiente)
{
    if (datiDiProva) {
        contenitore = contenitoreInMemoria();
    } else {
        ArchivioAperto aperto = ::apriArchivio(ambiente.cartella);
        contenitore = std::move(aperto.contenitore);
        problemaArchivio = aperto.avviso;
        archivioVero = !aperto.avviso;
    }
    archivio = std::make_unique<Archivio>(contenitore);
}

void Dati::creaPromemoria(const Ambiente& ambiente)
{
    std::shared_ptr<agenda::Banca> banca;
    try {
        banca = ambiente.agenda();
    } catch (const std::exception& errore) {
        sistema::errore(registro(), formatta(QStringLiteral("Agenda non aperta: %@"), {descrizioneErrore(errore)}));
        return;
    }
    promemoria = std::make_shared<PromemoriaEventKit>(banca, QString::fromLatin1(sistema::sottosistemaApp),
                                                      ambiente.richiedente);
    iPhone = std::make_shared<PonteIPhone>(
        promemoria, [] { return Calendario::corrente(); }, [] { return QDateTime::currentDateTimeUtc(); }, true,
        PonteIPhone::righeIn(*ambiente.preferenze), PonteIPhone::salvaIn(ambiente.preferenze),
        PonteIPhone::Sveglie{ambiente.avvisi});
    const std::weak_ptr<PonteIPhone> ponte = iPhone;
    const auto chiediControllo = [ponte] {
        if (const auto p = ponte.lock())
            p->richiediControllo();
    };
    promemoria->quandoCambia = chiediControllo;
    importatore = std::make_unique<ImportatorePromemoria>(promemoria, *archivio);
    sistema::AvvisiSistema* avvisi = ambiente.avvisi ? ambiente.avvisi : &sistema::AvvisiSistema::delProcesso();
    connect(avvisi, &sistema::AvvisiSistema::fusoCambiato, this, chiediControllo);
    // Starts once the constructor has returned, from the event loop.
    QTimer::singleShot(0, this, [this] { avviaPromemoria(); });
}

QCoro::Task<> Dati::avviaPromemoria()
{
    const std::shared_ptr<PonteIPhone> ponte = iPhone;
    co_await ponte->avvia(*archivio);
}
