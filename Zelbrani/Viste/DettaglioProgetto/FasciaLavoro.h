#pragma once

#include "Zelbrani/ModelliVista/ModelloFasciaLavoro.h"
#include "ZelbraniKit/Modello/TipoLavoro.h"

#include <QUuid>
#include <QWidget>

class ChipDataChiave;
class Dati;
class QHBoxLayout;

// The band of a job project's key dates, and the offer of template phases while it has no tasks.
class FasciaLavoro : public QWidget {
    Q_OBJECT
public:
    FasciaLavoro(Dati& dati, const QUuid& progetto, TipoLavoro tipo, QWidget* genitore = nullptr);

    ModelloFasciaLavoro& modello() { return modello_; }
    ChipDataChiave* chip(DataChiave chiave) const;
    // Draws the stored dates and tasks again; the band calls it after every save and rollback.
    void aggiorna();

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void riempiProposta();

    ModelloFasciaLavoro modello_;
    ChipDataChiave* riprese_;
    ChipDataChiave* consegna_;
    QWidget* proposta_;
    QHBoxLayout* filaProposta_;
};
