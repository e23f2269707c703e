#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// One entry of a menu a view model writes and a view draws as it is: a button, a text that
// cannot be chosen, a divider, or a submenu. Entries of a submenu that carry `segnata` form
// one exclusive group, the entry marked true being the current choice.
struct VoceMenu {
    enum class Tipo { pulsante, testo, separatore, sottomenu };

    Tipo tipo = Tipo::pulsante;
    QString titolo;
    bool abilitata = true;
    std::optional<bool> segnata;
    std::vector<VoceMenu> voci;
    std::function<void()> azione;

    static VoceMenu pulsante(const QString& titolo, std::function<void()> azione, bool abilitata = true)
    {
        return {Tipo::pulsante, titolo, abilitata, std::nullopt, {}, std::move(azione)};
    }
    static VoceMenu scelta(const QString& titolo, bool segnata, std::function<void()> azione)
    {
        return {Tipo::pulsante, titolo, true, segnata, {}, std::move(azione)};
    }
    static VoceMenu testo(const QString& titolo) { return {Tipo::testo, titolo, false, std::nullopt, {}, {}}; }
    static VoceMenu separatore() { return {Tipo::separatore, {}, true, std::nullopt, {}, {}}; }
    static VoceMenu sottomenu(const QString& titolo, std::vector<VoceMenu> voci)
    {
        return {Tipo::sottomenu, titolo, true, std::nullopt, std::move(voci), {}};
    }
};
