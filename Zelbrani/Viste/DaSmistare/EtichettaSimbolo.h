#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"
#include "Zelbrani/Stile/Tipografia.h"

#include <QWidget>

class QLabel;

// A symbol before a text that wraps, both in one colour role: the views' warnings and
// notes. The text is shown as written.
class EtichettaSimbolo final : public QWidget {
    Q_OBJECT
public:
    EtichettaSimbolo(const QString& simbolo, StileTesto stile, RuoloColore ruolo, QWidget* genitore = nullptr);

    void imposta(const QString& testo);
    void impostaSimbolo(const QString& simbolo, RuoloColore ruolo);
    QString testo() const;
    QString simbolo() const { return simbolo_; }

private:
    QString simbolo_;
    StileTesto stile_;
    QLabel* icona = nullptr;
    QLabel* scritta = nullptr;
};
