#include "Zelbrani/Viste/Impostazioni/Impostazioni.h"

#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Impostazioni/Riquadro.h"
#include "Zelbrani/Viste/Impostazioni/SezioneAspetto.h"
#include "Zelbrani/Viste/Impostazioni/SezioneCalendario.h"
#include "Zelbrani/Viste/Impostazioni/SezioneIPhone.h"
#include "Zelbrani/Viste/Impostazioni/SezionePermessi.h"
#include "Zelbrani/Viste/Impostazioni/SezionePulizia.h"
#include "Zelbrani/Viste/Impostazioni/SezioneScorciatoia.h"
#include "Zelbrani/Viste/Impostazioni/SezioneStrumenti.h"
#include "Zelbrani/Viste/Impostazioni/SezioneVistaProgetti.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A rounded group holding one section, with its header above it when it has one.
void aggiungiGruppo(QVBoxLayout* colonna, const QString& intestazione, QWidget* sezione)
{
    auto* gruppo = new QWidget;
    gruppo->setObjectName(QStringLiteral("gruppo-") + sezione->objectName());
    auto* pila = new QVBoxLayout(gruppo);
    pila->setContentsMargins(0, 0, 0, 0);
    pila->setSpacing(4);
    if (!intestazione.isEmpty()) {
        auto* titolo = new QLabel(intestazione);
        titolo->setObjectName(QStringLiteral("intestazione"));
        titolo->setTextFormat(Qt::PlainText);
        titolo->setFont(Tipografia::font(StileTesto::intestazione));
        titolo->setContentsMargins(8, 0, 0, 0);
        pila->addWidget(titolo);
    }
    auto* riquadro = new Riquadro(sezione);
    pila->addWidget(riquadro);
    colonna->addWidget(gruppo);
}

} // namespace

Impostazioni::Impostazioni(Dati& dati, ScorciatoiaCattura& scorciatoia, SezioneAvvio::ElementoLogin login,
                           QWidget* genitore)
    : QWidget(genitore, Qt::Window)
{
    setObjectName(QStringLiteral("impostazioni"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The title the platform gives a settings window.
    setWindowTitle(localizza("Impostazioni"));
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(20, 20, 20, 20);
    colonna->setSpacing(14);
    auto* avvio = new SezioneAvvio(dati.datiDiProva, std::move(login));
    auto* permessi = new SezionePermessi(dati);
    aggiungiGruppo(colonna, localizza("Scorciatoia"), new SezioneScorciatoia(scorciatoia));
    aggiungiGruppo(colonna, localizza("Avvio"), avvio);
    aggiungiGruppo(colonna, {}, new SezioneAspetto(*dati.vista));
    aggiungiGruppo(colonna, {}, new SezioneStrumenti(dati));
    aggiungiGruppo(colonna, localizza("Vista dei progetti"), new SezioneVistaProgetti(*dati.vista));
    aggiungiGruppo(colonna, localizza("Task fatti"), new SezionePulizia(*dati.vista));
    aggiungiGruppo(colonna, localizza("Calendario"), new SezioneCalendario(dati));
    aggiungiGruppo(colonna, localizza("Telefono"), new SezioneIPhone(dati));
    aggiungiGruppo(colonna, localizza("Permessi"), permessi);
    connect(this, &Impostazioni::attivazioneCambiata, avvio, &SezioneAvvio::rileggi);
    connect(this, &Impostazioni::attivazioneCambiata, permessi, &SezionePermessi::rileggi);
    setFixedWidth(larghezza);
    // Measured with the fonts and style the window shows with.
    ensurePolished();
    adattaAltezza();
}

bool Impostazioni::event(QEvent* evento)
{
    const bool fatto = QWidget::event(evento);
    if (evento->type() == QEvent::LayoutRequest)
        adattaAltezza();
    if (evento->type() == QEvent::ActivationChange) {
        // The state the window first shows with is where it starts, not a change.
        const bool prima = std::exchange(primaAttivazione_, false);
        if (!prima || !isActiveWindow())
            emit attivazioneCambiata();
    }
    return fatto;
}

// Rows appear and go (the tools' ones, a warning): the window follows, never scrolling.
void Impostazioni::adattaAltezza()
{
    QLayout* colonna = layout();
    const int altezza =
        colonna->hasHeightForWidth() ? colonna->totalHeightForWidth(larghezza) : colonna->totalSizeHint().height();
    if (altezza != height() || minimumHeight() != altezza)
        setFixedHeight(altezza);
}
