#pragma once

#include "Piattaforma/Agenda/StatoAccesso.h"
#include "Piattaforma/Agenda/TipoEntita.h"

#include <QCoroTask>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <vector>

class Dati;
class PermessoEventKit;

// Calendar's and Reminders' access for Kolva, one row each: where it stands, and the button
// that asks for it or opens the agenda's own settings page. Nothing is cached: every
// reading asks again.
class SezionePermessi final : public QWidget {
    Q_OBJECT
public:
    explicit SezionePermessi(Dati& dati, QWidget* genitore = nullptr);

    static QString descrizione(agenda::StatoAccesso stato);
    // Reads both states again, as after a request or a change of the window's activation.
    void rileggi();
    int rilettura() const { return rilettura_; }

private:
    using Permesso = std::function<PermessoEventKit*()>;
    using Richiesta = std::function<QCoro::Task<>()>;

    QWidget* riga(const QString& nome, Permesso permesso, agenda::TipoEntita tipo, const QString& perche,
                  const QUrl& url, Richiesta chiedi);

    Dati& dati_;
    int rilettura_ = 0;
    std::vector<std::function<void()>> righe_;
};
