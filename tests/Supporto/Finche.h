#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

// Runs the event loop until the condition holds or two seconds pass.
inline bool finche(const std::function<bool()>& condizione)
{
    QElapsedTimer orologio;
    orologio.start();
    while (!condizione() && orologio.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condizione();
}
