#pragma once

#include "Zelbrani/ModelliVista/RigaSmistamento.h"

#include <QStandardItemModel>

#include <optional>
#include <vector>

// The entries of every row's project picker on one page: "Scegli il progetto…" first, then
// the projects a row may take. One list for all the pickers, so a page of many rows
// builds it once and rebuilds it only when the projects change.
class ElencoSceglibili final : public QStandardItemModel {
    Q_OBJECT
public:
    explicit ElencoSceglibili(QObject* genitore = nullptr);

    // False when the projects are the ones already listed.
    bool imposta(const std::vector<ProgettoSceglibile>& progetti);
    int posizione(const std::optional<QUuid>& progetto) const;
    std::optional<QUuid> progetto(int posizione) const;

signals:
    // The list was built anew; each picker shows its row's project again.
    void ricostruito();

private:
    std::vector<ProgettoSceglibile> progetti_;
};
