/*
 * Joins the undo manager, the settings and the minute clock to the window's content, and announces
 * each show with a signal.
 */
#include "Zelbrani/Viste/FinestraZelbrani.h"

#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Viste/AnnullaRipeti.h"
#include "Zelbrani/Viste/FinestraPrincipale.h"

FinestraZelbrani::FinestraZelbrani(Dati& dati, Navigazione& navigazione, QWidget* genitore)
    : QMainWindow(genitore)
    , gestoreAnnulla_(new sistema::GestoreAnnulla(this))
    , orologio([] { return QDateTime::currentDateTimeUtc(); }, &sistema::AvvisiSistema::delProcesso())
{
    setObjectName("principale");
    resize(980, 680);
    // Settings and clock go in by reference; as members they are already constructed here.
    contenuto_ = new FinestraPrincipale(dati, navigazione, *this, impostazioni, orologio);
    AnnullaRipeti::aggiungi(this, [this] { return gestoreAnnulla_; });
}

void FinestraZelbrani::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    // Sent last, after the base class has handled the show.
    emit mostrata();
}
