/*
 * Opens the agenda pages named by four fixed internal addresses, with at most one window for each
 * page. The method apri picks the page, mostra builds its window when none is open, and porta
 * brings it to the front.
 */
#include "Zelbrani/Servizi/PagineAgenda.h"

#include "Piattaforma/Agenda/Interfaccia/PaginaAccessi.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QWidget>

const QUrl PagineAgenda::accessiEventi{QStringLiteral("kolva:agenda/accessi/eventi")};
const QUrl PagineAgenda::accessiPromemoria{QStringLiteral("kolva:agenda/accessi/promemoria")};
const QUrl PagineAgenda::elenchi{QStringLiteral("kolva:agenda/elenchi")};
const QUrl PagineAgenda::account{QStringLiteral("kolva:agenda/account")};

namespace {

void porta(QWidget* finestra)
{
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
}

} // namespace

PagineAgenda::PagineAgenda(QObject* genitore) : QObject(genitore)
{
}

PagineAgenda::~PagineAgenda()
{
    // A page already closed has left its pointer null, and deleting null does nothing.
    delete accessi_;
    delete elenchi_;
    delete account_;
}

bool PagineAgenda::apri(const QUrl& indirizzo)
{
    if (!banca_)
        return false;
    // The lists and account addresses also need their factory; without it they end in false like
    // an unknown address.
    if (indirizzo == accessiEventi)
        mostraAccessi(agenda::TipoEntita::evento);
    else if (indirizzo == accessiPromemoria)
        mostraAccessi(agenda::TipoEntita::promemoria);
    else if (indirizzo == elenchi && fabbricaElenchi_)
        mostra(elenchi_, fabbricaElenchi_, QStringLiteral("paginaElenchi"), localizza("Elenchi"));
    else if (indirizzo == account && fabbricaAccount_)
        mostra(account_, fabbricaAccount_, QStringLiteral("paginaAccount"), localizza("Account"));
    else
        return false;
    return true;
}

void PagineAgenda::mostraAccessi(agenda::TipoEntita tipo)
{
    mostra(
        accessi_, [this] { return new agenda::PaginaAccessi(banca_); }, QStringLiteral("paginaAccessi"),
        localizza("Accesso a calendari e promemoria"));
    // The cast holds because accessi_ is filled only by the lambda above. It runs for an open
    // window too, which then changes section.
    static_cast<agenda::PaginaAccessi*>(accessi_.data())->mostraSezione(tipo);
}

void PagineAgenda::mostra(QPointer<QWidget>& finestra, const FabbricaElenchi& fabbrica, const QString& nome,
                          const QString& titolo)
{
    if (!finestra) {
        finestra = fabbrica();
        finestra->setObjectName(nome);
        // Closing deletes the window and so empties the QPointer, and the next request builds a
        // new one.
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        finestra->setWindowTitle(titolo);
    }
    porta(finestra);
}
