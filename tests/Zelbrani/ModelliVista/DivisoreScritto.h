#pragma once

#include "Supporto/Finche.h"
#include "ZelbraniKit/AI/DivisoreFrasi.h"
#include "ZelbraniKit/AI/Smistatore.h"

#include <QHash>
#include <QStringList>

// A splitter that answers at once from a script: the pieces for each sentence (one piece,
// the sentence itself, when it has none); it records what it was asked.
class DivisoreScritto : public DivisoreFrasi {
public:
    QCoro::Task<std::vector<PezzoFrase>> dividi(QString frase, std::vector<ProgettoNoto> progetti, QDateTime,
                                                std::shared_ptr<linguaggio::Annullamento>) override
    {
        frasi.append(frase);
        progettiVisti = std::move(progetti);
        if (const auto pezzi = copione.constFind(frase); pezzi != copione.constEnd())
            co_return *pezzi;
        co_return std::vector<PezzoFrase>{{frase, std::nullopt, std::nullopt, std::nullopt}};
    }

    QHash<QString, std::vector<PezzoFrase>> copione;
    QStringList frasi;
    std::vector<ProgettoNoto> progettiVisti;
};

// Lets the splitter's worker end, so that no split is left halfway when a test ends.
inline void aspettaLavoratore(Smistatore& smistatore)
{
    bool fermo = false;
    QObject guardia;
    QCoro::connect(smistatore.finito(), &guardia, [&] { fermo = true; });
    finche([&] { return fermo; });
}
