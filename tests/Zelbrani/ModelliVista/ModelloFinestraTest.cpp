/*
 * Checks the main window's fixed texts and margins, and the rule that decides whether to propose
 * an import at startup. These are static functions of ModelloFinestra, so no window is needed; the
 * import rule gets a settings file and a counting function from the test.
 */
#include "Zelbrani/ModelliVista/ModelloFinestra.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ModelloFinestra, TestiDellaBarraEDelTitolo)
{
    EXPECT_EQ(ModelloFinestra::titoloFinestra(true), "Tembrix Kolva — PROVA · dati di esempio");
    EXPECT_EQ(ModelloFinestra::titoloFinestra(false), "Tembrix Kolva");
    // The flag picks the first button's title, "Liste" or "Kit attrezzatura"; the number goes into
    // the second, zero included.
    const auto spenti = ModelloFinestra::pulsanti(false, 0);
    EXPECT_EQ(spenti[0].titolo, "Liste");
    EXPECT_EQ(spenti[1].titolo, "Da smistare · 0");
    EXPECT_EQ(spenti[2].titolo, QString::fromUtf8("\xEF\xBC\x8B Scrivi o detta"));
    EXPECT_EQ(ModelloFinestra::pulsanti(true, 12)[0].titolo, "Kit attrezzatura");
    EXPECT_EQ(ModelloFinestra::pulsanti(true, 12)[1].titolo, "Da smistare · 12");
    EXPECT_EQ(ModelloFinestra::margineAvviso(false), 18);
    EXPECT_EQ(ModelloFinestra::margineAvviso(true), 64);
    // The task title contains %1, which must survive unchanged in the sentence.
    EXPECT_EQ(ModelloFinestra::messaggioAspetto("Preventivo %1"),
              "«Preventivo %1» esce dalla prossima cosa e resta tra i task «In attesa». Dopo 5 giorni ti suggerisco "
              "di sollecitare.");
}

TEST(ModelloFinestra, PropostaDiImportazione)
{
    // giaFatta is the value stored before the call and chiaveDopo the one expected after it. An
    // empty progetti stands for a count that failed, which is not the same as zero projects.
    struct Caso {
        const char* nome;
        bool importatore;
        std::optional<QString> giaFatta;
        std::optional<qint64> progetti;
        bool propone;
        std::optional<QString> chiaveDopo;
    };
    // A proposal needs an importer, a stored value other than "true" and a count of exactly 0, and
    // it then writes "true". A failed count or 3 projects leaves the key unset, so a later start
    // can still propose. The value "1" does not count as already proposed.
    const std::vector<Caso> casi{
        {"senza importatore", false, std::nullopt, 0, false, std::nullopt},
        {"gia proposta", true, QString("true"), 0, false, QString("true")},
        {"conteggio fallito", true, std::nullopt, std::nullopt, false, std::nullopt},
        {"archivio vuoto", true, std::nullopt, 0, true, QString("true")},
        {"archivio con progetti", true, std::nullopt, 3, false, std::nullopt},
        {"valore di un'altra forma", true, QString("1"), 0, true, QString("true")},
    };
    for (const auto& caso : casi) {
        // A new folder and settings file for each case keep a key written by one from deciding the
        // next.
        QTemporaryDir cartella;
        QSettings impostazioni(cartella.filePath("kolva.conf"), QSettings::IniFormat);
        if (caso.giaFatta)
            impostazioni.setValue(ModelloFinestra::chiaveImportazione, *caso.giaFatta);
        int conteggi = 0;
        const bool propone = ModelloFinestra::proponiImportazione(caso.importatore, impostazioni, [&] {
            ++conteggi;
            return caso.progetti;
        });
        EXPECT_EQ(propone, caso.propone) << caso.nome;
        const QVariant dopo = impostazioni.value(ModelloFinestra::chiaveImportazione);
        EXPECT_EQ(dopo.isValid() ? std::optional(dopo.toString()) : std::nullopt, caso.chiaveDopo) << caso.nome;
        // The count may be skipped, but must not be repeated.
        EXPECT_LE(conteggi, 1) << caso.nome;
        // A second start never proposes again.
        EXPECT_FALSE(ModelloFinestra::proponiImportazione(caso.importatore, impostazioni, [] { return 0; })
                     && caso.propone)
            << caso.nome;
    }
}
