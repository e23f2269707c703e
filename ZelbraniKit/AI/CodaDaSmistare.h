#pragma once

#include "ZelbraniKit/AI/Smistatore.h"
#include "ZelbraniKit/Modello/OsservatoreArchivio.h"

#include <QObject>
#include <QPointer>

#include <memory>

// After every save, hands the unsorted inbox items that have no state yet to the split
// queue, oldest first. It never keeps the queue alive. Main thread only.
class CodaDaSmistare final : public QObject, public OsservatoreArchivio {
    Q_OBJECT

public:
    explicit CodaDaSmistare(std::weak_ptr<Smistatore> smistatore);

    void archivioCambiato(Archivio& archivio) override;
    // While the model cannot be used nothing is handed over; the store is then fed once
    // more when the model becomes usable, which at start-up it often is only later.
    void accoda(Archivio& archivio);

private:
    void quandoCambiaIlModello();

    std::weak_ptr<Smistatore> smistatore_;
    QPointer<Archivio> rimandato;
};
