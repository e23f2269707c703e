#pragma once

#include "ZelbraniKit/Modello/ColoreEtichetta.h"

#include <QMenu>
#include <QToolButton>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

class Archivio;
class Dati;
class Navigazione;
class PreferenzeVista;

// Menu content written once and shown in several menus. Each set adds its items to a menu
// its owner built; with `conScorciatoie` (the menu bar only) the items carry their keys.

// The actions on one task; each reads the store through `navigazione` when it runs.
struct VociTask {
    struct ProgettoOfferto {
        QUuid id;
        QString nome;
    };

    std::optional<QUuid> compito;
    std::optional<QUuid> progettoDelCompito;
    bool giaFatto;
    bool inAttesa;
    std::vector<ProgettoOfferto> progetti;
    bool conScorciatoie;
    Navigazione& navigazione;

    void aggiungiA(QMenu& menu) const;

    // The store's projects that are not archived, in their order.
    static std::vector<ProgettoOfferto> offerti(Archivio& archivio);
};

// A task row's context menu: never done here, the waiting flag read from the store.
class MenuTask final : public QMenu {
    Q_OBJECT
public:
    MenuTask(const QUuid& compito, const QUuid& progetto, Navigazione& navigazione, QWidget* genitore = nullptr);
};

// The view settings of one project page: grouping, colour labels, notes.
struct VociVista {
    PreferenzeVista& vista;
    QUuid progetto;
    bool conScorciatoie;

    void aggiungiA(QMenu& menu) const;
};

// The colour labels of one task.
struct VociColore {
    QUuid compito;
    std::optional<ColoreEtichetta> scelto;
    std::shared_ptr<Archivio> archivio;
    bool conScorciatoie;

    void aggiungiA(QMenu& menu) const;

    // The label's dot, 12 × 12 at the given pixel ratio, drawn in its own colour.
    static QIcon pallino(ColoreEtichetta colore, qreal rapporto);
    static QColor colore(ColoreEtichetta colore);
};

// The "Vista" button of a project page's toolbar; its menu is built afresh at each opening.
class MenuVista final : public QToolButton {
    Q_OBJECT
public:
    static constexpr const char* simbolo = "line.3.horizontal.decrease.circle";

    MenuVista(const QUuid& progetto, Dati& dati, QWidget* genitore = nullptr);

private:
    QUuid progetto;
    Dati& dati;
};

// The colour labels as a "Colore" submenu.
class MenuColore final : public QMenu {
    Q_OBJECT
public:
    MenuColore(const QUuid& compito, const std::optional<ColoreEtichetta>& scelto, bool conScorciatoie, Dati& dati,
               QWidget* genitore = nullptr);
};
