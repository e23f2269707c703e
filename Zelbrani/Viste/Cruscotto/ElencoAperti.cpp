/*
 * Shows a date title over a scrolling column of task rows, at most `quanti` of them. The
 * constructor builds the fixed frame, and aggiorna then discards every row and makes new ones in
 * the order Resoconto::ordina gives. The list itself keeps no tasks between calls, so aggiorna
 * must run before there is anything to show.
 */
#include "Zelbrani/Viste/Cruscotto/ElencoAperti.h"

#include "Zelbrani/ModelliVista/FormatoData.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/RigaCompito/ModificatoreMail.h"
#include "Zelbrani/Viste/RigaCompito/RigaCompito.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Ordine/Resoconto.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using viste::RigaCompito;

namespace {

// Everything a row draws, read afresh from the stored task.
CompitoVista completa(const Compito& c, const Progetto& p)
{
    const auto avanzamento = c.avanzamentoChecklist();
    // The values go in by position, so their order here must follow that of CompitoVista.
    return {c.id, c.titolo, p.id, p.posto, c.scadenza, c.haOra, c.creatoIl, c.ordineManuale,
            c.nota, c.colore(), c.aspettoDal, c.aspettoDa, c.relativoTesto(), c.ruoloEffettivo(), c.sollecitoGiorni,
            c.mailURL, avanzamento.fatte, avanzamento.totali};
}

} // namespace

ElencoAperti::ElencoAperti(std::function<void(const QUuid&, const QString&)> mostraAvvisoSpunta, QWidget* genitore)
    : QWidget(genitore)
    , mostraAvvisoSpunta_(std::move(mostraAvvisoSpunta))
{
    setObjectName("cruscotto");
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(24, 20, 24, 0);
    colonna->setSpacing(12);
    titolo = TestoSemplice::etichetta(QString(), this);
    titolo->setObjectName("titoloData");
    titolo->setFont(Tipografia::font(StileTesto::titoloGrande, QFont::Bold));
    colonna->addWidget(titolo);
    auto* scorri = new QScrollArea(this);
    scorri->setFrameShape(QFrame::NoFrame);
    // Lets the rows' widget take the width of the view instead of keeping its own size.
    scorri->setWidgetResizable(true);
    colonna->addWidget(scorri, 1);
    righe = new QWidget(scorri);
    righe->setObjectName("righeAperti");
    // Installs itself on `righe`; aggiorna gets it back with layout() and casts it, so it must
    // stay a QVBoxLayout.
    new QVBoxLayout(righe);
    scorri->setWidget(righe);
}

void ElencoAperti::aggiorna(Archivio* archivio, const QDateTime& adesso, bool strumentiFotoVideo)
{
    titolo->setText(FormatoData::titolo(adesso));
    auto* colonna = static_cast<QVBoxLayout*>(righe->layout());
    // takeAt hands over the item, which is deleted here. The stretch at the end is an item with no
    // widget. Rows go with deleteLater, so one whose own handler led to this refresh still exists
    // when control returns to it.
    while (QLayoutItem* vecchio = colonna->takeAt(0)) {
        if (QWidget* w = vecchio->widget())
            w->deleteLater();
        delete vecchio;
    }
    if (archivio) {
        const Calendario calendario = Calendario::corrente();
        const auto ordinati = Resoconto::ordina(archivio->vista(adesso), adesso, calendario);
        // The rows may outlive the store: their actions then get null instead of a dangling
        // pointer.
        QPointer<Archivio> debole(archivio);
        const AzioniRiga azioni{[debole] { return debole.data(); }, mostraAvvisoSpunta_};
        for (std::size_t i = 0; i < ordinati.size() && i < quanti; ++i) {
            const auto compito = archivio->compito(ordinati[i].id);
            const auto progetto = compito ? archivio->progetto(ordinati[i].progettoID) : nullptr;
            // Covers a missing task as well as a missing project. A skipped entry still uses up
            // its turn: with two of the first 12 missing, 10 rows show.
            if (!progetto)
                continue;
            const ModelloRigaCompito modello(DatiRiga{completa(*compito, *progetto), ChipProgetto::di(*progetto),
                                                      adesso, std::nullopt, ModoNote::niente, false,
                                                      strumentiFotoVideo},
                                             azioni, calendario);
            auto* riga = new RigaCompito(modello, righe);
            // The drop handler refers to the model inside the row, because the local `modello`
            // ends with this turn of the loop.
            ModificatoreMail::applica(riga, strumentiFotoVideo,
                                      [&m = riga->modello()](const QMimeData& dati) { return m.lasciaMail(dati); });
            colonna->addWidget(riga);
        }
    }
    // Keeps a short list at the top instead of spreading its rows over the height.
    colonna->addStretch(1);
}
