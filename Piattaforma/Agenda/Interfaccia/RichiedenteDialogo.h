#pragma once

#include "Piattaforma/Agenda/Richiedente.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace agenda {

// One question's place in the queue: it is handed the turn once.
class Turno : public QObject {
    Q_OBJECT
signals:
    void tocca();
};

// The questions waiting or shown, one at a time over one window: observers can follow it,
// and a window can wait for it to empty.
class CodaDomande : public QObject {
    Q_OBJECT
public:
    bool vuota() const { return inCoda == 0; }

    int inCoda = 0;
    bool mostrata = false;
    QPointer<QWidget> finestra;
    bool propria = false;
    QList<Turno*> attesa;
    // The answers given while others were already waiting for the same kind of item.
    QHash<QString, bool> risposte;

    // Hands the turn to the first waiting question once the window is on screen and free.
    void avanza();

signals:
    void cambiata();
    void svuotata();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
};

// Asks the user in a window-modal question over `finestra`, one question at a time. With no
// window given yet, questions wait until one is set and shown; `RichiedenteDialogo(nullptr)`
// asks in a window of its own at once.
class RichiedenteDialogo : public Richiedente {
public:
    RichiedenteDialogo() = default;
    explicit RichiedenteDialogo(QWidget* finestra);

    QCoro::Task<bool> chiedi(QString programma, TipoEntita tipo) override;

    // The window the questions stand over; they wait while it is hidden.
    void impostaFinestra(QWidget* finestra);
    const CodaDomande& coda() const { return coda_; }

private:
    QCoro::Task<bool> mostra(QString programma, TipoEntita tipo);

    CodaDomande coda_;
};

} // namespace agenda
