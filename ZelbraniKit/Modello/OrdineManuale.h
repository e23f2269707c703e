#pragma once

#include <QUuid>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

// A manual order rebuilt from the identifiers the user arranged: each named object once,
// at its first mention; unknown identifiers ignored; the others after, in their old order.
template <class T>
std::vector<std::shared_ptr<T>> ordineManualeNuovo(const std::vector<std::shared_ptr<T>>& attuale,
                                                   const std::vector<QUuid>& voluto)
{
    std::vector<std::shared_ptr<T>> ordine;
    std::set<const T*> messi;
    const auto metti = [&](const std::shared_ptr<T>& o) {
        if (messi.insert(o.get()).second)
            ordine.push_back(o);
    };
    for (const auto& id : voluto) {
        const auto trovato = std::find_if(attuale.begin(), attuale.end(), [&](const auto& o) { return o->id == id; });
        if (trovato != attuale.end())
            metti(*trovato);
    }
    for (const auto& o : attuale)
        metti(o);
    return ordine;
}
