#pragma once

#include "Piattaforma/Agenda/CalDAV/MotoreSincronia.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace agenda {

// The CalDAV account on the layer's settings page: server, user, password and on/off, with
// where its sync stands. The saved password is never put back in the field: an empty field
// keeps it.
class PaginaAccount : public QWidget {
    Q_OBJECT
public:
    PaginaAccount(std::shared_ptr<Banca> banca, MotoreSincronia& motore, QWidget* parent = nullptr);

    static QString testoFase(FaseSincronia fase);

private:
    void salva();
    void mostraStato();

    std::shared_ptr<Banca> banca_;
    MotoreSincronia& motore_;
    QLineEdit* indirizzo_;
    QLineEdit* utente_;
    QLineEdit* password_;
    QCheckBox* attivo_;
    QLabel* esito_;
    QLabel* server_;
    QLabel* fase_;
    QLabel* ultima_;
    QLabel* pendenti_;
    QLabel* problema_;
};

} // namespace agenda
