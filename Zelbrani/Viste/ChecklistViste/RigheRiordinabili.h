#pragma once

#include <QHash>
#include <QList>
#include <QPoint>
#include <QWidget>

#include <vector>

class QVBoxLayout;

// A column of row widgets that the user reorders by dragging a row by its ground (its
// fields keep the mouse for editing). It moves nothing itself: it reports where the rows
// went, and the owner saves the order and builds the rows again.
class RigheRiordinabili final : public QWidget {
    Q_OBJECT
public:
    explicit RigheRiordinabili(QWidget* genitore = nullptr);

    // Takes the rows, in order, in place of the ones before.
    void imposta(const std::vector<QWidget*>& righe);
    const std::vector<QWidget*>& righe() const { return righe_; }

    // The offset, counted before the move, at which a row dropped at height `y` lands.
    int destinazioneA(int y) const;

signals:
    // The rows at `origini` go to `destinazione`, an offset counted before the move.
    void spostate(const QList<int>& origini, int destinazione);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dragLeaveEvent(QDragLeaveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void rimetti(const std::vector<QWidget*>& righe);
    void trascina(int indice);

    QVBoxLayout* colonna;
    std::vector<QWidget*> righe_;
    // Each row's offset, for the events of thousands of rows.
    QHash<const QObject*, int> posti;
    int premuta = -1;
    QPoint inizio;
    int segno = -1;
};
