#pragma once

#include "ZelbraniKit/Modello/OsservatoreArchivio.h"

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>
#include <memory>

class Archivio;
class QMenu;
class QTimer;
class ScorciatoiaCattura;
namespace sistema {
class AvvisiSistema;
}

// The two counts the tray item shows, kept current: after every save, every minute, at the
// day change, at wake, and once at start. Each count is assigned only when it changes.
class StatoBarra final : public QObject {
    Q_OBJECT
public:
    explicit StatoBarra(QObject* genitore = nullptr);

    // Once, when the store is ready; `avvisi` brings the day change and the wake.
    void avvia(const std::shared_ptr<Archivio>& archivio, sistema::AvvisiSistema& avvisi);

    qint64 inRitardo() const { return ritardo; }
    qint64 daSmistare() const { return smistare; }

signals:
    void cambiato();

private:
    class Osservatore;

    void aggiorna();

    qint64 ritardo = 0;
    qint64 smistare = 0;
    std::weak_ptr<Archivio> archivio;
    QTimer* orologio = nullptr;
};

// The menu's entries, knowing no services: they read the counts and the hot-key choice and
// hand every action to a callback.
struct BarraMenu {
    const StatoBarra& stato;
    const ScorciatoiaCattura& scorciatoia;
    std::function<void()> scrivi;
    std::function<void(bool daSmistare)> apri;
    std::function<void()> cruscotto;
    std::function<void()> impostazioni;

    // Replaces the menu's items with the entries as they are now.
    void riempi(QMenu& menu) const;
};

// The tray item: the icon with the overdue count drawn on it, and the entries' menu, both
// redrawn whenever the counts or the hot-key choice change.
class IconaBarra final : public QSystemTrayIcon {
    Q_OBJECT
public:
    IconaBarra(BarraMenu voci, QObject* genitore = nullptr);
    ~IconaBarra() override;

    // "Kolva", or "Kolva, N in ritardo".
    static QString etichetta(qint64 inRitardo);
    static QPixmap immagine(qint64 inRitardo, qreal rapporto);

    QMenu* menu() const { return voci; }

private:
    void ridisegna();

    BarraMenu barra;
    QMenu* voci;
};

// Where no tray exists: the same entries in a small window, opened from the first menu.
class FinestraBarra final : public QWidget {
    Q_OBJECT
public:
    explicit FinestraBarra(BarraMenu voci, QWidget* genitore = nullptr);

private:
    void ricostruisci();

    BarraMenu barra;
};
