/*
 * Keeps the widgets of the shared leading part of the path and rebuilds the rest on top of the
 * root.
 */
#include "Zelbrani/Viste/Cruscotto/PilaPagine.h"

PilaPagine::PilaPagine(QWidget* radice, Fabbrica crea, QWidget* genitore)
    : QStackedWidget(genitore)
    , crea_(std::move(crea))
{
    setObjectName("pilaPagine");
    addWidget(radice);
}

// With pages a, b, c and the path a, x, tenute stops at 1: c and b go, x is made, and index 2 is
// shown, above the root at 0 and a at 1.
void PilaPagine::segui(const QStringList& percorso)
{
    std::size_t tenute = 0;
    while (tenute < pagine.size() && tenute < std::size_t(percorso.size()) && pagine[tenute].chiave == percorso[tenute])
        ++tenute;
    while (pagine.size() > tenute) {
        QWidget* vecchia = pagine.back().vista;
        pagine.pop_back();
        removeWidget(vecchia);
        vecchia->deleteLater();
    }
    for (qsizetype i = qsizetype(tenute); i < percorso.size(); ++i) {
        QWidget* nuova = crea_(percorso[i]);
        addWidget(nuova);
        pagine.push_back({percorso[i], nuova});
    }
    setCurrentIndex(count() - 1);
}

QStringList PilaPagine::percorso() const
{
    QStringList chiavi;
    for (const auto& p : pagine)
        chiavi.append(p.chiave);
    return chiavi;
}
