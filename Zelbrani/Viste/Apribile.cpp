/*
 * Gives an existing widget keyboard opening and a focus ring from outside, through event filters,
 * so its own class needs no change. daTastiera installs the key filter and then goes through
 * conAnello for the ring, which can also be had alone. The helpers are children of the widget, so
 * Qt deletes them with it and no caller has to keep them.
 */
#include "Zelbrani/Viste/Apribile.h"

#include "Zelbrani/Stile/Tema.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace {

// Drawn over the widget's children, it lets every click through.
class Anello final : public QWidget {
public:
    Anello(QWidget& sotto, int raggio) : QWidget(&sotto), raggio_(raggio)
    {
        setObjectName(QStringLiteral("anelloFuoco"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pittore(this);
        pittore.setRenderHint(QPainter::Antialiasing);
        QColor accento = Tema::colore(RuoloColore::accento);
        pittore.setPen(QPen(accento, 2));
        pittore.setBrush(Qt::NoBrush);
        // A pen 2 wide straddles its path, so the path sits 1 inside: in a 100 by 40 widget it
        // runs from 1,1 to 99,39 and the stroke ends at the border instead of being cut.
        pittore.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), raggio_, raggio_);
    }

private:
    int raggio_;
};

// Shows the ring while its widget has the keyboard's focus.
class ConAnello final : public QObject {
public:
    ConAnello(QWidget& widget, int raggio) : QObject(&widget), widget_(widget), anello_(new Anello(widget, raggio))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto != &widget_)
            return false;
        switch (evento->type()) {
        case QEvent::FocusIn:
        case QEvent::Resize:
            // No layout holds the ring, so its size is copied here. A resize without focus leaves
            // it hidden, and raise() keeps it above children added later.
            anello_->setGeometry(widget_.rect());
            anello_->setVisible(widget_.hasFocus());
            anello_->raise();
            break;
        case QEvent::FocusOut:
            anello_->hide();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget& widget_;
    Anello* anello_;
};

class DaTastiera final : public QObject {
public:
    DaTastiera(QWidget& widget, std::function<void()> apri) : QObject(&widget), widget_(widget), apri_(std::move(apri))
    {
        widget.setFocusPolicy(Qt::StrongFocus);
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == &widget_ && evento->type() == QEvent::KeyPress && apre(*static_cast<QKeyEvent*>(evento))) {
            apri_();
            return true;
        }
        return false;
    }

private:
    static bool apre(const QKeyEvent& tasto)
    {
        // Keypad Enter carries the keypad flag, hence the mask; Shift+Return still fails. Refusing
        // auto-repeat makes a held key open once.
        const bool semplice = (tasto.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const int k = tasto.key();
        return semplice && !tasto.isAutoRepeat() && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space);
    }

    QWidget& widget_;
    std::function<void()> apri_;
};

} // namespace

namespace Apribile {

void daTastiera(QWidget& widget, int raggio, std::function<void()> apri)
{
    new DaTastiera(widget, std::move(apri));
    conAnello(widget, raggio);
}

void conAnello(QWidget& widget, int raggio)
{
    new ConAnello(widget, raggio);
}

} // namespace Apribile
