/*
 * Checks short texts for the user in Italian and English, and the rule for closing a phrase that
 * could not be saved. Tests tied to the process language ask processoInglese which wording to
 * expect, so they can run under either. The closing test sends a series of attempts to one
 * ChiusuraFrase per case, because its answer depends on earlier failures. The LinguaApp tests pass
 * locale names directly or change environment variables, and check which locale and month names
 * result.
 */
#include "../Lingua/AmbienteLocale.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Vista/ChiusuraFrase.h"
#include "ZelbraniKit/Vista/LinguaApp.h"
#include "ZelbraniKit/Vista/Parlato.h"

#include <gtest/gtest.h>

namespace {

bool processoInglese()
{
    return Bundle::lingua().scelta() == LinguaModelli::inglese;
}

const QString avvisoChiusuraIt = QStringLiteral(
    "Non riesco a salvare la frase. Se provi a chiudere di nuovo (Esc, il pallino rosso o «Metti in «Da smistare»»), "
    "la copio negli appunti e chiudo.");
const QString avvisoInvioIt = QStringLiteral(
    "Non riesco a salvare la frase in «Da smistare». Riprova con Invio; se invece chiudi (Esc, il pallino rosso o "
    "«Metti in «Da smistare»»), la copio negli appunti e chiudo.");

TEST(ChiusuraFrase, GliAvvisiRiempionoIlSegnaposto)
{
    // English checks only the part in brackets, Italian the whole text. A placeholder left
    // unfilled fails in both, because the bracketed words would be missing.
    if (processoInglese()) {
        EXPECT_TRUE(ChiusuraFrase::avvisoChiusura().contains("(Esc, the red dot or “Put in «Da smistare»”)"));
        EXPECT_TRUE(ChiusuraFrase::avvisoInvio().contains("(Esc, the red dot or “Put in «Da smistare»”)"));
    } else {
        EXPECT_EQ(ChiusuraFrase::avvisoChiusura(), avvisoChiusuraIt);
        EXPECT_EQ(ChiusuraFrase::avvisoInvio(), avvisoInvioIt);
    }
}

// One call to chiusura: the phrase, whether saving it worked, and the outcome expected at that
// point of the series.
struct Tentativo {
    QString testo;
    bool salvata;
    ChiusuraFrase::Esito atteso;
};

// The attempts run in order on the same object, so each expected outcome depends on those before
// it. With invioFallito, a failed send comes before the first attempt.
struct CasoChiusura {
    const char* descrizione;
    bool invioFallito;
    std::vector<Tentativo> tentativi;
};

TEST(ChiusuraFrase, LaSecondaChiusuraCopiaLaFrase)
{
    using Esito = ChiusuraFrase::Esito;
    const QString avviso = ChiusuraFrase::avvisoChiusura();
    // An empty or saved phrase just closes. An unsaved one keeps the window open with a warning
    // the first time, and is copied and closed the second time. Blanks count as text and are
    // copied unchanged. An empty attempt does not use up the warning, so "Chiama" after it still
    // gets restaAperta.
    const CasoChiusura casi[] = {
        {"frase vuota", false, {{"", false, Esito::chiudi()}, {"", false, Esito::chiudi()}}},
        {"frase salvata", false, {{"Chiama Anna", true, Esito::chiudi()}, {"Chiama Anna", true, Esito::chiudi()}}},
        {"avvisa poi copia",
         false,
         {{"Chiama Anna", false, Esito::restaAperta(avviso)},
          {"Chiama Anna", false, Esito::copiaEChiudi("Chiama Anna")}}},
        {"soli spazi non è vuota",
         false,
         {{"   ", false, Esito::restaAperta(avviso)}, {"   ", false, Esito::copiaEChiudi("   ")}}},
        {"salvata dopo l'avviso",
         false,
         {{"Chiama Anna", false, Esito::restaAperta(avviso)}, {"Chiama Anna", true, Esito::chiudi()}}},
        {"vuota non consuma l'avviso",
         false,
         {{"", false, Esito::chiudi()}, {"Chiama", false, Esito::restaAperta(avviso)}}},
        {"dopo un invio fallito copia subito", true, {{"Chiama Anna", false, Esito::copiaEChiudi("Chiama Anna")}}},
        {"invio fallito e poi salvata", true, {{"Chiama Anna", true, Esito::chiudi()}}},
    };
    for (const auto& caso : casi) {
        // A new object for each case, because giaNonRiuscito stays set from one attempt to the
        // next.
        ChiusuraFrase chiusura;
        EXPECT_FALSE(chiusura.giaNonRiuscito);
        // A failed send already shows a warning and sets giaNonRiuscito, so the first unsaved
        // close after it copies at once and does not warn again.
        if (caso.invioFallito) {
            EXPECT_EQ(chiusura.invioNonRiuscito(), ChiusuraFrase::avvisoInvio());
            EXPECT_TRUE(chiusura.giaNonRiuscito);
        }
        for (const auto& tentativo : caso.tentativi)
            EXPECT_EQ(chiusura.chiusura(tentativo.testo, tentativo.salvata), tentativo.atteso) << caso.descrizione;
    }
}

TEST(Parlato, PostiEScadenza)
{
    // Places 1 to 10 are spelled out. Other numbers, zero and negatives included, use the numeral,
    // with no thousands separator: 1234 gives "posto numero 1234".
    const std::tuple<qint64, const char*, const char*> casi[] = {
        {1, "primo posto", "first place"},          {2, "secondo posto", "second place"},
        {3, "terzo posto", "third place"},          {4, "quarto posto", "fourth place"},
        {5, "quinto posto", "fifth place"},         {6, "sesto posto", "sixth place"},
        {7, "settimo posto", "seventh place"},      {8, "ottavo posto", "eighth place"},
        {9, "nono posto", "ninth place"},           {10, "decimo posto", "tenth place"},
        {11, "posto numero 11", "place number 11"}, {0, "posto numero 0", "place number 0"},
        {-2, "posto numero -2", "place number -2"}, {1234, "posto numero 1234", "place number 1234"},
    };
    for (const auto& [posto, italiano, inglese] : casi)
        EXPECT_EQ(Parlato::posto(posto), processoInglese() ? inglese : italiano) << posto;
    EXPECT_EQ(Parlato::senzaScadenza(), processoInglese() ? "no deadline" : "senza scadenza");
}

TEST(AvvisoProgetto, SoloPerIProgettiFermi)
{
    // An active project has no notice at all, which is nullopt and not an empty text.
    EXPECT_EQ(AvvisoProgetto::testo(StatoProgetto::attivo), std::nullopt);
    // A bundle with a fixed language checks the English wording even when the process runs in
    // Italian. The Italian sentence is the lookup key, so both must change together. «Prossime
    // cose» and «Scadenze» stay in Italian inside the English texts.
    const Bundle inglese(LinguaModelli::inglese);
    const std::tuple<StatoProgetto, const char*, const char*> casi[] = {
        {StatoProgetto::inPausa, "In pausa: i suoi task non compaiono in «Adesso», nel widget né in «Prossime cose».",
         "Paused: its tasks don’t appear in “Now”, in the widget or in «Prossime cose»."},
        {StatoProgetto::archiviato,
         "Archiviato: i suoi task non compaiono in «Adesso», nel widget né in «Prossime cose», e le loro scadenze "
         "escono dal calendario «Scadenze».",
         "Archived: its tasks don’t appear in “Now”, in the widget or in «Prossime cose», and their deadlines leave "
         "the «Scadenze» calendar."},
    };
    for (const auto& [stato, italiano, ingl] : casi) {
        EXPECT_EQ(AvvisoProgetto::testo(stato), QString::fromUtf8(processoInglese() ? ingl : italiano));
        EXPECT_EQ(inglese.testo(italiano), ingl);
    }
}

TEST(LinguaApp, LocaleDelleDate)
{
    // Italian gives it_IT whatever the user's locale. English keeps the user's locale if that is
    // English too, without encoding and modifier: en_IE.UTF-8@euro becomes en_IE. Everything else,
    // such as it_IT, C, an empty name or eo, becomes en_GB.
    const std::tuple<LinguaModelli, const char*, const char*> casi[] = {
        {LinguaModelli::italiano, "en_US.UTF-8", "it_IT"},
        {LinguaModelli::italiano, "", "it_IT"},
        {LinguaModelli::inglese, "en_US.UTF-8", "en_US"},
        {LinguaModelli::inglese, "en_IE.UTF-8@euro", "en_IE"},
        {LinguaModelli::inglese, "en", "en"},
        {LinguaModelli::inglese, "it_IT.UTF-8", "en_GB"},
        {LinguaModelli::inglese, "C.UTF-8", "en_GB"},
        {LinguaModelli::inglese, "", "en_GB"},
        {LinguaModelli::inglese, "eo.UTF-8", "en_GB"},
    };
    for (const auto& [lingua, utente, atteso] : casi)
        EXPECT_EQ(LinguaApp::locale(lingua, utente), atteso) << utente;
}

TEST(LinguaApp, SegueLeVariabiliAOgniUso)
{
    AmbienteLocale ambiente;
    // These three could come from the machine running the test and affect the language or the date
    // locale, so they are removed before the values under test are set.
    ambiente.imposta("LC_MESSAGES", std::nullopt);
    ambiente.imposta("LANG", std::nullopt);
    ambiente.imposta("LC_ALL", std::nullopt);
    // LANGUAGE is a priority list separated by colons, so "en:it" means English first.
    ambiente.imposta("LANGUAGE", "en:it");
    ambiente.imposta("LC_TIME", "en_AU.UTF-8");
    EXPECT_TRUE(LinguaApp::inglese());
    EXPECT_EQ(LinguaApp::locale(), "en_AU");
    EXPECT_EQ(LinguaApp::nomiDeiMesi().front(), "January");
    // LC_ALL outranks LC_TIME, so en_AU no longer counts, and German dates do not suit English
    // text: the result is en_GB. The language itself still comes from LANGUAGE.
    ambiente.imposta("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(LinguaApp::locale(), "en_GB");
    ambiente.imposta("LANGUAGE", "it");
    EXPECT_FALSE(LinguaApp::inglese());
    EXPECT_EQ(LinguaApp::locale(), "it_IT");
    EXPECT_EQ(LinguaApp::nomiDeiMesi().front(), "Gennaio");
}

TEST(LinguaApp, NomiDeiMesiConLaMaiuscola)
{
    // Italian locale data writes month names in lower case, so the capital has to be added. The
    // list starts at zero, so index 7 is August.
    const QStringList italiani = LinguaApp::nomiDeiMesi("it_IT");
    ASSERT_EQ(italiani.size(), 12);
    EXPECT_EQ(italiani.front(), "Gennaio");
    EXPECT_EQ(italiani[7], "Agosto");
    EXPECT_EQ(italiani.back(), "Dicembre");
    const QStringList inglesi = LinguaApp::nomiDeiMesi("en_GB");
    ASSERT_EQ(inglesi.size(), 12);
    EXPECT_EQ(inglesi.front(), "January");
    EXPECT_EQ(inglesi.back(), "December");
    EXPECT_EQ(LinguaApp::nomiDeiMesi().size(), 12);
}

} // namespace
