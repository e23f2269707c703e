#pragma once

#include <QList>

#include <algorithm>

// A move as a list view reports it after a drag: the items at `origini` go, in their order in
// the list, to `destinazione`, an offset counted in the order before the move. Offsets outside
// the list are ignored and the destination is held to the list's ends.
template <typename T>
QList<T> spostaInLista(const QList<T>& elementi, QList<int> origini, qsizetype destinazione)
{
    std::sort(origini.begin(), origini.end());
    origini.erase(std::unique(origini.begin(), origini.end()), origini.end());
    destinazione = std::clamp<qsizetype>(destinazione, 0, elementi.size());
    QList<T> spostati;
    QList<T> resto;
    qsizetype primaDellaMeta = 0;
    for (qsizetype i = 0; i < elementi.size(); ++i) {
        if (std::binary_search(origini.cbegin(), origini.cend(), int(i))) {
            spostati.append(elementi[i]);
            if (i < destinazione)
                ++primaDellaMeta;
        } else {
            resto.append(elementi[i]);
        }
    }
    const qsizetype dove = destinazione - primaDellaMeta;
    for (qsizetype k = 0; k < spostati.size(); ++k)
        resto.insert(dove + k, spostati[k]);
    return resto;
}
