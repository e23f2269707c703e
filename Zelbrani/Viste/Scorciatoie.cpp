/*
 * Keeps the keys of all commands in one static table and answers lookups by command. scorciatoie()
 * exposes the whole table, and tasti() picks out one row's key. The conTastiMostrati() pair builds
 * menu texts that show a key without binding it. An absent key is an empty QKeySequence
 * throughout, and it leaves such a text unchanged.
 */
#include "Zelbrani/Viste/Scorciatoie.h"

#include <QtGlobal>

#include <array>

namespace {

// The reasons given in the `nota` of the rows that leave the plain mapping: this one in the eight
// colour rows, the next in `liste`.
constexpr const char* desktopMeta = "Meta+cifra è del desktop: Alt+cifra";
constexpr const char* desktopBlocca = "Ctrl+Alt+L blocca lo schermo: Ctrl+Maiusc+L";

// The row count is part of the type and must follow the enum. One row too many does not compile,
// but one too few leaves a last entry with an empty key, a null `nota` and a `comando` of 0, which
// is nuovoProgetto.
const std::array<Scorciatoia, 37>& tabella()
{
    // Built at the first call and kept until the program ends. A key does not identify a command:
    // Ctrl+1 stands for both aggiungiTask and cruscotto, Ctrl+2 for both aggiungiFoto and
    // daSmistare.
    static const std::array<Scorciatoia, 37> tutte{{
        {Comando::nuovoProgetto, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), ""},
        {Comando::nuovoTask, QKeySequence(Qt::CTRL | Qt::Key_N), ""},
        {Comando::aggiungiTask, QKeySequence(Qt::CTRL | Qt::Key_1), ""},
        {Comando::aggiungiFoto, QKeySequence(Qt::CTRL | Qt::Key_2), ""},
        {Comando::aggiungiVideo, QKeySequence(Qt::CTRL | Qt::Key_3), ""},
        {Comando::impostazioni, QKeySequence(Qt::CTRL | Qt::Key_Comma), ""},
        {Comando::esci, QKeySequence(Qt::CTRL | Qt::Key_Q), ""},
        {Comando::guida, QKeySequence(Qt::CTRL | Qt::Key_Question), ""},
        {Comando::annulla, QKeySequence(Qt::CTRL | Qt::Key_Z), ""},
        {Comando::ripeti, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), ""},
        {Comando::taglia, QKeySequence(Qt::CTRL | Qt::Key_X), ""},
        {Comando::copia, QKeySequence(Qt::CTRL | Qt::Key_C), ""},
        {Comando::incolla, QKeySequence(Qt::CTRL | Qt::Key_V), ""},
        {Comando::selezionaTutto, QKeySequence(Qt::CTRL | Qt::Key_A), ""},
        {Comando::cruscotto, QKeySequence(Qt::CTRL | Qt::Key_1), ""},
        {Comando::daSmistare, QKeySequence(Qt::CTRL | Qt::Key_2), ""},
        {Comando::liste, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), desktopBlocca},
        {Comando::nascondiDettagli, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I), ""},
        {Comando::apriTask, QKeySequence(Qt::CTRL | Qt::Key_O), ""},
        {Comando::segnaFatto, QKeySequence(Qt::CTRL | Qt::Key_Return), ""},
        {Comando::rimandaDomani, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_1), ""},
        {Comando::rimandaLunedi, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_2), ""},
        {Comando::rimandaSettimana, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_3), ""},
        {Comando::aspetto, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A), ""},
        {Comando::cancella, QKeySequence(Qt::CTRL | Qt::Key_Backspace), ""},
        {Comando::raggruppaUrgenza, QKeySequence(Qt::CTRL | Qt::META | Qt::Key_1), ""},
        {Comando::raggruppaMesi, QKeySequence(Qt::CTRL | Qt::META | Qt::Key_2), ""},
        {Comando::coloriTask, QKeySequence(Qt::CTRL | Qt::META | Qt::Key_C), ""},
        {Comando::cambiaNote, QKeySequence(Qt::CTRL | Qt::META | Qt::Key_N), ""},
        {Comando::rosso, QKeySequence(Qt::ALT | Qt::Key_1), desktopMeta},
        {Comando::arancione, QKeySequence(Qt::ALT | Qt::Key_2), desktopMeta},
        {Comando::giallo, QKeySequence(Qt::ALT | Qt::Key_3), desktopMeta},
        {Comando::verde, QKeySequence(Qt::ALT | Qt::Key_4), desktopMeta},
        {Comando::blu, QKeySequence(Qt::ALT | Qt::Key_5), desktopMeta},
        {Comando::viola, QKeySequence(Qt::ALT | Qt::Key_6), desktopMeta},
        {Comando::grigio, QKeySequence(Qt::ALT | Qt::Key_7), desktopMeta},
        {Comando::nessunColore, QKeySequence(Qt::ALT | Qt::Key_0), desktopMeta},
    }};
    return tutte;
}

} // namespace

std::span<const Scorciatoia> scorciatoie()
{
    // The span points into the static table, so it stays valid after the call.
    return tabella();
}

QKeySequence tasti(Comando comando)
{
    for (const Scorciatoia& s : tabella()) {
        // The first match wins, so a second row for the same command would have no effect here.
        if (s.comando == comando)
            return s.tasti;
    }
    return {};
}

QKeySequence tasti(Comando comando, bool attaccata)
{
    return attaccata ? tasti(comando) : QKeySequence();
}

QString conTastiMostrati(const QString& testo, const QKeySequence& tasti)
{
    // The native form follows the platform's way of writing keys; an empty sequence becomes an
    // empty string, which the other overload handles.
    return conTastiMostrati(testo, tasti.toString(QKeySequence::NativeText));
}

QString conTastiMostrati(const QString& testo, const QString& tasti)
{
    if (tasti.isEmpty())
        return testo;
    // "Annulla" with "Ctrl+Z" becomes "Annulla", a tab and "Ctrl+Z".
    return testo + QLatin1Char('\t') + tasti;
}
