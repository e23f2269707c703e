#pragma once

#include "Piattaforma/WidgetHost/Ambiente.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace widgethost {

// What the host does for a widget's views: a link in the allowed list goes to the
// application, started with the link as its only argument (no shell); an intent runs on
// a worker thread.
class AmbienteOspite : public QObject, public Ambiente {
    Q_OBJECT
public:
    AmbienteOspite(const QString& programma, const QStringList& linkAmmessi, QObject* genitore = nullptr);

    void apri(const QString& url) override;
    void esegui(std::shared_ptr<Intento> intento) override;

signals:
    // On the main thread, after the intent ended, failed or not.
    void intentoFinito();

private:
    QString programma_;
    QStringList linkAmmessi_;
};

} // namespace widgethost
