// Arbitrary bytes as the snapshot file that the widget shows. A snapshot that reads is
// written back as the same snapshot, and the widget's rules keep their promises on it.
#include "Verifica.h"

#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Widget/CodificaJson.h"
#include "ZelbraniKit/Widget/Istantanea.h"

#include <QTimeZone>

#include <algorithm>

namespace {

const Calendario& roma()
{
    static const Calendario calendario(QTimeZone("Europe/Rome"));
    return calendario;
}

void verificaRighe(const Istantanea& istantanea)
{
    const auto conProssima = std::count_if(istantanea.progetti.begin(), istantanea.progetti.end(),
                                           [](const RigaProgetto& riga) { return riga.prossima.has_value(); });
    for (const qint64 massimo : {-1, 0, 3}) {
        const RigheWidget righe = istantanea.righeWidget(massimo);
        verifica(righe.mostrati.size() == std::min<qint64>(std::max<qint64>(massimo, 0), conProssima));
        verifica(righe.mostrati.size() + righe.altri == conProssima);
    }
}

// Every shown task has an urgency at the snapshot's time; one without a deadline is "later".
void verificaUrgenze(const Istantanea& istantanea)
{
    QList<RigaCompito> mostrate;
    if (istantanea.adesso)
        mostrate.append(*istantanea.adesso);
    for (const RigaProgetto& riga : istantanea.progetti)
        if (riga.prossima)
            mostrate.append(*riga.prossima);
    for (const RigaCompito& riga : mostrate) {
        const RigaCompito::Urgenza urgenza = riga.urgenza(istantanea.creataIl, roma());
        verifica(riga.scadenza || urgenza == RigaCompito::Urgenza::oltre);
    }
}

void verificaCambi(const Istantanea& istantanea)
{
    const QList<QDateTime> cambi = istantanea.cambiDiUrgenza(istantanea.creataIl, roma());
    verifica(std::adjacent_find(cambi.begin(), cambi.end(), std::greater_equal<>()) == cambi.end());
    verifica(cambi.isEmpty() || cambi.first() > istantanea.creataIl);
}

// Taking the task now shown leaves it nowhere and the rows in place, changes at most one
// counter and to no less than 0, and takes it once.
void verificaSenza(const Istantanea& istantanea)
{
    if (!istantanea.adesso)
        return;
    const QUuid id = istantanea.adesso->id;
    const Istantanea rimasta = istantanea.senza(id, roma());
    verifica(!rimasta.adesso && rimasta.progetti.size() == istantanea.progetti.size());
    for (const RigaProgetto& riga : rimasta.progetti)
        verifica(!riga.prossima || riga.prossima->id != id);
    const bool ritardo = rimasta.inRitardo != istantanea.inRitardo;
    const bool settimana = rimasta.questaSettimana != istantanea.questaSettimana;
    verifica(!(ritardo && settimana) && (!ritardo || rimasta.inRitardo >= 0)
             && (!settimana || rimasta.questaSettimana >= 0) && rimasta.inAttesa == istantanea.inAttesa);
    verifica(rimasta.senza(id, roma()) == rimasta);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    Istantanea letta;
    try {
        letta = Istantanea::decodifica(byteDi(dati, quanti));
    } catch (const CodificaJson::Errore&) {
        return 0;
    }
    verifica(Istantanea::decodifica(letta.codifica()) == letta);
    verificaRighe(letta);
    verificaUrgenze(letta);
    verificaCambi(letta);
    verificaSenza(letta);
    return 0;
}
