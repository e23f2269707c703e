/*
 * Shows the calendar and reminders permissions and lets the user ask for them or open their
 * settings page. The helper riga builds each row and stores a redraw function in righe_; rileggi
 * runs them all. A request goes from the button through chiediERileggi to chiedi, which waits for
 * the adapter's answer and runs a follow-up on a grant, after which the rows are read again.
 * Requests are asynchronous, so they must not count on the section still being there.
 */
#include "Zelbrani/Viste/Impostazioni/SezionePermessi.h"

#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Impostazioni/Nota.h"
#include "Zelbrani/Viste/Impostazioni/Righe.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A refusal or a failure changes nothing here: the row shows what the database says after it.
template <typename Adattatore>
QCoro::Task<> chiedi(std::shared_ptr<Adattatore> adattatore, std::function<void()> seConcesso)
{
    // Without an adapter there is nobody to ask; the coroutine ends and the caller still reads the
    // rows again.
    if (!adattatore)
        co_return;
    bool concesso = false;
    try {
        concesso = co_await adattatore->chiediAccesso();
    } catch (const std::exception&) {
        // The exception stops here, so chiediERileggi resumes normally and gets to its rereading.
        co_return;
    }
    if (concesso)
        seConcesso();
}

// The guarded pointer turns null if the section is destroyed while the request waits. The request
// function is taken by value, so the coroutine keeps it until the end.
QCoro::Task<> chiediERileggi(QPointer<SezionePermessi> sezione, std::function<QCoro::Task<>()> richiesta)
{
    co_await richiesta();
    if (sezione)
        sezione->rileggi();
}

} // namespace

SezionePermessi::SezionePermessi(Dati& dati, QWidget* genitore) : QWidget(genitore), dati_(dati)
{
    setObjectName(QStringLiteral("sezionePermessi"));
    QVBoxLayout* righe = Righe::colonna(this);
    QWidget* calendario = riga(
        localizza("Calendario"),
        [this]() -> PermessoEventKit* { return dati_.agenda ? dati_.agenda->statoPermesso().get() : nullptr; },
        agenda::TipoEntita::evento, localizza("per il calendario «Scadenze»"), PagineAgenda::accessiEventi,
        [this] {
            // This lambda uses the section only while starting the request, at the click. From
            // then on chiedi owns the adapter, and the follow-up carries its own copy of the
            // mirror pointer instead of reaching through the section, which may have gone by the
            // time the grant arrives.
            return chiedi(dati_.agenda, [specchio = dati_.scadenze] {
                if (specchio)
                    specchio->aggiorna();
            });
        });
    calendario->setObjectName(QStringLiteral("permessoCalendario"));
    QWidget* promemoria = riga(
        localizza("Promemoria"),
        [this]() -> PermessoEventKit* { return dati_.promemoria ? &dati_.promemoria->statoPermesso() : nullptr; },
        agenda::TipoEntita::promemoria, localizza("per «Da smistare» e «Prossime cose» sul telefono"),
        PagineAgenda::accessiPromemoria,
        [this] {
            // The same pattern as the calendar's row, but a grant here asks the phone bridge for a
            // check.
            return chiedi(dati_.promemoria, [ponte = dati_.iPhone] {
                if (ponte)
                    ponte->richiediControllo();
            });
        });
    promemoria->setObjectName(QStringLiteral("permessoPromemoria"));
    righe->addWidget(calendario);
    righe->addWidget(promemoria);
}

QString SezionePermessi::descrizione(agenda::StatoAccesso stato)
{
    // There is no default label, so a compiler that checks enum switches can point out a new state
    // left without a sentence; the return after the switch answers for a value outside the listed
    // ones.
    switch (stato) {
    case agenda::StatoAccesso::nonDeterminato:
        return localizza("Non ancora chiesto");
    case agenda::StatoAccesso::limitato:
        return localizza("Bloccato da un profilo del sistema");
    case agenda::StatoAccesso::negato:
        return localizza("Permesso negato");
    case agenda::StatoAccesso::completo:
        return localizza("Permesso dato");
    case agenda::StatoAccesso::soloScrittura:
        return localizza("Solo scrittura: non basta");
    }
    return localizza("Stato sconosciuto");
}

void SezionePermessi::rileggi()
{
    // Counts rereadings, not drawings: it is 0 after construction, although each row has been
    // drawn once, and 1 after the first call, which redraws both rows.
    ++rilettura_;
    for (const auto& ridisegna : righe_)
        ridisegna();
}

// The permission arrives as a function, not a pointer, so each redraw looks up the adapter's
// current state. The parameter chiedi hides the coroutine template of that name inside this
// method.
QWidget* SezionePermessi::riga(const QString& nome, Permesso permesso, agenda::TipoEntita tipo, const QString& perche,
                               const QUrl& url, Richiesta chiedi)
{
    auto* riga = new QWidget;
    auto* fila = new QHBoxLayout(riga);
    fila->setContentsMargins(0, 0, 0, 0);
    auto* icona = new QLabel;
    icona->setObjectName(QStringLiteral("icona"));
    auto* testi = new QVBoxLayout;
    testi->setSpacing(2);
    auto* titolo = new QLabel(nome);
    titolo->setTextFormat(Qt::PlainText);
    auto* stato = new Nota;
    stato->setObjectName(QStringLiteral("stato"));
    testi->addWidget(titolo);
    testi->addWidget(stato);
    auto* domanda = new QPushButton(localizza("Chiedi il permesso"));
    domanda->setObjectName(QStringLiteral("chiediPermesso"));
    auto* impostazioni = new QPushButton(localizza("Apri gli accessi"));
    impostazioni->setObjectName(QStringLiteral("apriImpostazioniSistema"));
    fila->addWidget(icona, 0, Qt::AlignTop);
    fila->addLayout(testi, 1);
    fila->addWidget(domanda);
    fila->addWidget(impostazioni);
    // The returned task is not awaited, so the click handler finishes while the system's question
    // may still be open.
    connect(domanda, &QPushButton::clicked, this,
            [this, chiedi] { chiediERileggi(QPointer<SezionePermessi>(this), chiedi); });
    connect(impostazioni, &QPushButton::clicked, this, [this, url] { dati_.pagine->apri(url); });

    const auto ridisegna = [this, permesso, tipo, perche, icona, stato, domanda, impostazioni] {
        const PermessoEventKit* p = permesso();
        // With an adapter its own state counts; without one, the access on record for this kind of
        // entity stands in.
        const agenda::StatoAccesso attuale = p ? p->statoMostrato() : dati_.accessoRegistrato(tipo);
        // A permission never asked for gets no button when there is no adapter, since the request
        // would end at once. Other states still go through azione: a refused one without an
        // adapter gets whatever azione gives for negato.
        const AzionePermesso azione = !p && attuale == agenda::StatoAccesso::nonDeterminato
            ? AzionePermesso::nessuna
            : PermessoEventKit::azione(attuale);
        const bool dato = attuale == agenda::StatoAccesso::completo;
        const QString simbolo =
            dato ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.triangle.fill");
        Icone::mostra(*icona, simbolo, dato ? RuoloColore::verde : RuoloColore::arancione, 18);
        icona->setProperty("icona", simbolo);
        stato->setText(localizza("%@ · %@", {descrizione(attuale), perche}));
        // Both buttons follow the single value azione, so at most one is visible, and with nessuna
        // neither is.
        domanda->setVisible(azione == AzionePermesso::chiedi);
        impostazioni->setVisible(azione == AzionePermesso::apriImpostazioni);
    };
    ridisegna();
    // The stored function holds plain pointers to the row's widgets, so the row must live as long
    // as its entry in righe_; the constructor's layout makes both rows children of this section.
    righe_.push_back(ridisegna);
    return riga;
}
