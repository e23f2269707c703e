#pragma once

#include "Zelbrani/ModelliVista/ModelloNuovoCompito.h"

#include <QUuid>
#include <QWidget>

class Dati;
class Navigazione;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimeEdit;

// The row at the bottom of a project page that adds a task to that project.
class NuovoCompito : public QWidget {
    Q_OBJECT
public:
    NuovoCompito(Dati& dati, Navigazione& navigazione, const QUuid& progetto, QWidget* genitore = nullptr);

    ModelloNuovoCompito& modello() { return modello_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void aggiungi();
    void mostra();

    ModelloNuovoCompito modello_;
    QLineEdit* titolo_;
    QCheckBox* conData_;
    QDateEdit* giorno_;
    QCheckBox* conOra_;
    QTimeEdit* ora_;
    QPushButton* aggiungi_;
};
