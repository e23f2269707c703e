#pragma once

#include <QObject>

// Tells the callers that joined a running loop of work that it ended. The service that runs the
// loop hands each waiting caller a share of it, so the signal still reaches them, one turn of
// the event loop later, when the service itself is gone.
class FineLavoro final : public QObject {
    Q_OBJECT
signals:
    void finito();
};
