#include "Zelbrani/ModelliVista/LinkMail.h"
#include "Zelbrani/ModelliVista/NomiKit.h"
#include "Zelbrani/ModelliVista/Testi.h"

#include <QMimeData>
#include <gtest/gtest.h>

TEST(Testi, RiempieInUnSoloPassaggio)
{
    EXPECT_EQ(Testi::testo("Fatto: «%@»", {QString("50% di %1 con %@ e %lld")}), "Fatto: «50% di %1 con %@ e %lld»");
    EXPECT_EQ(Testi::testo("Da smistare · %lld", {qint64(0)}), "Da smistare · 0");
    EXPECT_EQ(Testi::testoDi(Testi::azioni, "Annulla"), "Annulla");
}

TEST(NomiKit, SeguonoGliStrumentiFotoVideo)
{
    EXPECT_EQ(NomiKit::pagina(true), "Kit attrezzatura");
    EXPECT_EQ(NomiKit::pagina(false), "Liste");
    EXPECT_EQ(NomiKit::uno(true), "kit");
    EXPECT_EQ(NomiKit::uno(false), "lista");
}

TEST(LinkMail, SoloMessageConQualcosaDopo)
{
    for (const char* buono : {"message:%3Cid@x.it%3E", "MESSAGE:abc", "Message:%3CA%2Bb@x.it%3E"})
        EXPECT_TRUE(LinkMail::valido(buono)) << buono;
    for (const char* cattivo : {"", "message:", "messages:abc", "file:///etc/passwd", "https://x.it", "message:a b",
                                "x-message:abc", " message:abc"})
        EXPECT_FALSE(LinkMail::valido(cattivo)) << cattivo;

    QMimeData soloTesto;
    soloTesto.setText("message:abc");
    EXPECT_FALSE(LinkMail::daTrascinamento(soloTesto)) << "only a uri-list counts as a dropped link";
    QMimeData a_capo;
    a_capo.setData("text/uri-list", "https://x.it\nmessage:abc\n");
    EXPECT_EQ(LinkMail::daTrascinamento(a_capo), "message:abc");
}
