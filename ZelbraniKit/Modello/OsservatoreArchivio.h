#pragma once

class Archivio;

// Told after every successful save, on the main thread, in registration order.
class OsservatoreArchivio {
public:
    virtual ~OsservatoreArchivio() = default;
    virtual void archivioCambiato(Archivio& archivio) = 0;
};
