#pragma once

#include "Zelbrani/ModelliVista/Tavolozza.h"

#include <QWidget>

#include <optional>
#include <vector>

class AgendaEventKit;
class Dati;
class Nota;
class QComboBox;
class QPushButton;

// The colour of the deadlines calendar «Scadenze». Without the calendar adapter (test data,
// a store that did not open) only a note stands here.
class SezioneCalendario final : public QWidget {
    Q_OBJECT
public:
    explicit SezioneCalendario(Dati& dati, QWidget* genitore = nullptr);

    // The calendar's own orange first, then the project palette; each hex in upper case.
    static const std::vector<ColoreTavolozza>& colori();

    void cambia(const QString& hex, AgendaEventKit& agenda);
    const QString& scelto() const { return scelto_; }
    const std::optional<QString>& problema() const { return problema_; }
    bool puoRicreare() const { return puoRicreare_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void ricrea();
    void aggiorna();

    Dati& dati_;
    QString scelto_;
    std::optional<QString> problema_;
    bool puoRicreare_ = false;
    QComboBox* scelta_ = nullptr;
    Nota* nota_ = nullptr;
    QPushButton* ricrea_ = nullptr;
};
