/*
 * Shows one widget window per family and checks its size, title and flags, then the life of the
 * view inside it. The window asks the configuration's content callback for a view when it is
 * handed an entry, and drops that view when it is handed null.
 */
#include "Piattaforma/WidgetHost/Ospite/FinestraWidget.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using namespace widgethost;

struct AmbienteMuto : Ambiente {
    void apri(const QString&) override { }
    void esegui(std::shared_ptr<Intento>) override { }
};

struct VoceProva : VoceTimeline {
    QDateTime data() const override { return {}; }
};

TEST(FinestraWidget, unaFinestraSenzaCorniceSottoLeAltrePerFamiglia)
{
    ConfigurazioneStatica configurazione;
    configurazione.nomeVisualizzato = QStringLiteral("Kolva");
    int viste = 0;
    // The label carries the raw family name, so the text read back later proves which family the
    // window passed on.
    configurazione.contenuto = [&viste](const VoceTimeline&, Famiglia famiglia, Ambiente&) -> QWidget* {
        ++viste;
        return new QLabel(QString(raw(famiglia)));
    };
    AmbienteMuto ambiente;
    const struct {
        Famiglia famiglia;
        QSize dimensione;
    } casi[] = {{Famiglia::medio, {360, 170}}, {Famiglia::grande, {360, 380}}};
    for (const auto& caso : casi) {
        FinestraWidget finestra(configurazione, caso.famiglia, ambiente);
        finestra.show();
        EXPECT_EQ(finestra.size(), caso.dimensione);
        EXPECT_EQ(finestra.windowTitle(), "Kolva");
        EXPECT_TRUE(finestra.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(finestra.windowFlags().testFlag(Qt::WindowStaysOnBottomHint));

        finestra.mostra(std::make_shared<const VoceProva>());
        const auto* vista = qobject_cast<QLabel*>(finestra.vista());
        ASSERT_NE(vista, nullptr);
        EXPECT_EQ(vista->text(), QString(raw(caso.famiglia)));
        finestra.mostra(nullptr);
        EXPECT_EQ(finestra.vista(), nullptr) << "no entry, no view";
    }
    // One call for each of the two families: handing over null must not call the callback.
    EXPECT_EQ(viste, 2);
}

} // namespace
