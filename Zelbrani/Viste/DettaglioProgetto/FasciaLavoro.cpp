/*
 * Stacks two key-date chips over a row that offers template phases, and keeps both in step with
 * the store. Every redraw goes through aggiorna, which runs once at the end of the constructor and
 * then on each save, each rollback and each change of the view preferences. The buttons of the
 * offer only call the model; they don't touch the widgets themselves. The row of the offer is
 * emptied and built again at each refresh for as long as the project has no tasks.
 */
#include "Zelbrani/Viste/DettaglioProgetto/FasciaLavoro.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"

#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/FasciaLavoro/ChipDataChiave.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The model gets its clock and calendar as functions that ask the store at each call, so it
// doesn't keep the values of the moment the band was made. They capture a raw pointer: the store
// must outlive the band.
FasciaLavoro::FasciaLavoro(Dati& dati, const QUuid& progetto, TipoLavoro tipo, QWidget* genitore)
    : QWidget(genitore)
    , modello_(
          *dati.archivio, *dati.vista, progetto, tipo,
          [archivio = dati.archivio.get()] { return archivio->orologio(); },
          [archivio = dati.archivio.get()] { return archivio->calendario(); })
{
    setObjectName(QStringLiteral("fasciaLavoro"));
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(16, 8, 16, 8);
    colonna->setSpacing(8);
    auto* chip = new QHBoxLayout;
    chip->setSpacing(8);
    riprese_ = new ChipDataChiave(modello_, DataChiave::riprese, this);
    consegna_ = new ChipDataChiave(modello_, DataChiave::consegna, this);
    chip->addWidget(riprese_);
    chip->addWidget(consegna_);
    chip->addStretch();
    colonna->addLayout(chip);
    proposta_ = new QWidget(this);
    proposta_->setObjectName("propostaFasi");
    filaProposta_ = new QHBoxLayout(proposta_);
    filaProposta_->setContentsMargins(0, 0, 0, 0);
    filaProposta_->setSpacing(8);
    colonna->addWidget(proposta_);
    connect(dati.archivio.get(), &Archivio::salvato, this, &FasciaLavoro::aggiorna);
    connect(dati.archivio.get(), &Archivio::ripristinato, this, &FasciaLavoro::aggiorna);
    connect(dati.vista.get(), &PreferenzeVista::versioneCambiata, this, &FasciaLavoro::aggiorna);
    aggiorna();
}

ChipDataChiave* FasciaLavoro::chip(DataChiave chiave) const
{
    // Any key other than riprese gets the consegna chip.
    return chiave == DataChiave::riprese ? riprese_ : consegna_;
}

void FasciaLavoro::aggiorna()
{
    riprese_->aggiorna();
    consegna_->aggiorna();
    // Once there are tasks the row is only hidden, with its last buttons still in it; it is filled
    // again when the project is found without tasks.
    const bool offre = !modello_.haTask();
    if (offre)
        riempiProposta();
    proposta_->setVisible(offre);
}

void FasciaLavoro::riempiProposta()
{
    // A button of the row may be the one whose click got here: it goes once its click is over.
    while (QLayoutItem* voce = filaProposta_->takeAt(0)) {
        // The stretch at the end of the row is a layout item with no widget, so this can be null.
        if (QWidget* vecchio = voce->widget()) {
            // deleteLater waits for the event loop. Hidden at once, the old button isn't seen
            // beside the new ones in the meantime.
            vecchio->hide();
            vecchio->deleteLater();
        }
        // takeAt hands the layout item over to the caller, and deleting the item leaves its widget
        // alone.
        delete voce;
    }
    auto* domanda = TestoSemplice::etichetta(ModelloFasciaLavoro::domanda(), proposta_);
    domanda->setFont(Tipografia::font(StileTesto::richiamo, QFont::Medium));
    filaProposta_->addWidget(domanda);
    for (const ModelloLavoro& modello : modello_.modelliDiPartenza()) {
        auto* pulsante = new QPushButton(TestoSemplice::perPulsante(modello.nome), proposta_);
        pulsante->setObjectName("modello:" + modello.id);
        pulsante->setToolTip(TestoSemplice::perSuggerimento(ModelloFasciaLavoro::suggerimentoModello(modello)));
        // The template is captured by copy: the list the loop runs over is gone by the time of the
        // click.
        connect(pulsante, &QPushButton::clicked, this, [this, modello] { modello_.applica(modello); });
        filaProposta_->addWidget(pulsante);
    }
    if (const auto miei = modello_.modelliMiei(); !miei.empty()) {
        auto* menu = new QToolButton(proposta_);
        menu->setObjectName("modelliMiei");
        menu->setText(ModelloFasciaLavoro::titoloMiei());
        menu->setPopupMode(QToolButton::InstantPopup);
        menu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto* voci = new QMenu(menu);
        for (const ModelloLavoro& modello : miei)
            voci->addAction(TestoSemplice::perPulsante(modello.nome), this,
                            [this, modello] { modello_.applica(modello); });
        menu->setMenu(voci);
        filaProposta_->addWidget(menu);
    }
    auto* aMano = TestoSemplice::etichetta(ModelloFasciaLavoro::aMano(), proposta_);
    aMano->setFont(Tipografia::font(StileTesto::didascalia));
    tingi(*aMano, RuoloColore::secondario);
    filaProposta_->addWidget(aMano);
    filaProposta_->addStretch();
}

void FasciaLavoro::paintEvent(QPaintEvent* evento)
{
    QWidget::paintEvent(evento);
    QPainter pittore(this);
    pittore.fillRect(rect(), Tema::colore(Materiale::regolare));
    pittore.setPen(Tema::colore(RuoloColore::separatore));
    // The last row of pixels is height() - 1: in a band 50 high the line is drawn at y = 49.
    pittore.drawLine(0, height() - 1, width(), height() - 1);
}
