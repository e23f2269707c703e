/*
 * Checks the static description the widget gives its host, then the language of its texts. The
 * first test goes the way of a host: configuration, provider, placeholder entry, then a view made
 * from that entry. The second switches the LANGUAGE variable through the scoped Lingue and reads
 * the same texts in English and Italian.
 */
#include "ZelbraniWidget/Supporto/DintorniProva.h"

#include "ZelbraniWidget/Lingua/LinguaWidget.h"
#include "ZelbraniWidget/SpuntaIntent/SpuntaCompito.h"
#include "ZelbraniWidget/ZelbraniWidget/Formato.h"
#include "ZelbraniWidget/ZelbraniWidget/VistaWidget.h"
#include "ZelbraniWidget/ZelbraniWidget/ZelbraniWidget.h"

#include <memory>

namespace {

using widgethost::Famiglia;

// contenuto needs an Ambiente to make a view, but no test here clicks it, so both calls do
// nothing.
struct AmbienteMuto : widgethost::Ambiente {
    void apri(const QString&) override { }
    void esegui(std::shared_ptr<widgethost::Intento>) override { }
};

// The user's preferred languages for the test's length, as the system gives them.
class Lingue {
public:
    explicit Lingue(const char* lingua) { qputenv("LANGUAGE", lingua); }
    ~Lingue()
    {
        // Null means the variable was unset, which differs from set to nothing; each state is put
        // back as it was.
        if (prima.isNull())
            qunsetenv("LANGUAGE");
        else
            qputenv("LANGUAGE", prima);
    }

private:
    // Members are initialised before the constructor's body runs, so this reads the old value
    // before qputenv replaces it.
    const QByteArray prima = qgetenv("LANGUAGE");
};

class ZelbraniWidgetTest : public DintorniProva { };

TEST_F(ZelbraniWidgetTest, configurazioneStatica)
{
    const auto configurazione = ZelbraniWidget::configurazione(dintorni());
    EXPECT_EQ(configurazione.kind, "it.tembrix.Zelbrani.adesso");
    EXPECT_EQ(configurazione.nomeVisualizzato, "Kolva");
    EXPECT_EQ(configurazione.descrizione, "La cosa più urgente e la prossima cosa di ogni progetto. Si spunta da qui.");
    EXPECT_EQ(configurazione.famiglie, (QList<Famiglia>{Famiglia::medio, Famiglia::grande}));
    ASSERT_NE(configurazione.fornitore, nullptr);

    AmbienteMuto ambiente;
    const auto voce = configurazione.fornitore->placeholder({Famiglia::grande, false});
    // The raw pointer from contenuto is owned here. ambiente is declared earlier, so it is
    // destroyed after the view.
    std::unique_ptr<QWidget> vista(configurazione.contenuto(*voce, Famiglia::grande, ambiente));
    const auto* nostra = dynamic_cast<const VistaWidget*>(vista.get());
    ASSERT_NE(nostra, nullptr);
    ASSERT_TRUE(nostra->modello.istantanea.has_value());
    EXPECT_TRUE(nostra->modello.istantanea->grande);
}

TEST_F(ZelbraniWidgetTest, testiDelWidgetInInglese)
{
    const struct {
        const char* italiano;
        const char* inglese;
    } casi[] = {
        {"Segna come fatto", "Mark as done"},
        {"Apri Kolva per riempire il widget.", "Open Kolva to fill the widget."},
        {"Niente da fare adesso", "Nothing to do now"},
        {"＋ Scrivi o detta…", "＋ Type or dictate…"},
        {"domani", "tomorrow"},
    };
    // Each round reads English, then Italian, so a text remembered from the previous language
    // would fail. The inner block puts the variable back before the next Lingue saves it.
    for (const auto& caso : casi) {
        {
            const Lingue lingue("en_GB");
            EXPECT_EQ(testoWidget(caso.italiano), QString::fromUtf8(caso.inglese));
        }
        const Lingue lingue("it");
        EXPECT_EQ(testoWidget(caso.italiano), QString::fromUtf8(caso.italiano));
    }
    const Lingue lingue("en");
    EXPECT_EQ(SpuntaCompito::title(), "Mark as done");
    // The argument takes the place of %@ unchanged, its own %1 and tag included.
    EXPECT_EQ(testoWidget("Segna fatto: %@", {QStringLiteral("50%1 <b>")}), "Mark done: 50%1 <b>");
    EXPECT_EQ(Formato::giorno(roma(2026, 6, 13), adesso, Calendario(fuso), QStringLiteral("en_GB")), "Sat 13");
    EXPECT_EQ(Formato::scadenza(roma(2026, 6, 11, 15, 5), true, adesso, Calendario(fuso), QStringLiteral("en_GB")),
              "tomorrow 15:05");
}

} // namespace
