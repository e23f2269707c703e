#pragma once

#include "Zelbrani/ModelliVista/ModelloAvvisiArchivio.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>

class Dati;
class ScorciatoiaCattura;
class EtichettaAvviso;
class QPushButton;

// The notice strip above the pages: the store notice, the last failed store operation, the
// deadlines calendar, sharing and the iPhone bridge, each with the button that fixes or
// retries it. It redraws whenever one of them changes; with nothing to report it takes no
// room at all. Changes no data itself.
class AvvisiArchivio final : public QWidget {
    Q_OBJECT
public:
    // The privacy settings at their Calendars and Reminders sections: here the agenda
    // layer's own access page.
    static const QUrl& impostazioniCalendari;
    static const QUrl& impostazioniPromemoria;

    explicit AvvisiArchivio(Dati& dati, QWidget* genitore = nullptr);

    bool ciSonoAvvisi() const;
    // The capture hot key, whose refusal shows here with a button that opens Settings.
    void seguiScorciatoia(const ScorciatoiaCattura* scorciatoia, std::function<void()> apriImpostazioni);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    struct Riga {
        QWidget* riga;
        EtichettaAvviso* etichetta;
        QPushButton* pulsante;
        std::optional<Rimedio> rimedio;
        QPushButton* secondo;
        std::optional<Rimedio> rimedioSecondo;
    };

    void aggiorna();
    void esegui(std::optional<Rimedio> rimedio);
    StatoServizi stato() const;

    Dati& dati_;
    QPointer<const ScorciatoiaCattura> scorciatoia_;
    std::function<void()> apriImpostazioni_;
    std::array<Riga, 9> righe_{};
    std::optional<double> opacita;
};
