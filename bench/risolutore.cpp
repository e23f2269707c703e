// Resolves 10,000 mixed time phrases, as the sentence splitter hands them over.
#include "ZelbraniKit/Date/RisolutoreDate.h"

#include <QStringList>
#include <QTimeZone>

#include <chrono>
#include <cstdio>

int main()
{
    const QStringList frasi = {
        "domani alle 9",
        "entro venerdì",
        "prima di Natale",
        "la settimana prossima",
        "15/3",
        "alle 15",
        "dopodomani ore 18:30",
        "tra due settimane",
        "fine mese",
        "il 31",
        "29 febbraio",
        "prossimo weekend",
        "Lunedì alle ore 9.30",
        "15 marzo 2027",
        "entro marzo",
        "fra 10 giorni",
        "capodanno",
        "prima di pasqua",
        "oggi",
        "«Domani», alle 9!",
        "boh",
        "venerdì prossimo",
        "tra molti giorni",
        "domani alle 24",
        "31/4/2026",
        "il 15",
        "entro il 3 aprile",
        "questo fine settimana",
        "sabato alle 10:15",
        "l'11 dicembre",
        "fra 3651 giorni",
        "mercoledi",
    };
    const QTimeZone roma("Europe/Rome");
    const Calendario calendario(roma);
    // Moments near calendar edges, given in Rome time and passed as UTC: 10:00 on 11 March becomes
    // 09:00. The second is half an hour before the clocks go forward, the third is Christmas Eve,
    // the fourth the evening before a leap day.
    const QDateTime istanti[] = {
        QDateTime(QDate(2026, 3, 11), QTime(10, 0), roma).toUTC(),
        QDateTime(QDate(2026, 3, 29), QTime(1, 30), roma).toUTC(),
        QDateTime(QDate(2026, 12, 24), QTime(18, 0), roma).toUTC(),
        QDateTime(QDate(2028, 2, 28), QTime(23, 0), roma).toUTC(),
    };

    constexpr int quante = 10000;
    int risolte = RisolutoreDate::risolvi(frasi.first(), istanti[0], calendario) ? 1 : 0; // builds the tables
    const auto inizio = std::chrono::steady_clock::now();
    for (int i = 0; i < quante; ++i) {
        const QString& frase = frasi.at(i % frasi.size());
        // The instant changes after each full turn of the 32 phrases: i from 0 to 31 uses the
        // first, 32 to 63 the second, and 128 returns to the first. Each phrase thus meets each
        // instant. Counting the results also keeps the calls from being optimised away.
        if (RisolutoreDate::risolvi(frase, istanti[(i / frasi.size()) % std::size(istanti)], calendario))
            ++risolte;
    }
    // Held in microseconds: 50,000 in total prints as 50.0 ms and 5.00 us per phrase.
    const std::chrono::duration<double, std::micro> durata = std::chrono::steady_clock::now() - inizio;
    std::printf("frasi=%d risolte=%d totale_ms=%.1f\n", quante, risolte, durata.count() / 1000.0);
    std::printf("risolutore us_per_frase=%.2f\n", durata.count() / quante);
    return 0;
}
