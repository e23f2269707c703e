#pragma once

#include "ZelbraniKit/Modello/DataChiave.h"

#include <QDate>
#include <QFrame>
#include <QPointer>
#include <QPushButton>

class ModelloFasciaLavoro;
class QCalendarWidget;
class QLabel;

// The popup under a chip: the key date's name, a month calendar and the buttons. A click
// outside or Esc is "Annulla"; Return is the last button.
class PopoverDataChiave final : public QFrame {
    Q_OBJECT
public:
    static constexpr int larghezza = 260;

    PopoverDataChiave(ModelloFasciaLavoro& modello, DataChiave chiave, const QDate& scelta, QWidget* genitore);

    QCalendarWidget* calendario() const { return calendario_; }
    void conferma();
    void togli();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    ModelloFasciaLavoro& modello_;
    DataChiave chiave_;
    QCalendarWidget* calendario_;
};

// One key date of the band: its name and date, or an invitation to add it; pressing it
// opens the popover on the stored day, or on today.
class ChipDataChiave final : public QPushButton {
    Q_OBJECT
public:
    ChipDataChiave(ModelloFasciaLavoro& modello, DataChiave chiave, QWidget* genitore = nullptr);

    DataChiave chiave() const { return chiave_; }
    bool aperto() const { return popover_; }
    PopoverDataChiave* popover() const { return popover_; }
    // The label, help text and popover buttons follow the stored date.
    void aggiorna();
    void apri();
    QString testoMostrato() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    ModelloFasciaLavoro& modello_;
    DataChiave chiave_;
    QLabel* nome_;
    QLabel* data_;
    QPointer<PopoverDataChiave> popover_;
};
