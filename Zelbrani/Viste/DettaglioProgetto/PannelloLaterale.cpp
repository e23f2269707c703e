#include "Zelbrani/Viste/DettaglioProgetto/PannelloLaterale.h"

#include "Zelbrani/Viste/DettaglioProgetto/PannelloCompito.h"

#include <QVBoxLayout>

PannelloLaterale::PannelloLaterale(Dati& dati, Navigazione& navigazione, QWidget* genitore)
    : QWidget(genitore)
    , dati_(dati)
    , navigazione_(navigazione)
{
    setObjectName(QStringLiteral("pannelloLaterale"));
    setMinimumWidth(larghezzaMinima);
    setMaximumWidth(larghezzaMassima);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    hide();
}

QSize PannelloLaterale::sizeHint() const
{
    return {larghezzaIdeale, QWidget::sizeHint().height()};
}

void PannelloLaterale::imposta(bool aperto, const std::optional<QUuid>& compito, std::function<void()> chiudi)
{
    chiudi_ = std::move(chiudi);
    const bool mostra = aperto && compito;
    if (pannello_ && (!mostra || pannello_->compito() != *compito))
        togliPannello();
    if (mostra && !pannello_) {
        pannello_ = new PannelloCompito(
            dati_, navigazione_, *compito,
            [this] {
                // The page answers by calling imposta, which replaces chiudi_.
                const auto azione = chiudi_;
                if (azione)
                    azione();
            },
            false, this);
        layout()->addWidget(pannello_);
    }
    setVisible(mostra);
}

void PannelloLaterale::togliPannello()
{
    PannelloCompito* vecchio = pannello_;
    pannello_ = nullptr;
    vecchio->hide();
    layout()->removeWidget(vecchio);
    vecchio->deleteLater();
}
