#pragma once

#include "Piattaforma/Agenda/Richiedente.h"

#include <QPointer>
#include <QWidget>

namespace agenda {

// Asks the user in a window-modal question over `finestra` (or a window of its own).
class RichiedenteDialogo : public Richiedente {
public:
    explicit RichiedenteDialogo(QWidget* finestra = nullptr) : finestra_(finestra) { }

    QCoro::Task<bool> chiedi(QString programma, TipoEntita tipo) override;

private:
    QPointer<QWidget> finestra_;
};

} // namespace agenda
