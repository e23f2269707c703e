#pragma once

#include "Piattaforma/Agenda/CalDAV/MotoreSincronia.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace agenda {

// The page of lists that stands in for the reminders app: every source with its lists, and a
// list of this computer moved into the CalDAV account.
class PaginaElenchi : public QWidget {
    Q_OBJECT
public:
    PaginaElenchi(std::shared_ptr<Banca> banca, MotoreSincronia& motore, QWidget* parent = nullptr);

private:
    void ricostruisci();
    QWidget* riga(const Elenco& e, bool spostabile);
    void sposta(const Elenco& e);

    std::shared_ptr<Banca> banca_;
    MotoreSincronia& motore_;
    QVBoxLayout* sorgenti_;
    QLabel* esito_;
    bool spostando_ = false;
};

} // namespace agenda
