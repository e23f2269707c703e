/*
 * Keeps the project pickers' entries as a model: row 0 is a fixed prompt and row n is the project
 * at n - 1 in progetti_. imposta renews the rows and progetti_ together, and the two lookups rely
 * on that offset.
 */
#include "Zelbrani/Viste/DaSmistare/ElencoSceglibili.h"

#include "Zelbrani/ModelliVista/Testi.h"

ElencoSceglibili::ElencoSceglibili(QObject* genitore) : QStandardItemModel(genitore)
{
    appendRow(new QStandardItem(Testi::testo("Scegli il progetto…")));
}

bool ElencoSceglibili::imposta(const std::vector<ProgettoSceglibile>& progetti)
{
    if (progetti == progetti_)
        return false;
    progetti_ = progetti;
    QList<QStandardItem*> voci;
    voci.reserve(qsizetype(progetti.size()));
    for (const auto& p : progetti) {
        // A name is data: the picker shows it as written.
        auto* voce = new QStandardItem(p.nome);
        voce->setData(p.id, Qt::UserRole);
        voci.append(voce);
    }
    // One reset for the whole list, so every picker of the page follows it once.
    beginResetModel();
    // Single removals and insertions must not be announced inside a reset; signals come back
    // before endResetModel, which has to be heard.
    blockSignals(true);
    removeRows(1, rowCount() - 1);
    invisibleRootItem()->appendRows(voci);
    blockSignals(false);
    endResetModel();
    emit ricostruito();
    return true;
}

int ElencoSceglibili::posizione(const std::optional<QUuid>& progetto) const
{
    if (!progetto)
        return 0;
    for (std::size_t i = 0; i < progetti_.size(); ++i)
        if (progetti_[i].id == *progetto)
            return int(i) + 1;
    return 0;
}

std::optional<QUuid> ElencoSceglibili::progetto(int posizione) const
{
    // With two projects, 1 and 2 give an id, while 0, 3 and a picker's -1 give none.
    if (posizione < 1 || std::size_t(posizione) > progetti_.size())
        return std::nullopt;
    return progetti_[std::size_t(posizione) - 1].id;
}
