#include "Piattaforma/Sistema/AvvisiSistema.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using sistema::AvvisiSistema;

QDateTime locale(const char* fuso, int anno, int mese, int giorno, int ora, int minuto = 0)
{
    return QDateTime(QDate(anno, mese, giorno), QTime(ora, minuto), QTimeZone(fuso)).toUTC();
}

TEST(AvvisiSistema, laMezzanotteSeguente)
{
    struct Caso {
        const char* nome;
        QDateTime istante;
        const char* fuso;
        QDateTime attesa;
    };
    const Caso casi[] = {
        {"an ordinary evening", locale("Europe/Rome", 2026, 3, 13, 22), "Europe/Rome",
         locale("Europe/Rome", 2026, 3, 14, 0)},
        {"exactly at midnight: the next one", locale("Europe/Rome", 2026, 3, 14, 0), "Europe/Rome",
         locale("Europe/Rome", 2026, 3, 15, 0)},
        {"the night before summer time", locale("Europe/Rome", 2026, 3, 28, 23, 30), "Europe/Rome",
         locale("Europe/Rome", 2026, 3, 29, 0)},
        {"a day of 23 hours", locale("Europe/Rome", 2026, 3, 29, 0), "Europe/Rome",
         QDateTime(QDate(2026, 3, 29), QTime(22, 0), Qt::UTC)},
        {"midnight skipped: the first valid time", locale("America/Sao_Paulo", 2018, 11, 3, 20),
         "America/Sao_Paulo", QDateTime(QDate(2018, 11, 4), QTime(3, 0), Qt::UTC)},
        {"the day is the zone's, not UTC's", QDateTime(QDate(2026, 3, 13), QTime(23, 30), Qt::UTC), "Asia/Tokyo",
         QDateTime(QDate(2026, 3, 14), QTime(15, 0), Qt::UTC)},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(AvvisiSistema::mezzanotteDopo(caso.istante, QTimeZone(caso.fuso)), caso.attesa) << caso.nome;
}

// A clock that runs with the system's, shifted by a set amount.
struct OrologioSpostato {
    qint64 spostamento = 0;
    QTimeZone fuso {"Europe/Rome"};

    sistema::OpzioniAvvisi opzioni()
    {
        sistema::OpzioniAvvisi o;
        o.orologio = [this] { return QDateTime::currentDateTimeUtc().addMSecs(spostamento); };
        o.fuso = [this] { return fuso; };
        o.ascoltaSistema = false;
        return o;
    }

    // Shifts the clock so that the next midnight is `ms` away.
    void mezzanotteFra(qint64 ms)
    {
        const QDateTime ora = QDateTime::currentDateTimeUtc();
        spostamento = 0;
        spostamento = ora.msecsTo(AvvisiSistema::mezzanotteDopo(ora, fuso)) - ms;
    }
};

TEST(AvvisiSistema, ilTimerScattaAMezzanotteESiRiarma)
{
    OrologioSpostato orologio;
    orologio.mezzanotteFra(300);
    AvvisiSistema avvisi(orologio.opzioni());
    const QDateTime prima = avvisi.prossimaMezzanotte();
    QSignalSpy giorni(&avvisi, &AvvisiSistema::giornoCambiato);
    ASSERT_TRUE(giorni.wait(3000));
    EXPECT_EQ(giorni.count(), 1);
    EXPECT_EQ(avvisi.prossimaMezzanotte(), AvvisiSistema::mezzanotteDopo(prima, orologio.fuso));
    EXPECT_FALSE(giorni.wait(500)) << "the next wait is a day long";
}

TEST(AvvisiSistema, risveglioEFusoRicontrollanoIlGiorno)
{
    OrologioSpostato orologio;
    orologio.mezzanotteFra(3'600'000);
    AvvisiSistema avvisi(orologio.opzioni());
    QSignalSpy giorni(&avvisi, &AvvisiSistema::giornoCambiato);
    QSignalSpy risvegli(&avvisi, &AvvisiSistema::risveglio);
    QSignalSpy fusi(&avvisi, &AvvisiSistema::fusoCambiato);
    QSignalSpy attivazioni(&avvisi, &AvvisiSistema::attivazione);

    avvisi.segnalaRisveglio();
    EXPECT_EQ(risvegli.count(), 1);
    EXPECT_EQ(giorni.count(), 0) << "a wake within the same day changes no day";

    // Slept past midnight.
    orologio.spostamento += 2 * 3'600'000;
    avvisi.segnalaRisveglio();
    EXPECT_EQ(risvegli.count(), 2);
    EXPECT_EQ(giorni.count(), 1);
    const QDateTime adesso = QDateTime::currentDateTimeUtc().addMSecs(orologio.spostamento);
    EXPECT_EQ(avvisi.prossimaMezzanotte(), AvvisiSistema::mezzanotteDopo(adesso, orologio.fuso));

    // Rome just after midnight is yesterday in New York.
    orologio.fuso = QTimeZone("America/New_York");
    avvisi.segnalaFusoCambiato();
    EXPECT_EQ(fusi.count(), 1);
    EXPECT_EQ(giorni.count(), 2);
    EXPECT_EQ(avvisi.prossimaMezzanotte(), AvvisiSistema::mezzanotteDopo(adesso, orologio.fuso));

    avvisi.segnalaAttivazione();
    EXPECT_EQ(attivazioni.count(), 1);
    EXPECT_EQ(giorni.count(), 2);
}

} // namespace
