#pragma once

#include "Piattaforma/WidgetHost/Configurazione.h"
#include "Piattaforma/WidgetHost/Ospite/AmbienteOspite.h"
#include "Piattaforma/WidgetHost/Ospite/FinestraWidget.h"
#include "Piattaforma/WidgetHost/Ospite/Pianificatore.h"

#include <QList>
#include <QObject>

#include <memory>

namespace widgethost {

// One widget's windows, one per family, each with its scheduler; the provider is asked
// on a worker thread and its answer comes back here.
class Ospite : public QObject {
    Q_OBJECT
public:
    Ospite(ConfigurazioneStatica configurazione, const QList<Famiglia>& famiglie, AmbienteOspite& ambiente,
           Pianificatore::Orologi orologi, QObject* genitore = nullptr);
    ~Ospite() override;

    // Draws the placeholder, then runs each timeline; with `anteprima`, only the gallery entry.
    void avvia(bool anteprima);
    // A reload request: every window asks for a new timeline.
    void ricarica();

    const QList<FinestraWidget*>& finestre() const { return tutte; }

signals:
    void disegnata(widgethost::FinestraWidget* finestra);

private:
    void chiediTimeline(Pianificatore* pianificatore, Contesto contesto);
    void mostraAnteprima(FinestraWidget* finestra, Contesto contesto);

    ConfigurazioneStatica configurazione_;
    QList<Famiglia> famiglie_;
    AmbienteOspite& ambiente_;
    Pianificatore::Orologi orologi_;
    QList<FinestraWidget*> tutte;
    QList<Pianificatore*> pianificatori;
};

} // namespace widgethost
