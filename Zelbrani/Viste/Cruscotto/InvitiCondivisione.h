#pragma once

#include "Zelbrani/Viste/Cruscotto/RiquadroAvvisi.h"
#include "ZelbraniKit/Condivisione/Condivisione.h"

#include <QPointer>
#include <QSet>
#include <qcoro/qcorotask.h>

#include <memory>

// Projects other people shared through a Reminders list: each can be added to the projects
// or ignored for good.
class InvitiCondivisione final : public RiquadroAvvisi {
    Q_OBJECT
public:
    explicit InvitiCondivisione(Dati& dati, QWidget* genitore = nullptr);

private:
    void disegna() override;
    // Adds the invitation once: its button stays off while the request runs, and a press
    // whose invitation is no longer offered does nothing. The box may be gone by the end.
    static QCoro::Task<> aggiungi(QPointer<InvitiCondivisione> vista, std::shared_ptr<Condivisione> condivisione,
                                  Condivisione::Invito invito);

    QSet<QString> inCorso;
};
