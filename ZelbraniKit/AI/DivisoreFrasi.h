#pragma once

#include "Piattaforma/Linguaggio/Annullamento.h"
#include "ZelbraniKit/AI/PezzoFrase.h"
#include "ZelbraniKit/AI/ProgettoNoto.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

// Splits one sentence into the things it asks to do.
class DivisoreFrasi {
public:
    virtual ~DivisoreFrasi() = default;

    // The pieces in the order spoken. `oggi` is the moment the sentence refers to; the
    // projects are those the sentence may name. Throws ErroreDivisore, or
    // linguaggio::Annullato once `annullamento` is cancelled.
    virtual QCoro::Task<std::vector<PezzoFrase>> dividi(QString frase, std::vector<ProgettoNoto> progetti,
                                                        QDateTime oggi,
                                                        std::shared_ptr<linguaggio::Annullamento> annullamento) = 0;
};
