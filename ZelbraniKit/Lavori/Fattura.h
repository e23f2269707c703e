#pragma once

#include "ZelbraniKit/Lingua/LinguaModelli.h"

#include <QString>

// The invoice task of a job and the title of its payment follow-up.
namespace NomiFattura {

// "Fattura inviata" or "Invoice sent", whatever the spacing and letter case.
bool eNomeDiFattura(const QString& titolo);
// "Pagamento · <job>" or "Payment · <job>".
QString titoloPagamento(const QString& lavoro, LinguaModelli lingua);
// A "message:" link read from its raw text, scheme in any case, with something after the colon.
bool linkDiMail(const QString& testo);

} // namespace NomiFattura
