#pragma once

#include <QStringList>

// What importing one list would bring in.
struct AnteprimaImportazione {
    int nuovi = 0;
    int giaImportati = 0;
    int completati = 0;
    // The titles of the tasks that would be made, in the list's order.
    QStringList titoli;

    bool operator==(const AnteprimaImportazione&) const = default;
};
