/*
 * Runs Colore::esadecimale over a table of texts and compares each result with the expected
 * colour, Colore::grigio() being the answer for whatever is not accepted.
 */
#include "ZelbraniKit/Widget/Colore.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

Colore rgb(int r, int g, int b)
{
    return Colore{r / 255.0, g / 255.0, b / 255.0, 1};
}

TEST(Colore, esadecimale)
{
    const Colore blu = rgb(0x2F, 0x7D, 0xE1);
    struct Caso {
        const char16_t* testo;
        Colore atteso;
    };
    // Hash signs are dropped wherever they stand, and spaces and tabs around the text are trimmed
    // but line breaks are not. What remains must be six characters, of which the first may be a
    // sign: "+12345" reads as 0x012345, giving 01, 23, 45. "-00000" is still zero, while "-00001"
    // is negative and turns grey.
    const Caso casi[] = {
        {u"#2F7DE1", blu},
        {u"2f7de1", blu},
        {u"  #2F7DE1\t", blu},
        {u"\u00A0#2F7DE1\u3000", blu},
        {u"2F#7DE1", blu},
        {u"##2F7DE1#", blu},
        {u"#000000", rgb(0, 0, 0)},
        {u"#FFFFFF", rgb(255, 255, 255)},
        {u"#ff0080", rgb(255, 0, 128)},
        {u"+12345", rgb(0x01, 0x23, 0x45)},
        {u"#+abcde", rgb(0x0A, 0xBC, 0xDE)},
        {u"-00000", rgb(0, 0, 0)},
        {u"-00001", Colore::grigio()},
        {u"+-1234", Colore::grigio()},
        {u"++1234", Colore::grigio()},
        {u"#2F7DE", Colore::grigio()},
        {u"#2F7DE1FF", Colore::grigio()},
        {u"", Colore::grigio()},
        {u"#", Colore::grigio()},
        {u"#2F7DEG", Colore::grigio()},
        {u"#2F7DE1\n", Colore::grigio()},
        {u"\n#2F7DE1", Colore::grigio()},
        {u"#2F 7DE1", Colore::grigio()},
        {u"#\uFF12F7DE1", Colore::grigio()},
        {u"0x2F7D", Colore::grigio()},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(Colore::esadecimale(QString::fromUtf16(caso.testo)), caso.atteso)
            << QString::fromUtf16(caso.testo).toStdString();
}

} // namespace
