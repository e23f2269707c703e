#pragma once

#include "ZelbraniKit/Modello/CompitoVista.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <vector>

class Archivio;
class QVBoxLayout;
class QLabel;

// The root page until the dashboard comes: the date and the most urgent open tasks of the
// active projects, each a task row with its project chip, the tick raising the toast.
class ElencoAperti final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::size_t quanti = 12;

    ElencoAperti(std::function<void(const QUuid&, const QString&)> mostraAvvisoSpunta, QWidget* genitore = nullptr);

    // Draws afresh from the store.
    void aggiorna(Archivio* archivio, const QDateTime& adesso, bool strumentiFotoVideo);

private:
    std::function<void(const QUuid&, const QString&)> mostraAvvisoSpunta_;
    QLabel* titolo = nullptr;
    QWidget* righe = nullptr;
};
