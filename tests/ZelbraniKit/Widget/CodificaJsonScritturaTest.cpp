/*
 * Holds CodificaJson::Scrittura to the exact bytes of Qt's compact QJsonDocument output. Single
 * texts and numbers go through nostro and diQt, which wrap the value in the same one-element
 * array, and the two results are compared. Whole snapshots are random: codifica() is compared with
 * a QJsonObject tree that istantaneaQt builds from the same fields. Qt serves as the reference
 * throughout, so no expected text is spelled out.
 */
#include "Piattaforma/Persistenza/Valore.h"
#include "ZelbraniKit/Widget/CodificaJson.h"
#include "ZelbraniKit/Widget/Istantanea.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <cmath>
#include <limits>

namespace {

using namespace Qt::StringLiterals;

// What QJsonDocument writes for one value, the bytes the direct writer must match.
QByteArray diQt(const QJsonValue& valore)
{
    // A QJsonDocument holds only an array or an object at its top level, so a bare value such as
    // 0.5 is compared as [0.5].
    return QJsonDocument(QJsonArray{valore}).toJson(QJsonDocument::Compact);
}

QByteArray nostro(const std::function<void(CodificaJson::Scrittura&)>& valore)
{
    // The callback writes just the value; brackets and the elemento() call before it come from
    // here, matching the array in diQt.
    CodificaJson::Scrittura json;
    json.apriElenco();
    json.elemento();
    valore(json);
    json.chiudiElenco();
    return std::move(json).risultato();
}

TEST(ScritturaJson, testiComeQt)
{
    // Besides escapes and control characters, the table has broken surrogate pairs: a high half
    // alone, a low half alone, the two reversed, and a stray high half right before a valid pair.
    const QString testi[] = {
        u""_s,
        u"Fattura \"Rossi\" \\ saldo / 50%"_s,
        u"righe\nnuove\r\n\ttab\bback\fform"_s,
        QString(QChar(0)) + u"\x01\x1f\x7f"_s,
        u"è à ✓ € ™ — « »"_s,
        u"\u2028\u2029\ufeff\ufffe\uffff"_s,
        u"😀 🇮🇹"_s,
        QString(QChar(0xD83D)) + u"solo alto"_s,
        u"solo basso"_s + QChar(0xDE00),
        u"alto alla fine"_s + QChar(0xD83D),
        QString(QChar(0xDE00)) + QChar(0xD83D),
        QString(QChar(0xD83D)) + QChar(0xD83D) + QChar(0xDE00),
    };
    for (const QString& testo : testi) {
        SCOPED_TRACE(testo.toStdString());
        EXPECT_EQ(nostro([&](auto& json) { json.testo(testo); }), diQt(testo));
    }
}

TEST(ScritturaJson, numeriComeQt)
{
    // From 2^53 on, doubles no longer hit every integer; the next one is 2^53 + 2, which is why
    // the table steps by 2.
    const double dueAlla53 = 9007199254740992.0;
    const double numeri[] = {
        0.0,
        -0.0,
        1.0,
        -1.0,
        0.5,
        0.1,
        100.0,
        1e6,
        -1e6,
        1e15,
        1e16,
        1e17,
        1e21,
        1e-7,
        123456789012.0,
        788918400.5,
        -978307200.125,
        dueAlla53,
        -dueAlla53,
        dueAlla53 + 2,
        -dueAlla53 - 2,
        9.2233720368547758e18,
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::infinity(),
        std::nan(""),
    };
    // Infinity and NaN have no JSON number form; Qt writes null for them, and the writer has to do
    // the same.
    for (const double numero : numeri) {
        SCOPED_TRACE(numero);
        EXPECT_EQ(nostro([&](auto& json) { json.numero(numero); }), diQt(numero));
    }
    auto* caso = QRandomGenerator::global();
    for (int i = 0; i < 5000; ++i) {
        // Thousandths give up to three decimals, for example 788918400500 becomes 788918400.5.
        const double numero = double(caso->bounded(qint64(-10000000000000), qint64(10000000000000))) / 1000.0;
        ASSERT_EQ(nostro([&](auto& json) { json.numero(numero); }), diQt(numero)) << numero;
    }
}

// The snapshot as QJsonObject puts it together, for comparison byte by byte.
QJsonObject oggettoQt(const RigaCompito& r)
{
    QJsonObject o{{"coloreHex"_L1, r.coloreHex},
                  {"haOra"_L1, r.haOra},
                  {"id"_L1, persistenza::testoUUID(r.id)},
                  {"progetto"_L1, r.progetto},
                  {"titolo"_L1, r.titolo}};
    // A missing deadline leaves the key out instead of writing null. Inserting it last is
    // harmless, because QJsonObject keeps its keys sorted and puts it between progetto and titolo.
    if (r.scadenza)
        o.insert("scadenza"_L1, persistenza::secondiDal2001(*r.scadenza));
    return o;
}

QByteArray istantaneaQt(const Istantanea& i)
{
    QJsonArray righe;
    for (const RigaProgetto& r : i.progetti) {
        QJsonObject o{{"coloreHex"_L1, r.coloreHex}, {"id"_L1, persistenza::testoUUID(r.id)}, {"nome"_L1, r.nome}};
        if (r.prossima)
            o.insert("prossima"_L1, oggettoQt(*r.prossima));
        righe.append(o);
    }
    QJsonObject o{{"creataIl"_L1, persistenza::secondiDal2001(i.creataIl)},
                  {"inAttesa"_L1, i.inAttesa},
                  {"inRitardo"_L1, i.inRitardo},
                  {"progetti"_L1, righe},
                  {"questaSettimana"_L1, i.questaSettimana}};
    if (i.adesso)
        o.insert("adesso"_L1, oggettoQt(*i.adesso));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

TEST(ScritturaJson, istantaneeComeQt)
{
    auto* caso = QRandomGenerator::global();
    const QString pezzi[] = {u"Studio"_s, u"\"x\""_s, u"è✓"_s, u"\n"_s, u"😀"_s, QString(QChar(0xD800)), u""_s};
    // Joining two pieces also yields mixed cases, such as the lone 0xD800 directly before an
    // emoji's valid pair.
    const auto testo = [&] { return pezzi[caso->bounded(7)] + pezzi[caso->bounded(7)]; };
    const auto data = [&] {
        // The range runs from 1970 to 2100, so dates before 2001 come out as negative seconds.
        return QDateTime::fromMSecsSinceEpoch(caso->bounded(qint64(0), qint64(4102444800000)), Qt::UTC);
    };
    const auto compito = [&] {
        return RigaCompito{
            QUuid::createUuid(),  testo(), testo(), testo(), caso->bounded(2) ? std::optional(data()) : std::nullopt,
            caso->bounded(2) == 1};
    };
    for (int giro = 0; giro < 200; ++giro) {
        // The last counter goes up to 2^60, beyond what a double holds exactly, so a detour
        // through double could change its digits.
        Istantanea i{data(),
                     caso->bounded(2) ? std::optional(compito()) : std::nullopt,
                     {},
                     caso->bounded(qint64(-5), qint64(1000)),
                     caso->bounded(qint64(0), qint64(1000)),
                     caso->bounded(qint64(0), qint64(1) << 60)};
        for (int r = int(caso->bounded(6)); r > 0; --r)
            i.progetti.append(RigaProgetto{QUuid::createUuid(), testo(), testo(),
                                           caso->bounded(2) ? std::optional(compito()) : std::nullopt});
        ASSERT_EQ(i.codifica(), istantaneaQt(i));
    }
}

} // namespace
