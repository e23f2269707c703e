#pragma once

#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QDateTime>
#include <QTimeZone>

// An ISO text with its offset ("2026-03-27T10:00:00+01:00") as a UTC instant.
inline QDateTime z(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC();
}

inline Calendario in(const char* fuso)
{
    return Calendario(QTimeZone(fuso));
}

inline bool processoInglese()
{
    return Bundle::lingua().scelta() == LinguaModelli::inglese;
}
