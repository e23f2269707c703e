#pragma once

#include "ZelbraniKit/Lingua/LinguaModelli.h"

#include <QString>

class Archivio;

// The fixed data set of the sample-data mode: three projects, ten tasks from yesterday
// to seven weeks ahead and two inbox items, in Italian or English.
namespace EsempiDiProva {

struct Nomi {
    QString catalogo;
    QString matrimonio;
    QString sito;
    QString siglaCatalogo;
    QString siglaMatrimonio;
    QString siglaSito;
    bool operator==(const Nomi&) const = default;
};

// Creates the whole set through the facade, saving after every step. A project whose
// save failed gets none of its tasks; any other failure leaves the rest to be created.
void riempi(Archivio& archivio, LinguaModelli lingua);

Nomi nomi(LinguaModelli lingua);
// The titles of the overdue wedding task, of the catalogue delivery and of the deposit.
QString titoloScaduto(LinguaModelli lingua);
QString titoloConsegna(LinguaModelli lingua);
QString titoloAcconto(LinguaModelli lingua);

} // namespace EsempiDiProva
