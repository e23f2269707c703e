// Arbitrary bytes as time words: read as UTF-8, and as raw UTF-16 so that unpaired
// surrogates get through too. The first byte picks the current instant.
#include "ZelbraniKit/Date/RisolutoreDate.h"

#include <QTimeZone>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const Calendario& roma()
{
    static const Calendario calendario(QTimeZone("Europe/Rome"));
    return calendario;
}

// An ordinary day, the two clock changes, the end of a leap February, the year's last hour.
const QDateTime& istante(std::uint8_t scelta)
{
    static const QTimeZone fuso("Europe/Rome");
    static const QDateTime istanti[] = {
        QDateTime(QDate(2026, 3, 11), QTime(10, 0), fuso).toUTC(),
        QDateTime(QDate(2026, 3, 29), QTime(1, 30), fuso).toUTC(),
        QDateTime(QDate(2026, 10, 25), QTime(0, 45), QTimeZone::utc()),
        QDateTime(QDate(2028, 2, 29), QTime(23, 30), fuso).toUTC(),
        QDateTime(QDate(2026, 12, 31), QTime(23, 0), fuso).toUTC(),
    };
    return istanti[scelta % std::size(istanti)];
}

void risolvi(const QString& testo, const QDateTime& oggi)
{
    const auto risolta = RisolutoreDate::risolvi(testo, oggi, roma());
    if (!risolta)
        return;
    // A resolved day starts its day; a said time is a real hour and minute.
    if (roma().inizioGiorno(risolta->giorno) != risolta->giorno || (risolta->ora && !risolta->ora->isValid()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    if (quanti == 0)
        return 0;
    const QDateTime& oggi = istante(dati[0]);
    const char* testo = reinterpret_cast<const char*>(dati + 1);
    const auto lunghezza = static_cast<qsizetype>(quanti - 1);
    risolvi(QString::fromUtf8(testo, lunghezza), oggi);
    QString utf16(lunghezza / 2, Qt::Uninitialized);
    std::memcpy(utf16.data(), testo, static_cast<std::size_t>(utf16.size()) * sizeof(QChar));
    risolvi(utf16, oggi);
    return 0;
}
