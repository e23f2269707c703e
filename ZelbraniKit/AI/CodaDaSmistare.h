#pragma once

#include "ZelbraniKit/AI/Smistatore.h"
#include "ZelbraniKit/Modello/OsservatoreArchivio.h"

#include <memory>

// After every save, hands the unsorted inbox items that have no state yet to the split
// queue, oldest first. It never keeps the queue alive.
class CodaDaSmistare final : public OsservatoreArchivio {
public:
    explicit CodaDaSmistare(std::weak_ptr<Smistatore> smistatore);

    void archivioCambiato(Archivio& archivio) override;
    void accoda(Archivio& archivio);

private:
    std::weak_ptr<Smistatore> smistatore;
};
