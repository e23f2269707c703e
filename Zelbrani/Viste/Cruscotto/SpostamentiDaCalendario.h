#pragma once

#include "Zelbrani/Viste/Cruscotto/RiquadroAvvisi.h"

#include <QDateTime>

// The deadlines moved in Calendar and taken over into the tasks, each to undo or acknowledge.
class SpostamentiDaCalendario final : public RiquadroAvvisi {
    Q_OBJECT
public:
    SpostamentiDaCalendario(Dati& dati, const QDateTime& adesso, QWidget* genitore = nullptr);

    // The day texts follow the dashboard's clock.
    void impostaAdesso(const QDateTime& adesso);

private:
    void disegna() override;

    QDateTime adesso_;
};
