/*
 * Builds the settings window as one scrolling column of groups and keeps its height matched to
 * them. A layout change in the content or the window, or a move to another screen, leads to
 * adattaAltezza, which measures the column at the fixed width and caps the result with
 * altezzaFinestra. A change of activation emits attivazioneCambiata, on which the startup and
 * permission sections read their state again.
 */
#include "Zelbrani/Viste/Impostazioni/Impostazioni.h"

#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Accessibili.h"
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
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A rounded group holding one section, with its header above it when it has one.
void aggiungiGruppo(QVBoxLayout* colonna, const QString& intestazione, QWidget* sezione)
{
    auto* gruppo = new QWidget;
    // The name comes from the section's own, so a section must have set it by the time it is
    // passed in: one called x gives gruppo-x.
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
    Accessibili::installa();
    setObjectName(QStringLiteral("impostazioni"));
    // The window deletes itself when closed, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    // The title the platform gives a settings window.
    setWindowTitle(localizza("Impostazioni"));
    auto* fuori = new QVBoxLayout(this);
    fuori->setContentsMargins(0, 0, 0, 0);
    scorrimento_ = new QScrollArea(this);
    scorrimento_->setObjectName(QStringLiteral("scorrimento"));
    scorrimento_->setFrameShape(QFrame::NoFrame);
    // Its rows take the keyboard and scroll it into view: the area itself is no stop.
    scorrimento_->setFocusPolicy(Qt::NoFocus);
    scorrimento_->setWidgetResizable(true);
    scorrimento_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fuori->addWidget(scorrimento_);
    contenuto_ = new QWidget;
    contenuto_->setObjectName(QStringLiteral("contenuto"));
    auto* colonna = new QVBoxLayout(contenuto_);
    colonna->setContentsMargins(20, 20, 20, 20);
    colonna->setSpacing(14);
    // Height the wrapped notes leave over goes below the last section, not inside one.
    colonna->setAlignment(Qt::AlignTop);
    // These two are kept in variables because they are connected to attivazioneCambiata below.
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
    scorrimento_->setWidget(contenuto_);
    contenuto_->installEventFilter(this);
    // A plain QWidget does not close on Escape by itself. Qt takes CTRL as the Command key on
    // macOS.
    for (const QKeySequence& tasti : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(tasti, this), &QShortcut::activated, this, &QWidget::close);
    connect(this, &Impostazioni::attivazioneCambiata, avvio, &SezioneAvvio::rileggi);
    connect(this, &Impostazioni::attivazioneCambiata, permessi, &SezionePermessi::rileggi);
    setFixedWidth(larghezza);
    // Measured with the fonts and style the window shows with.
    ensurePolished();
    adattaAltezza();
}

bool Impostazioni::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The filter sees the event before contenuto_ handles it. Queuing the call lets the layout
    // settle first, so the height is measured with the new rows.
    if (oggetto == contenuto_ && evento->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(this, &Impostazioni::adattaAltezza, Qt::QueuedConnection);
    return QWidget::eventFilter(oggetto, evento);
}

// Content of 1200 on a screen with 900 free gets 900 less riservaCornice; content that fits under
// that limit keeps its own height.
int Impostazioni::altezzaFinestra(int contenuto, const QRect& disponibile)
{
    return std::min(contenuto, disponibile.height() - riservaCornice);
}

bool Impostazioni::event(QEvent* evento)
{
    // The base class goes first, so the window has handled the event before it is measured.
    const bool fatto = QWidget::event(evento);
    if (evento->type() == QEvent::LayoutRequest || evento->type() == QEvent::ScreenChangeInternal)
        adattaAltezza();
    if (evento->type() == QEvent::ActivationChange) {
        // The state the window first shows with is where it starts, not a change.
        const bool prima = std::exchange(primaAttivazione_, false);
        // The signal comes both on leaving the window and on returning to it. Just the first
        // change can be dropped, and then if it finds the window active; a first change to
        // inactive is still reported.
        if (!prima || !isActiveWindow())
            emit attivazioneCambiata();
    }
    return fatto;
}

// Rows appear and go (the tools' ones, a warning): the window follows its sections up to
// the screen's free height, and scrolls beyond it.
void Impostazioni::adattaAltezza()
{
    QLayout* colonna = contenuto_->layout();
    // Wrapped notes make the height depend on the width, so the column is measured at larghezza.
    const int contenuto =
        colonna->hasHeightForWidth() ? colonna->totalHeightForWidth(larghezza) : colonna->totalSizeHint().height();
    // With no screen at all the content's full height is used, without a limit.
    const QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
    const int altezza = schermo ? altezzaFinestra(contenuto, schermo->availableGeometry()) : contenuto;
    // setFixedHeight can bring new layout requests, which lead back here; the test ends that
    // round. minimumHeight is checked too, because a window can have the right height by chance
    // without being fixed to it.
    if (altezza != height() || minimumHeight() != altezza)
        setFixedHeight(altezza);
}
