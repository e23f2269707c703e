#pragma once

#include "Zelbrani/ModelliVista/ModelloSchedaProgetto.h"

#include <QPoint>
#include <QWidget>

#include <functional>

class QMenu;
class SchedaProgetto;

// What the grid's cells reach: opening, dropping, the drag target and the card menu.
struct AzioniCella {
    std::function<void(const QUuid& progetto)> apri = [](const QUuid&) {};
    // Whether a drop of that text on that card was taken.
    std::function<bool(const QString& testo, const QUuid& bersaglio)> lascia = [](const QString&, const QUuid&) {
        return false;
    };
    std::function<void(const QUuid& scheda)> entra = [](const QUuid&) {};
    std::function<void(const QUuid& scheda)> esce = [](const QUuid&) {};
    std::function<void()> finito = [] {};
    std::function<void(QMenu& menu, const QUuid& progetto)> menu = [](QMenu&, const QUuid&) {};
};

// One cell of the project grid: the card, opened by a click or its accessible press, dragged
// by its project's id as plain text, a drop target for other cards, with the card menu.
class CellaProgetto final : public QWidget {
    Q_OBJECT
public:
    CellaProgetto(ModelloSchedaProgetto modello, const AzioniCella& azioni, QWidget* genitore = nullptr);

    const QUuid& id() const { return id_; }
    SchedaProgetto* scheda() const { return scheda_; }
    void imposta(ModelloSchedaProgetto modello);
    void apri();
    // The drag preview: the name on the regular material in a rounded rectangle.
    QPixmap anteprima() const;

    static void installaAccessibilita();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dragLeaveEvent(QDragLeaveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    void trascina();

    QUuid id_;
    const AzioniCella& azioni_;
    SchedaProgetto* scheda_;
    std::optional<QPoint> premuto;
};
