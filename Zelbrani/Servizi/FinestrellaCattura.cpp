/*
 * Builds a floating panel around a form made by the factory and keeps at most one open. `apri`
 * raises the open panel or calls `costruisci`, which shares one `ChiusuraCattura` between this
 * object and the form. A close by the user passes through `closeEvent`, which asks the form
 * through `chiudibile`; a close by the form comes through that shared object and skips the
 * question. Both end in `chiuso`, which resets the state for the next `apri`. Meanwhile
 * `OsservaAltezza` makes the panel's height follow the form's.
 */
#include "Zelbrani/Servizi/FinestrellaCattura.h"

#include "Zelbrani/Servizi/CampoTesto.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <utility>

// The panel's window: asks its owner before it closes, unless the form itself closes it.
class PannelloCattura final : public QWidget {
public:
    explicit PannelloCattura(FinestrellaCattura& proprietario)
        : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint)
        , finestrella(&proprietario)
    {
        setObjectName(QStringLiteral("pannelloCattura"));
        setWindowTitle(localizza("Scrivi o detta"));
        setAttribute(Qt::WA_DeleteOnClose);
        auto* chiudi = new QShortcut(QKeySequence::Close, this);
        connect(chiudi, &QShortcut::activated, this, &QWidget::close);
    }

    void chiudiSenzaChiedere()
    {
        senzaChiedere = true;
        close();
    }

protected:
    void closeEvent(QCloseEvent* evento) override
    {
        if (!finestrella) {
            evento->accept();
            return;
        }
        // The exchange comes first: it spends the flag on this one close and, when it was set,
        // short-circuits so the form is not asked.
        if (!std::exchange(senzaChiedere, false) && !finestrella->chiudibile()) {
            evento->ignore();
            return;
        }
        evento->accept();
        finestrella->chiuso();
    }

private:
    QPointer<FinestrellaCattura> finestrella;
    bool senzaChiedere = false;
};

namespace {

// Reports each new ideal height of the form after the layout pass that asked for it. A form
// asks itself when its content changes, and asks the panel when its own limits change.
class OsservaAltezza final : public QObject {
public:
    OsservaAltezza(QWidget* forma, std::function<void(int)> riferimento)
        : QObject(forma)
        , modulo(forma)
        , riferisci(std::move(riferimento))
    {
        // The form must already have a parent here, so `costruisci` adds it to the panel's layout
        // before it makes the observer.
        forma->installEventFilter(this);
        forma->parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* evento) override
    {
        // The zero timer lets the current layout pass finish before the height is read; with
        // `this` as context, it lapses if the form dies first.
        if (evento->type() == QEvent::LayoutRequest || evento->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { riferisci(altezzaIdeale()); });
        return false;
    }

private:
    int altezzaIdeale() const
    {
        // The form's own limits win over its hint: with a minimum of 100, a hint of 700 and a
        // maximum of 500, the result is 500.
        return qBound(modulo->minimumHeight(), modulo->sizeHint().height(), modulo->maximumHeight());
    }

    QWidget* modulo;
    std::function<void(int)> riferisci;
};

QRect centrato(QSize misura)
{
    // The panel opens on the screen under the cursor, else on the primary one; with no screen at
    // all the rectangle stays at the origin.
    QScreen* schermo = QGuiApplication::screenAt(QCursor::pos());
    if (!schermo)
        schermo = QGuiApplication::primaryScreen();
    QRect posto(QPoint(), misura);
    if (schermo)
        posto.moveCenter(schermo->availableGeometry().center());
    return posto;
}

} // namespace

FinestrellaCattura::FinestrellaCattura(Dati& datiApp, std::function<void()> dettatura, Modulo fabbrica,
                                       QObject* genitore)
    : QObject(genitore)
    , dati(datiApp)
    , richiediDettatura(std::move(dettatura))
    , modulo(std::move(fabbrica))
{
}

FinestrellaCattura::~FinestrellaCattura()
{
    // Deletion does not reach `PannelloCattura::closeEvent`, so the form is not asked and `chiuso`
    // is not called.
    delete pannelloAperto.data();
}

QWidget* FinestrellaCattura::pannello() const
{
    return pannelloAperto.data();
}

void FinestrellaCattura::apri(bool dettando)
{
    if (pannelloAperto) {
        pannelloAperto->raise();
        pannelloAperto->activateWindow();
        if (dettando)
            richiediDettatura();
        return;
    }
    costruisci();
    if (dettando)
        QTimer::singleShot(600, this, [this] { richiediDettatura(); });
}

void FinestrellaCattura::costruisci()
{
    QPointer<FinestrellaCattura> debole(this);
    // The form may keep this object longer than the panel or its owner lives, hence the weak
    // pointer and the second check. The cast holds because `costruisci` stores nothing but a
    // `PannelloCattura` there.
    chiusuraAperta = std::make_shared<ChiusuraCattura>([debole] {
        if (debole && debole->pannelloAperto)
            static_cast<PannelloCattura*>(debole->pannelloAperto.data())->chiudiSenzaChiedere();
    });
    auto* pannelloNuovo = new PannelloCattura(*this);
    QWidget* contenuto = modulo(dati, chiusuraAperta);
    contenuto->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* colonna = new QVBoxLayout(pannelloNuovo);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSizeConstraint(QLayout::SetNoConstraint);
    colonna->addWidget(contenuto, 0, Qt::AlignTop);
    colonna->addStretch();
    new OsservaAltezza(contenuto, [debole](int altezza) {
        if (debole)
            debole->adattaAltezza(altezza);
    });
    pannelloAperto = pannelloNuovo;
    pannelloNuovo->setGeometry(centrato(QSize(larghezza, altezzaIniziale)));
    pannelloNuovo->show();
    pannelloNuovo->raise();
    pannelloNuovo->activateWindow();
}

bool FinestrellaCattura::chiudibile() const
{
    return !chiusuraAperta || !chiusuraAperta->primaDiChiudere || chiusuraAperta->primaDiChiudere();
}

void FinestrellaCattura::chiuso()
{
    // An accepted close deletes the panel only later, so the pointer is cleared by hand; otherwise
    // an `apri` right after would raise the closing panel instead of building a new one.
    pannelloAperto = nullptr;
    if (chiusuraAperta)
        chiusuraAperta->primaDiChiudere = nullptr;
    chiusuraAperta.reset();
}

void FinestrellaCattura::adattaAltezza(int altezza)
{
    // Reports of 40 or less leave the panel as it is. A report of 300 on a new panel takes it from
    // 220 to 300 and keeps its width.
    if (!pannelloAperto || altezza <= 40)
        return;
    // Top-left coordinates: the top edge stays where it is by keeping y.
    const QRect attuale = pannelloAperto->geometry();
    if (altezza == attuale.height())
        return;
    pannelloAperto->setGeometry(attuale.x(), attuale.y(), attuale.width(), altezza);
    pannelloAperto->repaint();
}

FinestrellaCattura::Modulo FinestrellaCattura::moduloVuoto()
{
    return [](Dati&, const std::shared_ptr<ChiusuraCattura>&) {
        auto* modulo = new QWidget;
        modulo->setObjectName(QStringLiteral("moduloCattura"));
        auto* colonna = new QVBoxLayout(modulo);
        auto* testo = CampoTesto::nuovo(modulo);
        testo->setObjectName(QStringLiteral("testoCattura"));
        colonna->addWidget(testo);
        modulo->setFocusProxy(testo);
        QTimer::singleShot(0, testo, [testo] { testo->setFocus(); });
        return modulo;
    };
}
