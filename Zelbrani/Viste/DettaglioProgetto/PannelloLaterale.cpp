#include "Zelbrani/Viste/DettaglioProgetto/PannelloLaterale.h"

PannelloLaterale::PannelloLaterale(Dati&, Navigazione&, QWidget* genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("pannelloLaterale"));
    setMinimumWidth(240);
    setMaximumWidth(360);
    hide();
}

void PannelloLaterale::imposta(bool aperto, const std::optional<QUuid>& compito, std::function<void()> chiudi)
{
    compito_ = compito;
    chiudi_ = std::move(chiudi);
    setVisible(aperto && compito);
}
