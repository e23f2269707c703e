#include "CartellaDiProva.h"

#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Widget/Istantanea.h"

namespace {

class TogliSenzaFile : public CartellaDiProva { };

// Taking a ticked task out of a snapshot that is not there does nothing and fails
// nothing, wherever it is missing from.
TEST_F(TogliSenzaFile, nienteDaTogliereNienteDaFare)
{
    const Calendario roma{QTimeZone("Europe/Rome")};
    const QString casi[] = {
        percorso("istantanea.json"),
        percorso("manca/istantanea.json"),
        percorso("manca/anche/istantanea.json"),
    };
    for (const QString& file : casi) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_NO_THROW(Istantanea::togli(QUuid::createUuid(), file, roma));
        EXPECT_TRUE(nomi().isEmpty()) << "nothing is created";
    }
}

} // namespace
