#pragma once

#include "Zelbrani/ModelliVista/ModelloRigaAttesa.h"

#include <QHash>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class RigaAttesa;

// The waiting rows of the dashboard, stacked 2 apart, each as tall as it asks to be at the
// list's width, placed by hand. Rows are made only on screen and a screen around it; the
// others keep the height they last had, or the last one measured: thousands of waiting
// tasks open and scroll at once.
class ElencoAttese final : public QWidget {
    Q_OBJECT
public:
    static constexpr int spazio = 2;

    // `crea` makes a row inside its cell, the cell a child of the list.
    using Crea = std::function<RigaAttesa*(ModelloRigaAttesa modello, QWidget* genitore)>;
    explicit ElencoAttese(Crea crea, QWidget* genitore = nullptr);

    // The rows in this order; those made that look the same are kept.
    void imposta(std::vector<ModelloRigaAttesa> modelli);
    // The row while it is made.
    RigaAttesa* riga(const QUuid& id) const { return righe.value(id); }
    // The rows made, top to bottom.
    std::vector<RigaAttesa*> inOrdine() const;
    std::size_t quante() const { return modelli_.size(); }
    // Makes the rows the view has come to, lets go of those far from it.
    void seguiVista();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int larghezza) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void moveEvent(QMoveEvent* evento) override;

private:
    std::pair<int, int> fascia() const;
    std::pair<std::size_t, std::size_t> tra(int da, int a) const;
    // The row's height: measured, or else the estimate.
    int altezza(std::size_t indice) const;
    int altezzaDi(const QWidget& cella) const;
    // Measures the made rows at the list's width; true when a height changed.
    bool misura();
    void ricalcola();
    void disponi();
    void lasciaLontane(std::size_t primo, std::size_t dopo);
    void ordinaTab(QWidget* prima);
    QWidget* fermataPrima() const;

    Crea crea_;
    std::vector<ModelloRigaAttesa> modelli_;
    QHash<QUuid, RigaAttesa*> righe;
    // The height each row had when last made; 0 for none.
    std::vector<int> altezze;
    // The top of every row, and the bottom of the last one at the end.
    std::vector<int> cime{0};
    // What a row never made is thought to take: the last one measured.
    int stima = 44;
};
