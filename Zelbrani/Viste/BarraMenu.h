#pragma once

#include "Zelbrani/Servizi/StatoBarra.h"

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;
class ScorciatoiaCattura;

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
