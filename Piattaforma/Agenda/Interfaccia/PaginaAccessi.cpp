/*
 * Shows the recorded accesses in two sections, one for events and one for reminders, with a row
 * for each program. Pressing a button only writes the new state to the database object; the page
 * itself changes when the signal for changed accesses comes back and both sections are rebuilt
 * from scratch. Nothing about the accesses is stored in the page, so the rows cannot drift from
 * what was last read.
 */
#include "Piattaforma/Agenda/Interfaccia/PaginaAccessi.h"

#include "Piattaforma/Agenda/Interfaccia/NomiProgrammi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace agenda {

namespace {

QString nomeTipo(TipoEntita tipo)
{
    return tipo == TipoEntita::evento ? QStringLiteral("eventi") : QStringLiteral("promemoria");
}

QLabel* etichetta(const QString& testo, const QString& nome, QWidget* parent)
{
    auto* l = new QLabel(parent);
    // Program names are shown literally; by default a label would render text that looks like
    // markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(testo);
    l->setObjectName(nome);
    return l;
}

void svuota(QGroupBox* sezione)
{
    // Only direct children are deleted, as each row takes its own labels and buttons with it. The
    // section's layout is not a widget, so it survives and drops the deleted rows by itself.
    for (QWidget* w : sezione->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete w;
}

} // namespace

PaginaAccessi::PaginaAccessi(std::shared_ptr<Banca> banca, QWidget* parent)
    : QWidget(parent)
    , banca_(std::move(banca))
    , eventi_(new QGroupBox(tr("Calendari"), this))
    , promemoria_(new QGroupBox(tr("Promemoria"), this))
{
    eventi_->setObjectName(QStringLiteral("sezioneEventi"));
    promemoria_->setObjectName(QStringLiteral("sezionePromemoria"));
    for (QGroupBox* s : {eventi_, promemoria_}) {
        // With a focus policy of its own the group box keeps the focus that mostraSezione() gives
        // it; without one, QGroupBox hands it on to a child.
        s->setFocusPolicy(Qt::StrongFocus);
        // Installs itself on the section; riempi() relies on every section having a layout.
        new QVBoxLayout(s);
    }
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(eventi_);
    colonna->addWidget(promemoria_);
    colonna->addStretch();
    // Queued because the change may come from a click on one of the rows: rebuilding at once would
    // delete the button while its clicked signal is still being handled.
    connect(banca_.get(), &Banca::accessiCambiati, this, &PaginaAccessi::ricostruisci, Qt::QueuedConnection);
    ricostruisci();
}

QString PaginaAccessi::testoStato(StatoAccesso stato)
{
    switch (stato) {
    case StatoAccesso::nonDeterminato:
        return tr("Non ancora chiesto");
    case StatoAccesso::limitato:
        return tr("Bloccato");
    case StatoAccesso::negato:
        return tr("Non consentito");
    case StatoAccesso::completo:
        return tr("Consentito");
    case StatoAccesso::soloScrittura:
        break;
    }
    return tr("Solo scrittura");
}

void PaginaAccessi::mostraSezione(TipoEntita tipo)
{
    (tipo == TipoEntita::evento ? eventi_ : promemoria_)->setFocus(Qt::OtherFocusReason);
}

void PaginaAccessi::ricostruisci()
{
    // Read once, so both sections show the same moment.
    const QList<Accesso> accessi = banca_->accessi();
    riempi(eventi_, TipoEntita::evento, accessi);
    riempi(promemoria_, TipoEntita::promemoria, accessi);
}

void PaginaAccessi::riempi(QGroupBox* sezione, TipoEntita tipo, const QList<Accesso>& accessi)
{
    svuota(sezione);
    int righe = 0;
    for (const Accesso& a : accessi) {
        if (a.tipo != tipo)
            continue;
        sezione->layout()->addWidget(riga(a));
        ++righe;
    }
    if (righe == 0) {
        const QString vuoto = tipo == TipoEntita::evento ? tr("Nessun programma ha chiesto di usare i calendari.")
                                                         : tr("Nessun programma ha chiesto di usare i promemoria.");
        sezione->layout()->addWidget(etichetta(vuoto, QStringLiteral("vuoto"), sezione));
    }
}

QWidget* PaginaAccessi::riga(const Accesso& a)
{
    // Made without a parent; adding it to the section's layout gives it one, and with that an
    // owner that svuota() can clear.
    auto* w = new QWidget;
    // The name tells rows apart by kind and program, such as "riga:eventi:" followed by the
    // identifier, not the displayed name.
    w->setObjectName(QStringLiteral("riga:") + nomeTipo(a.tipo) + u':' + a.programma);
    auto* linea = new QHBoxLayout(w);
    linea->setContentsMargins(0, 0, 0, 0);
    linea->addWidget(etichetta(NomiProgrammi::nome(a.programma), QStringLiteral("programma"), w), 1);
    linea->addWidget(etichetta(testoStato(a.stato), QStringLiteral("stato"), w));
    auto* consenti = new QPushButton(tr("Consenti"), w);
    consenti->setObjectName(QStringLiteral("consenti"));
    // A full access can only be revoked, a denied or undecided one only granted, and a write-only
    // one can go either way. A blocked one leaves both buttons disabled, so the user cannot change
    // it here.
    consenti->setEnabled(a.stato != StatoAccesso::completo && a.stato != StatoAccesso::limitato);
    auto* revoca = new QPushButton(tr("Revoca"), w);
    revoca->setObjectName(QStringLiteral("revoca"));
    revoca->setEnabled(a.stato == StatoAccesso::completo || a.stato == StatoAccesso::soloScrittura);
    linea->addWidget(consenti);
    linea->addWidget(revoca);
    // The handlers hold copies of the shared pointer and of the access, since `a` refers to an
    // element of a list that is gone once ricostruisci() returns, long before a click.
    const auto banca = banca_;
    connect(consenti, &QPushButton::clicked, this,
            [banca, a] { banca->impostaAccesso(a.programma, a.tipo, StatoAccesso::completo); });
    connect(revoca, &QPushButton::clicked, this,
            [banca, a] { banca->impostaAccesso(a.programma, a.tipo, StatoAccesso::negato); });
    return w;
}

} // namespace agenda
