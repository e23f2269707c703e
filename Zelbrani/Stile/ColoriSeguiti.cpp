/*
 * Keeps a widget's palette coloured by a callback and runs that callback again whenever the
 * application's palette changes. A single watcher, owned by the application object, holds pointers
 * to the callbacks of the live colourings. Each colouring is a child of its widget, joins the
 * watcher's list when built and leaves it when destroyed. The function at the end reuses a
 * colouring the widget already has and applies it at once.
 */
#include "Zelbrani/Stile/ColoriSeguiti.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

const QString nomeColori = QStringLiteral("coloriSeguiti");

// A change of the application's palette is announced to the application object; a widget
// whose own palette holds some roles is not always told, so one watcher there tells every
// colouring.
class Sentinella final : public QObject {
public:
    // None while no application runs.
    static Sentinella* una()
    {
        // The QPointer turns null when the application deletes the watcher, so a dead one is not
        // handed out.
        static QPointer<Sentinella> sentinella;
        if (!sentinella && QCoreApplication::instance())
            sentinella = new Sentinella(QCoreApplication::instance());
        return sentinella;
    }

    std::vector<std::function<void()>*> ascoltatori;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::ApplicationPaletteChange && oggetto == parent()) {
            // A colouring gone while the others are told is skipped.
            const auto adesso = ascoltatori;
            for (auto* ascolta : adesso)
                if (std::find(ascoltatori.begin(), ascoltatori.end(), ascolta) != ascoltatori.end())
                    (*ascolta)();
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    explicit Sentinella(QObject* applicazione) : QObject(applicazione) { applicazione->installEventFilter(this); }
};

class ColoriSeguiti final : public QObject {
public:
    ColoriSeguiti(QWidget& widget, std::function<void(QPalette&)> colora)
        : QObject(&widget)
        , widget_(widget)
        , colora_(std::move(colora))
    {
        setObjectName(nomeColori);
        if (auto* sentinella = Sentinella::una())
            sentinella->ascoltatori.push_back(&ascolta);
    }
    ~ColoriSeguiti() override
    {
        if (auto* sentinella = Sentinella::una())
            std::erase(sentinella->ascoltatori, &ascolta);
    }

    void cambia(std::function<void(QPalette&)> colora) { colora_ = std::move(colora); }

    void applica()
    {
        QPalette tavolozza = widget_.palette();
        colora_(tavolozza);
        // The mask is compared too because palette equality ignores it: a role set to the colour
        // it already inherits changes only the mask. When neither differs, setPalette and the
        // events it sends are spared.
        if (tavolozza != widget_.palette() || tavolozza.resolveMask() != widget_.palette().resolveMask())
            widget_.setPalette(tavolozza);
    }

private:
    QWidget& widget_;
    std::function<void(QPalette&)> colora_;
    // The watcher keeps this member's address, which stays put because a QObject can be neither
    // copied nor moved.
    std::function<void()> ascolta = [this] { applica(); };
};

} // namespace

void coloraSeguendoTema(QWidget& widget, std::function<void(QPalette&)> colora)
{
    // Direct children only, or the colouring of a nested widget would be taken for this one's.
    auto* colori = dynamic_cast<ColoriSeguiti*>(widget.findChild<QObject*>(nomeColori, Qt::FindDirectChildrenOnly));
    if (colori)
        colori->cambia(std::move(colora));
    else
        colori = new ColoriSeguiti(widget, std::move(colora));
    colori->applica();
}
