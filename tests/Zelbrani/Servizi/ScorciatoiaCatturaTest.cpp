/*
 * Checks the capture shortcut where no X11 grab can succeed: how the saved choice is read, when it
 * is written, what the problem text says and how many registrations are tried. The first
 * constructor argument makes the shortcut active or not, and an active one already tries to
 * register while it is being built. Attempts are counted through
 * ScorciatoiaGlobale::prossimoNumero, which the whole process shares, so tests compare it with an
 * earlier reading and not with a fixed number.
 */
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

// Settings that count their writes.
class MemoriaContata final : public MemoriaPreferenze {
public:
    std::optional<QString> testo(const QString& chiave) const override { return memoria.testo(chiave); }
    void scrivi(const std::optional<QString>& valore, const QString& chiave) override
    {
        ++scritture;
        memoria.scrivi(valore, chiave);
    }
    // Public so that a test can prepare a saved value directly, without adding to scritture.
    MemoriaInRAM memoria;
    int scritture = 0;
};

const QString chiave = QStringLiteral("scorciatoiaCattura");

// A missing, unknown or wrongly capitalised value falls back to opzioneSpazio;
// "MaiuscoleOpzioneSpazio" fails by its first letter alone. Reading must not write the fallback
// into the settings, hence 0 writes.
TEST(ScorciatoiaCattura, laSceltaLettaDalleImpostazioni)
{
    const std::pair<std::optional<QString>, SceltaScorciatoia> casi[] = {
        {std::nullopt, SceltaScorciatoia::opzioneSpazio},
        {QStringLiteral("boh"), SceltaScorciatoia::opzioneSpazio},
        {QStringLiteral("MaiuscoleOpzioneSpazio"), SceltaScorciatoia::opzioneSpazio},
        {QStringLiteral("maiuscoleOpzioneSpazio"), SceltaScorciatoia::maiuscoleOpzioneSpazio},
        {QStringLiteral("spenta"), SceltaScorciatoia::spenta},
    };
    for (const auto& [salvato, attesa] : casi) {
        MemoriaContata memoria;
        memoria.memoria.scrivi(salvato, chiave);
        ScorciatoiaCattura scorciatoia(
            false, [] {}, memoria);
        EXPECT_EQ(scorciatoia.scelta(), attesa) << salvato.value_or(QStringLiteral("(niente)")).toStdString();
        EXPECT_EQ(memoria.scritture, 0);
    }
}

// In a Wayland session the setting says how to get the panel from a key of the desktop's.
TEST(ScorciatoiaCattura, suWaylandDiceComeLegareUnTastoDelDesktop)
{
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    // Runs even when an ASSERT leaves the test early; otherwise the following tests would take the
    // session for Wayland.
    const auto ripristina = qScopeGuard([] { qunsetenv("WAYLAND_DISPLAY"); });
    ASSERT_TRUE(ScorciatoiaCattura::suWayland());
    MemoriaContata memoria;
    ScorciatoiaCattura scorciatoia(
        true, [] {}, memoria);
    ASSERT_TRUE(scorciatoia.problema());
    EXPECT_TRUE(scorciatoia.problema()->startsWith(QStringLiteral("Su Wayland il desktop")));
    EXPECT_TRUE(scorciatoia.problema()->contains(QStringLiteral("«kolva zelbrani://cattura»")));
    EXPECT_TRUE(scorciatoia.tastoInVigore().isEmpty());
}

TEST(ScorciatoiaCattura, senzaX11IlProblemaNominaLaCombinazione)
{
    // Has to exist before the shortcut, because the failed registration is logged during
    // construction.
    sistema::CatturaRegistro registro;
    MemoriaContata memoria;
    ScorciatoiaCattura scorciatoia(
        true, [] {}, memoria);

    EXPECT_EQ(scorciatoia.registrata(), nullptr);
    EXPECT_EQ(scorciatoia.problema(),
              QStringLiteral("Il desktop non ha accettato Alt+Spazio: forse un'altra app o il gestore delle finestre "
                             "usa già questa combinazione. Scegline un'altra."));
    ASSERT_FALSE(registro.voci().isEmpty());
    EXPECT_EQ(registro.voci().last(),
              (sistema::Voce{QStringLiteral("it.tembrix.Zelbrani.Scorciatoia"), QtCriticalMsg,
                             QStringLiteral("Scorciatoia non registrata: -1")}));

    // Created after the first failure, so it sees only the changes made by scegli: a new problem
    // text, then its removal, at least 2 signals.
    QSignalSpy problemi(&scorciatoia, &ScorciatoiaCattura::problemaCambiato);
    scorciatoia.scegli(SceltaScorciatoia::maiuscoleOpzioneSpazio);
    EXPECT_TRUE(scorciatoia.problema()->contains(QStringLiteral("Maiusc+Alt+Spazio")));
    // Turning the shortcut off needs no registration, so it clears the problem, and the choice is
    // still saved.
    scorciatoia.scegli(SceltaScorciatoia::spenta);
    EXPECT_EQ(scorciatoia.problema(), std::nullopt);
    EXPECT_EQ(memoria.testo(chiave), QStringLiteral("spenta"));
    EXPECT_GE(problemi.size(), 2);
}

// With nothing saved the choice is already opzioneSpazio, so picking it again must not write,
// signal or try a new registration.
TEST(ScorciatoiaCattura, laStessaSceltaNonScriveNulla)
{
    MemoriaContata memoria;
    ScorciatoiaCattura scorciatoia(
        true, [] {}, memoria);
    // Read after construction, which has already used a number for its own attempt.
    const std::uint32_t prossimo = ScorciatoiaGlobale::prossimoNumero;
    QSignalSpy scelte(&scorciatoia, &ScorciatoiaCattura::sceltaCambiata);

    scorciatoia.scegli(SceltaScorciatoia::opzioneSpazio);

    EXPECT_EQ(memoria.scritture, 0);
    EXPECT_EQ(scelte.size(), 0);
    EXPECT_EQ(ScorciatoiaGlobale::prossimoNumero, prossimo);
}

// An inactive shortcut remembers the choice for later but registers nothing and so reports no
// problem. The counter is read before construction, so it covers the constructor as well as
// scegli.
TEST(ScorciatoiaCattura, inattivaSalvaMaNonRegistra)
{
    MemoriaContata memoria;
    const std::uint32_t prossimo = ScorciatoiaGlobale::prossimoNumero;
    ScorciatoiaCattura scorciatoia(
        false, [] {}, memoria);

    scorciatoia.scegli(SceltaScorciatoia::controlloOpzioneSpazio);

    EXPECT_EQ(memoria.testo(chiave), QStringLiteral("controlloOpzioneSpazio"));
    EXPECT_EQ(scorciatoia.problema(), std::nullopt);
    EXPECT_EQ(scorciatoia.registrata(), nullptr);
    EXPECT_EQ(ScorciatoiaGlobale::prossimoNumero, prossimo);
}

// Failed attempts use up a number too. The constructor takes one, maiuscoleOpzioneSpazio one,
// spenta none and controlloOpzioneSpazio one: 3 in all.
TEST(ScorciatoiaCattura, ogniTentativoPrendeUnNumeroNuovo)
{
    MemoriaContata memoria;
    const std::uint32_t primo = ScorciatoiaGlobale::prossimoNumero;
    ScorciatoiaCattura scorciatoia(
        true, [] {}, memoria);
    scorciatoia.scegli(SceltaScorciatoia::maiuscoleOpzioneSpazio);
    scorciatoia.scegli(SceltaScorciatoia::spenta);
    scorciatoia.scegli(SceltaScorciatoia::controlloOpzioneSpazio);
    EXPECT_EQ(ScorciatoiaGlobale::prossimoNumero, primo + 3);
}

// The two texts differ only for spenta, where comeDalMac gives the menu path to use instead of a
// key. The labels are in Italian, while the key sequences use Qt's portable names such as
// "Shift+Alt+Space".
TEST(SceltaScorciatoia, nomiEStrade)
{
    const std::tuple<SceltaScorciatoia, const char*, const char*, QKeySequence> casi[] = {
        {SceltaScorciatoia::opzioneSpazio, "Alt+Spazio", "Alt+Spazio", QKeySequence(QStringLiteral("Alt+Space"))},
        {SceltaScorciatoia::controlloOpzioneSpazio, "Ctrl+Alt+Spazio", "Ctrl+Alt+Spazio",
         QKeySequence(QStringLiteral("Ctrl+Alt+Space"))},
        {SceltaScorciatoia::maiuscoleOpzioneSpazio, "Maiusc+Alt+Spazio", "Maiusc+Alt+Spazio",
         QKeySequence(QStringLiteral("Shift+Alt+Space"))},
        {SceltaScorciatoia::spenta, "Nessuna", "File ▸ Scrivi o detta…", QKeySequence()},
    };
    for (const auto& [scelta, nomeAtteso, strada, tasti] : casi) {
        EXPECT_EQ(nome(scelta), QString::fromUtf8(nomeAtteso));
        EXPECT_EQ(comeDalMac(scelta), QString::fromUtf8(strada));
        EXPECT_EQ(sequenza(scelta), tasti);
    }
}

} // namespace
