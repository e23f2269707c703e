/*
 * Places a sheet over its parent window by watching the sheet's own show events. An event filter
 * moves it at once and again on the next turn of the event loop.
 */
#include "Zelbrani/Viste/Foglio.h"

#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace {

class Attaccato final : public QObject {
public:
    // Owned by the sheet it watches, so nobody has to delete it.
    explicit Attaccato(QDialog& foglio) : QObject(&foglio), foglio_(foglio) { foglio.installEventFilter(this); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == &foglio_ && evento->type() == QEvent::Show) {
            colloca();
            // The window manager's frame is known only once the sheet is on screen: its title
            // bar, too, goes below the toolbar.
            QTimer::singleShot(0, this, &Attaccato::colloca);
        }
        // Only observes: the sheet still receives the event.
        return false;
    }

private:
    void colloca()
    {
        QWidget* sotto = foglio_.parentWidget() ? foglio_.parentWidget()->window() : nullptr;
        if (!sotto)
            return;
        QPoint cima = sotto->mapToGlobal(QPoint(0, 0));
        if (auto* principale = qobject_cast<QMainWindow*>(sotto); principale && principale->centralWidget())
            cima = principale->centralWidget()->mapToGlobal(QPoint(0, 0));
        // A window at x 100, 980 wide, puts a sheet 400 wide at 100 + 290 = 390. A sheet wider
        // than the window sticks out equally on both sides.
        const int x = sotto->mapToGlobal(QPoint(0, 0)).x() + (sotto->width() - foglio_.width()) / 2;
        foglio_.move(x, cima.y());
    }

    QDialog& foglio_;
};

} // namespace

namespace Foglio {

void attacca(QDialog& foglio)
{
    new Attaccato(foglio);
}

} // namespace Foglio
