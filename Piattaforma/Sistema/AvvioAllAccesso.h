#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace sistema {

// Opening the program at login, as an XDG autostart entry of ours: the file
// "it.tembrix.Zelbrani.desktop" in the user's autostart folder, whose Exec names this
// program. The file is only ever read as data, never run or expanded here.
class AvvioAllAccesso {
public:
    // The numbers of the states are those the settings show.
    enum class Stato { nonRegistrato = 0, attivo = 1, richiedeApprovazione = 2, nonTrovato = 3 };

    static constexpr const char* nomeFile = "it.tembrix.Zelbrani.desktop";

    // `programma` is this program's absolute path; none when it cannot be resolved.
    AvvioAllAccesso(QString cartella, std::optional<QString> programma);
    // "$XDG_CONFIG_HOME/autostart" and the running executable.
    static AvvioAllAccesso diSistema();
    static QString cartellaPredefinita();
    static std::optional<QString> programmaCorrente();

    const QString& cartella() const { return cartella_; }
    QString percorso() const;

    // Read afresh at every call: an entry that is missing, hidden, unreadable, malformed or
    // another program's is not registered.
    Stato stato() const;
    // Writes our entry atomically. Throws std::system_error with the system's reason.
    void registra() const;
    // Removes the entry; none there is no failure. Throws std::system_error.
    void annullaRegistrazione() const;

    // The Exec value that starts exactly `programma` with no argument: the path quoted by
    // the Desktop Entry rules, so no character of it adds an argument or a field code.
    static QString rigaExec(const QString& programma);
    // The program an Exec value starts; none when the value does not parse.
    static std::optional<QString> programmaDi(const QString& exec);

private:
    QByteArray voce() const;

    QString cartella_;
    std::optional<QString> programma_;
};

} // namespace sistema
