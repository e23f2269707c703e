#pragma once

#include "ZelbraniKit/AI/DivisoreFrasi.h"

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
