#pragma once

#include "Piattaforma/Agenda/Banca.h"

#include <QWidget>

#include <memory>

class QGroupBox;

namespace agenda {

// The user's page of which programs may use calendars and reminders: grant or revoke.
class PaginaAccessi : public QWidget {
    Q_OBJECT
public:
    explicit PaginaAccessi(std::shared_ptr<Banca> banca, QWidget* parent = nullptr);

    // Brings the section of one kind of item forward, as a link to it does.
    void mostraSezione(TipoEntita tipo);
    static QString testoStato(StatoAccesso stato);

private:
    void ricostruisci();
    void riempi(QGroupBox* sezione, TipoEntita tipo, const QList<Accesso>& accessi);
    QWidget* riga(const Accesso& a);

    std::shared_ptr<Banca> banca_;
    QGroupBox* eventi_;
    QGroupBox* promemoria_;
};

} // namespace agenda
