#pragma once

#include "ZelbraniKit/Modello/TipoLavoro.h"

#include <QUuid>
#include <QWidget>

class Dati;

// The band of a job project's key dates, and the offer of template phases while it has no tasks.
class FasciaLavoro : public QWidget {
public:
    FasciaLavoro(Dati& dati, const QUuid& progetto, TipoLavoro tipo, QWidget* genitore = nullptr);

private:
    QUuid progetto_;
    TipoLavoro tipo_;
};
