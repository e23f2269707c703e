/*
 * Shows one group per source with a row per list, and throws the groups away and builds them again
 * at each change of the store. A row gets a move button only when the CalDAV account can take that
 * list. Pressing it starts a coroutine on the engine; `spostando_` keeps the buttons disabled
 * across rebuilds until the answer comes, so the page runs one move at a time.
 */
#include "Piattaforma/Agenda/Interfaccia/PaginaElenchi.h"

#include "Piattaforma/Agenda/Errore.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace agenda {

namespace {

QLabel* etichetta(const QString& testo, const QString& nome, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setText(testo);
    l->setObjectName(nome);
    return l;
}

// The first CalDAV source is the destination; with none, no row gets a button.
std::optional<Sorgente> account(const QList<Sorgente>& sorgenti)
{
    for (const Sorgente& s : sorgenti) {
        if (s.tipo == TipoSorgente::calDAV)
            return s;
    }
    return std::nullopt;
}

} // namespace

PaginaElenchi::PaginaElenchi(std::shared_ptr<Banca> banca, MotoreSincronia& motore, QWidget* parent)
    : QWidget(parent)
    , banca_(std::move(banca))
    , motore_(motore)
    , sorgenti_(new QVBoxLayout)
    , esito_(etichetta({}, QStringLiteral("esito"), this))
{
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(sorgenti_);
    colonna->addWidget(esito_);
    colonna->addStretch();
    // Queued, so the rows are not torn down in the middle of the code that changed the store.
    connect(banca_.get(), &Banca::cambiato, this, &PaginaElenchi::ricostruisci, Qt::QueuedConnection);
    ricostruisci();
}

void PaginaElenchi::ricostruisci()
{
    // Taking an item out of the layout does not delete its widget, so both are deleted; the group
    // takes its rows with it.
    while (QLayoutItem* vecchio = sorgenti_->takeAt(0)) {
        delete vecchio->widget();
        delete vecchio;
    }
    const QList<Sorgente> sorgenti = banca_->sorgenti();
    const QList<Elenco> elenchi = banca_->elenchi();
    const auto conto = account(sorgenti);
    for (const Sorgente& s : sorgenti) {
        auto* gruppo = new QGroupBox(titoloMostrato(s), this);
        gruppo->setObjectName(QStringLiteral("sorgente:") + s.id);
        auto* righe = new QVBoxLayout(gruppo);
        int quanti = 0;
        for (const Elenco& e : elenchi) {
            if (e.sorgente != s.id)
                continue;
            // The account must accept each kind the list holds: a list of reminders alone can go
            // to an account without events, but one holding both kinds cannot.
            const bool spostabile = conto && s.tipo != TipoSorgente::calDAV
                && (!e.promemoria || conto->accettaPromemoria) && (!e.eventi || conto->accettaEventi);
            righe->addWidget(riga(e, spostabile));
            ++quanti;
        }
        if (quanti == 0)
            righe->addWidget(etichetta(tr("Nessun elenco."), QStringLiteral("vuoto"), gruppo));
        sorgenti_->addWidget(gruppo);
    }
}

QWidget* PaginaElenchi::riga(const Elenco& e, bool spostabile)
{
    // Created without a parent; the group's layout adopts it when `ricostruisci` adds the row.
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("elenco:") + e.id);
    auto* linea = new QHBoxLayout(w);
    linea->setContentsMargins(0, 0, 0, 0);
    linea->addWidget(etichetta(e.titolo, QStringLiteral("titolo"), w), 1);
    if (spostabile) {
        auto* sposta = new QPushButton(tr("Sposta nell'account CalDAV"), w);
        sposta->setObjectName(QStringLiteral("sposta"));
        sposta->setEnabled(!spostando_);
        connect(sposta, &QPushButton::clicked, this, [this, e] { this->sposta(e); });
        linea->addWidget(sposta);
    }
    return w;
}

void PaginaElenchi::sposta(const Elenco& e)
{
    // Set before the rebuild, which reads it to disable the new buttons.
    spostando_ = true;
    esito_->setText(tr("Spostamento di «%1» in corso…").arg(e.titolo));
    ricostruisci();
    // The move outlives a page closed meanwhile; only its answer is then lost.
    auto corsa = [](QPointer<PaginaElenchi> pagina, MotoreSincronia& motore, Elenco elenco) -> QCoro::Task<> {
        QString testo;
        try {
            const auto fatto = co_await motore.spostaElenco(elenco.id);
            testo = fatto
                ? tr("«%1» ora è nell'account CalDAV.").arg(elenco.titolo)
                : tr("«%1» non è ancora tutto sul server: resta anche qui finché non arriva.").arg(elenco.titolo);
        } catch (const Errore& errore) {
            testo = errore.descrizione();
        }
        // The page may have been destroyed during the wait, so this check comes before any use of
        // its members.
        if (!pagina)
            co_return;
        // Cleared before the rebuild, or the new buttons would stay disabled.
        pagina->spostando_ = false;
        pagina->esito_->setText(testo);
        pagina->ricostruisci();
    };
    // The lambda captures nothing: its parameters live in the coroutine's frame, while captures
    // would end with `corsa` when this function returns.
    QCoro::connect(corsa(this, motore_, e), this, [] {});
}

} // namespace agenda
