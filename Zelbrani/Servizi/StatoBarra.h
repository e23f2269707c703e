#pragma once

#include "ZelbraniKit/Modello/OsservatoreArchivio.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class Archivio;
class QTimer;
class ScrittoreIstantanea;
namespace sistema {
class AvvisiSistema;
}

// The two counts the tray item shows, kept current: after every save, every minute, at the
// day change, at wake, and once at start. Each count is assigned only when it changes.
class StatoBarra final : public QObject {
    Q_OBJECT
public:
    explicit StatoBarra(QObject* genitore = nullptr);

    // Once, when the store is ready; `avvisi` brings the day change and the wake. After a save
    // the overdue count is the one of the snapshot `scrittore` built for that save, if it did.
    void avvia(const std::shared_ptr<Archivio>& archivio, sistema::AvvisiSistema& avvisi,
               std::shared_ptr<const ScrittoreIstantanea> scrittore = {});

    // What the store's observer list holds for it: a save recounts while the state lives.
    class Osservatore final : public OsservatoreArchivio {
    public:
        explicit Osservatore(StatoBarra* seguito) : stato(seguito) { }
        void archivioCambiato(Archivio& archivio) override;

    private:
        QPointer<StatoBarra> stato;
    };

    qint64 inRitardo() const { return ritardo; }
    qint64 daSmistare() const { return smistare; }

signals:
    void cambiato();

private:
    void aggiorna();
    void aggiornaDa(Archivio& a, std::optional<qint64> ritardoGiaContato);

    qint64 ritardo = 0;
    qint64 smistare = 0;
    std::weak_ptr<Archivio> archivio;
    std::shared_ptr<const ScrittoreIstantanea> scrittore_;
    QTimer* orologio = nullptr;
};
