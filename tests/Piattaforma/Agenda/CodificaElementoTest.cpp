/*
 * Checks the JSON in which events and reminders are stored, in two ways: the bytes must equal what
 * Qt writes after parsing them, and decoding them must give back an equal element. promemoria and
 * evento build the samples, from nearly empty to full of awkward values. Alerts that JSON cannot
 * express have a test of their own, because they do not come back equal.
 */
#include "Piattaforma/Agenda/CodificaElemento.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <gtest/gtest.h>

#include <limits>

using namespace agenda;

namespace {

// The two surrogate halves are kept apart by a letter so that they do not form a valid pair, and a
// null character sits inside the string.
const QString strano = QStringLiteral("\"virgolette\" \\ \b\f\n\r\t \u0001\u001f\u007f é 🐝 ") + QChar(0xD800) + u'x'
    + QChar(0xDC00) + QChar(u'\0') + QStringLiteral(" %1 %@");

Promemoria promemoria(bool pieno)
{
    Promemoria p;
    p.titolo = pieno ? strano : QString();
    if (!pieno)
        return p;
    p.completata = true;
    p.note = QString();
    p.url = QStringLiteral("HTTP://Example.COM/%zz a");
    p.creatoIl = QDateTime(QDate(2026, 3, 1), QTime(8, 0, 0, 123), Qt::UTC);
    // Month 13, hour 25 and minute -1 must come back as they are: the encoding carries the
    // components without checking them.
    p.scadenza = ComponentiData{2026, 13, std::nullopt, 25, -1};
    return p;
}

Evento evento(bool tuttoIlGiorno)
{
    Evento e;
    e.titolo = strano;
    e.note = QStringLiteral("riga\nriga");
    e.tuttoIlGiorno = tuttoIlGiorno;
    if (tuttoIlGiorno) {
        e.giornoInizio = QDate(2026, 12, 31);
        e.giornoFine = QDate(2027, 1, 3);
        e.ripetizione = Ripetizione{Ripetizione::Frequenza::annuale, 2, std::nullopt, {}};
    } else {
        // The first and last years that four digits can hold.
        e.inizio = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
        e.fine = QDateTime(QDate(9999, 12, 31), QTime(23, 59), Qt::UTC);
        e.ripetizione = Ripetizione{Ripetizione::Frequenza::mensile, 1, 12, "Europe/Rome"};
    }
    // Fractions, huge values and the smallest positive double lose their exact value if written
    // with too few digits.
    e.avvisi = {-86400.5, -3600, 1e6, 1e300, 0.1, std::numeric_limits<double>::denorm_min()};
    return e;
}

class Codifica : public ::testing::TestWithParam<Elemento> { };

// The stored bytes are those Qt itself writes for the same document, so that whatever reads
// them (this reader, another program's) sees what QJsonDocument would have written.
TEST_P(Codifica, ScriveLaFormaCompattaDiQtETornaUguale)
{
    const Elemento e = GetParam();
    const QByteArray dati = codifica(e);
    QJsonParseError errore{};
    const QJsonDocument letto = QJsonDocument::fromJson(dati, &errore);
    ASSERT_EQ(errore.error, QJsonParseError::NoError) << dati.constData();
    EXPECT_EQ(dati, letto.toJson(QJsonDocument::Compact));
    if (std::holds_alternative<Evento>(e))
        EXPECT_EQ(Elemento(eventoDa(dati)), e);
    else
        EXPECT_EQ(Elemento(promemoriaDa(dati)), e);
}

INSTANTIATE_TEST_SUITE_P(Elementi, Codifica,
                         ::testing::Values(Elemento(promemoria(false)), Elemento(promemoria(true)),
                                           Elemento(evento(false)), Elemento(evento(true)), Elemento(Evento{})));

TEST(Codifica, GliAvvisiCheJsonNonHaSiScrivonoComeLiScriveQt)
{
    Evento e = evento(false);
    e.avvisi = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -0.0, -900};
    const QByteArray dati = codifica(e);
    EXPECT_EQ(dati, QJsonDocument::fromJson(dati).toJson(QJsonDocument::Compact));
    // NaN and infinity are dropped on reading and -0.0 compares equal to 0, so four alerts come
    // back as two.
    EXPECT_EQ(eventoDa(dati).avvisi, (QList<double>{0, -900}));
}

} // namespace
