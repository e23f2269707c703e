#pragma once

#include <QWidget>

class Dati;
class EtichettaAvviso;

// One status line at the foot of the dashboard, redrawn whenever its service changes:
// the widget snapshot, the «Scadenze» calendar or the two iPhone lists.
class PiedeCruscotto final : public QWidget {
    Q_OBJECT
public:
    enum class Quale { widget, calendario, promemoria };

    PiedeCruscotto(Dati& dati, Quale quale, QWidget* genitore = nullptr);

private:
    void aggiorna();

    Dati& dati_;
    Quale quale_;
    EtichettaAvviso* etichetta;
};
