#pragma once

#include <QWidget>

class EtichettaTroncata;
class QGraphicsEffect;
class QPushButton;

// The check-off toast: "Fatto: «title»" and its "Annulla", in a capsule floating above the
// pages at the bottom centre of its parent. It shows what it is told and times nothing:
// the navigation state clears it. It moves in from the bottom edge and out to it with a
// fade; its state (shown, hidden, its place) changes at once.
class AvvisoSpunta final : public QWidget {
    Q_OBJECT
public:
    static constexpr int larghezzaMassima = 480;

    explicit AvvisoSpunta(QWidget* genitore);

    void mostra(const QString& titolo, bool progettoAperto);
    void nascondi();
    int margineBasso() const { return margine; }
    QString titoloMostrato() const;

signals:
    void annulla();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void colloca();
    void entrata();

    EtichettaTroncata* testo = nullptr;
    QPushButton* pulsante = nullptr;
    QGraphicsEffect* comparsa = nullptr;
    int margine = 18;
};
