/*
 * Fills a menu from the current counts and hot key, and offers it in two forms: the context menu
 * of a tray icon and a column of buttons in a window. Both hosts keep their own BarraMenu and
 * listen to the same three signals, and each signal rebuilds the entries through riempi instead of
 * patching them. BarraMenu holds the counts and the hot key by reference, so those two objects
 * must outlive either host.
 */
#include "Zelbrani/Viste/BarraMenu.h"

#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "Zelbrani/Viste/Scorciatoie.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

void BarraMenu::riempi(QMenu& menu) const
{
    menu.clear();
    // The menu is the context of each connection, which ends with it. The callbacks are copied
    // into the connections and don't depend on this BarraMenu staying alive.
    QObject::connect(menu.addAction(conTastiMostrati(localizza("Scrivi o detta…"), scorciatoia.tastoInVigore())),
                     &QAction::triggered, &menu, scrivi);
    menu.addSeparator();
    QObject::connect(menu.addAction(localizza("Apri Tembrix Kolva")), &QAction::triggered, &menu,
                     [a = apri] { a(false); });
    QObject::connect(menu.addAction(localizza("Da smistare (%lld)", {stato.daSmistare()})), &QAction::triggered, &menu,
                     [a = apri] { a(true); });
    // With 0 overdue the entry is left out, with 1 it has its own singular text, and from 2 on the
    // count is filled in. The number of entries therefore varies, so don't address them by
    // position.
    if (stato.inRitardo() >= 1) {
        const QString testo = stato.inRitardo() == 1 ? localizza("1 task in ritardo")
                                                     : localizza("%lld task in ritardo", {stato.inRitardo()});
        QObject::connect(menu.addAction(testo), &QAction::triggered, &menu, cruscotto);
    }
    menu.addSeparator();
    QObject::connect(menu.addAction(localizza("Impostazioni…")), &QAction::triggered, &menu, impostazioni);
    QObject::connect(menu.addAction(conTastiMostrati(localizza("Esci"), QKeySequence(Qt::CTRL | Qt::Key_Q))),
                     &QAction::triggered, &menu, [] { QCoreApplication::quit(); });
}

IconaBarra::IconaBarra(BarraMenu entrate, QObject* genitore)
    : QSystemTrayIcon(genitore)
    , barra(std::move(entrate))
    , voci(new QMenu)
{
    setObjectName(QStringLiteral("iconaBarra"));
    voci->setObjectName(QStringLiteral("menuBarra"));
    setContextMenu(voci);
    connect(&barra.stato, &StatoBarra::cambiato, this, &IconaBarra::ridisegna);
    connect(&barra.scorciatoia, &ScorciatoiaCattura::sceltaCambiata, this, &IconaBarra::ridisegna);
    connect(&barra.scorciatoia, &ScorciatoiaCattura::problemaCambiato, this, &IconaBarra::ridisegna);
    connect(this, &QSystemTrayIcon::activated, this, [this](ActivationReason motivo) {
        if (motivo == Trigger)
            this->voci->popup(QCursor::pos());
    });
    ridisegna();
}

// A tray icon is not a widget and can't be the menu's parent, and setContextMenu takes no
// ownership, so the menu is deleted by hand.
IconaBarra::~IconaBarra()
{
    delete voci;
}

QString IconaBarra::etichetta(qint64 inRitardo)
{
    if (inRitardo < 1)
        return localizza("Kolva");
    return localizza("Kolva, %lld in ritardo", {inRitardo});
}

QPixmap IconaBarra::immagine(qint64 inRitardo, qreal rapporto)
{
    constexpr int lato = 22;
    // With a ratio of 2 the pixmap has 44 by 44 pixels, but the ratio set on it before painting
    // lets all the coordinates below stay on the 22 by 22 square.
    QPixmap disegno(QSize(lato, lato) * rapporto);
    disegno.setDevicePixelRatio(rapporto);
    disegno.fill(Qt::transparent);
    QPainter pittore(&disegno);
    pittore.setRenderHint(QPainter::Antialiasing);
    // A ticked box, the program's mark.
    pittore.setPen(QPen(QColor(60, 60, 67), 1.8));
    pittore.setBrush(QColor(255, 255, 255, 230));
    pittore.drawRoundedRect(QRectF(2.5, 2.5, 17, 17), 4, 4);
    QPainterPath segno;
    segno.moveTo(6.5, 11);
    segno.lineTo(9.5, 14.5);
    segno.lineTo(15.5, 7);
    pittore.setBrush(Qt::NoBrush);
    pittore.drawPath(segno);
    if (inRitardo >= 1) {
        const QString numero = inRitardo > 99 ? QStringLiteral("99+") : QString::number(inRitardo);
        QFont font = pittore.font();
        font.setPixelSize(9);
        font.setBold(true);
        pittore.setFont(font);
        // At least 12 wide, so a single digit sits in a full circle, and tied to the bottom right
        // corner. A text 16 wide gives 21, and the badge starts at x = 1.
        const qreal larghezza = std::max<qreal>(12, QFontMetricsF(font).horizontalAdvance(numero) + 5);
        const QRectF tondo(lato - larghezza, lato - 12, larghezza, 12);
        pittore.setPen(Qt::NoPen);
        pittore.setBrush(QColor(255, 59, 48));
        pittore.drawRoundedRect(tondo, 6, 6);
        pittore.setPen(Qt::white);
        pittore.drawText(tondo, Qt::AlignCenter, numero);
    }
    return disegno;
}

void IconaBarra::ridisegna()
{
    const qreal rapporto = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    setIcon(QIcon(immagine(barra.stato.inRitardo(), rapporto)));
    setToolTip(etichetta(barra.stato.inRitardo()));
    barra.riempi(*voci);
}

FinestraBarra::FinestraBarra(BarraMenu voci, QWidget* genitore) : QWidget(genitore, Qt::Window), barra(std::move(voci))
{
    setObjectName(QStringLiteral("finestraBarra"));
    setWindowTitle(localizza("Kolva"));
    new QVBoxLayout(this);
    connect(&barra.stato, &StatoBarra::cambiato, this, &FinestraBarra::ricostruisci);
    connect(&barra.scorciatoia, &ScorciatoiaCattura::sceltaCambiata, this, &FinestraBarra::ricostruisci);
    connect(&barra.scorciatoia, &ScorciatoiaCattura::problemaCambiato, this, &FinestraBarra::ricostruisci);
    ricostruisci();
}

// The menu's own actions as buttons, so that both show the same entries.
void FinestraBarra::ricostruisci()
{
    // The first time there is no menu yet, and deleting null does nothing.
    delete findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    QLayout* colonna = layout();
    // The layout gives up the item but doesn't delete the widget in it, so both go here.
    while (QLayoutItem* voce = colonna->takeAt(0)) {
        delete voce->widget();
        delete voce;
    }
    auto* menu = new QMenu(this);
    barra.riempi(*menu);
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        auto* bottone = new QToolButton(this);
        bottone->setDefaultAction(a);
        // Must follow setDefaultAction, which sets the button's text from the action. What comes
        // after a tab is the shortcut column of a menu and is cut.
        bottone->setText(a->text().section(QLatin1Char('\t'), 0, 0));
        bottone->setAutoRaise(true);
        bottone->setToolButtonStyle(Qt::ToolButtonTextOnly);
        bottone->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        colonna->addWidget(bottone);
    }
}
