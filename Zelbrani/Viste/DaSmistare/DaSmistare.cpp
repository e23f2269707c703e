/*
 * Shows the unsorted items as a scrolling column of cards, or another page when there are none.
 * Saves and rollbacks queue a new reading of the model, and the model's change signal leads to
 * ridisegna, which fills the texts and lets disegnaModuli match the places to the items by id. A
 * place starts empty; costruisciVicini puts a card in it once it is near the visible part, after a
 * scroll, a resize or a change of the list. Two flags join repeated requests into one queued run.
 */
#include "Zelbrani/Viste/DaSmistare/DaSmistare.h"

#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"
#include "Zelbrani/Viste/DaSmistare/ElencoSceglibili.h"
#include "Zelbrani/Viste/DaSmistare/EtichettaSimbolo.h"
#include "Zelbrani/Viste/DaSmistare/ModuloSmista.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int altezzaStimata = 130;

} // namespace

DaSmistare::DaSmistare(Dati& dati, std::function<const ScorciatoiaCattura*()> scorciatoia, OrologioMinuti& orologio,
                       QWidget* genitore)
    : QWidget(genitore)
    , scorciatoia_(std::move(scorciatoia))
{
    setObjectName(QStringLiteral("paginaDaSmistare"));
    sceglibili = new ElencoSceglibili(this);
    // The model gets functions for the hot key's text and for the time, so it can ask for both
    // afresh. The second keeps a reference to the clock, which must outlive the model.
    modello_ = new ModelloDaSmistare(
        {*dati.archivio, *dati.smistatore, [this] { return comeDalMac(); }, [&orologio] { return orologio.adesso(); }},
        this);

    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    auto* testa = new QVBoxLayout;
    testa->setContentsMargins(24, 12, 24, 8);
    testa->setSpacing(2);
    titolo = TestoSemplice::etichetta(modello_->titolo(), this);
    titolo->setObjectName(QStringLiteral("titoloPagina"));
    titolo->setFont(Tipografia::font(StileTesto::titolo2, QFont::DemiBold));
    testa->addWidget(titolo);
    sottotitolo = TestoSemplice::etichetta(QString(), this);
    sottotitolo->setObjectName(QStringLiteral("sottotitoloPagina"));
    tingi(*sottotitolo, RuoloColore::secondario);
    testa->addWidget(sottotitolo);
    colonna->addLayout(testa);

    pila = new QStackedWidget(this);
    auto* vuoto = new QWidget(pila);
    vuoto->setObjectName(QStringLiteral("vuotoDaSmistare"));
    auto* colonnaVuoto = new QVBoxLayout(vuoto);
    colonnaVuoto->addStretch(1);
    auto* icona = new QLabel(vuoto);
    Icone::mostra(*icona, QStringLiteral("tray"), RuoloColore::secondario, 40);
    icona->setAlignment(Qt::AlignCenter);
    colonnaVuoto->addWidget(icona);
    auto* vuotoTitolo = TestoSemplice::etichetta(modello_->vuotoTitolo(), vuoto);
    vuotoTitolo->setObjectName(QStringLiteral("vuotoTitolo"));
    vuotoTitolo->setFont(Tipografia::font(StileTesto::titolo2, QFont::Bold));
    vuotoTitolo->setAlignment(Qt::AlignCenter);
    colonnaVuoto->addWidget(vuotoTitolo);
    vuotoDescrizione = TestoSemplice::etichetta(QString(), vuoto);
    vuotoDescrizione->setObjectName(QStringLiteral("vuotoDescrizione"));
    vuotoDescrizione->setAlignment(Qt::AlignCenter);
    vuotoDescrizione->setWordWrap(true);
    tingi(*vuotoDescrizione, RuoloColore::secondario);
    colonnaVuoto->addWidget(vuotoDescrizione);
    colonnaVuoto->addStretch(1);
    // The empty page is added first and the list second: ridisegna chooses them by index, 0 and 1.
    pila->addWidget(vuoto);

    scorrimento = new QScrollArea(pila);
    scorrimento->setObjectName(QStringLiteral("elencoDaSmistare"));
    // Its cards and fields take the keyboard and scroll it into view: the page itself is no stop.
    scorrimento->setFocusPolicy(Qt::NoFocus);
    scorrimento->setWidgetResizable(true);
    scorrimento->setFrameShape(QFrame::NoFrame);
    auto* contenuto = new QWidget(scorrimento);
    colonnaModuli = new QVBoxLayout(contenuto);
    colonnaModuli->setContentsMargins(24, 24, 24, 24);
    colonnaModuli->setSpacing(16);
    avviso = new EtichettaSimbolo(QStringLiteral("exclamationmark.triangle"), StileTesto::richiamo,
                                  RuoloColore::secondario, contenuto);
    avviso->setObjectName(QStringLiteral("avvisoModello"));
    // The notice stays at index 0 and the stretch stays last; disegnaModuli puts the places
    // between them, from index 1.
    colonnaModuli->addWidget(avviso);
    colonnaModuli->addStretch(1);
    scorrimento->setWidget(contenuto);
    // The resize of the viewport is seen through eventFilter, since it changes which places are
    // near.
    scorrimento->viewport()->installEventFilter(this);
    connect(scorrimento->verticalScrollBar(), &QScrollBar::valueChanged, this, &DaSmistare::richiediCostruzione);
    pila->addWidget(scorrimento);
    colonna->addWidget(pila, 1);

    connect(modello_, &ModelloDaSmistare::cambiato, this, &DaSmistare::ridisegna);
    connect(dati.archivio.get(), &Archivio::salvato, this, &DaSmistare::richiediAggiornamento);
    connect(dati.archivio.get(), &Archivio::ripristinato, this, &DaSmistare::richiediAggiornamento);
    connect(&orologio, &OrologioMinuti::minuto, this,
            [this, &orologio] { modello_->impostaAdesso(orologio.adesso()); });
    ridisegna();
}

// Asks for the hot key object at each call, as there may be none at first or a different one
// later. A newly met object has its change signal tied to ridisegna, and seguita keeps further
// calls from connecting it again. Without one the text is that of a shortcut switched off.
QString DaSmistare::comeDalMac()
{
    const ScorciatoiaCattura* attuale = scorciatoia_ ? scorciatoia_() : nullptr;
    if (attuale && attuale != seguita) {
        seguita = attuale;
        connect(attuale, &ScorciatoiaCattura::sceltaCambiata, this, &DaSmistare::ridisegna);
    }
    // The leading :: picks the free function, which the method of the same name would hide.
    return ::comeDalMac(attuale ? attuale->scelta() : SceltaScorciatoia::spenta);
}

void DaSmistare::aggiorna()
{
    // Cleared before the reading, so that a save arriving during it queues another pass instead of
    // being swallowed.
    aggiornamentoAtteso = false;
    modello_->aggiorna();
}

// A card may be the one that saved: the page is read again once it has returned.
void DaSmistare::richiediAggiornamento()
{
    // The first request sets the flag and posts the call; those that come before it runs find the
    // flag set and stop here.
    if (std::exchange(aggiornamentoAtteso, true))
        return;
    QMetaObject::invokeMethod(this, &DaSmistare::aggiorna, Qt::QueuedConnection);
}

void DaSmistare::ridisegna()
{
    const ModelloDaSmistare& m = *modello_;
    sottotitolo->setText(m.sottotitolo());
    if (m.voci().empty()) {
        vuotoDescrizione->setText(m.vuotoDescrizione());
        pila->setCurrentIndex(0);
    } else {
        pila->setCurrentIndex(1);
    }
    const auto motivo = m.avvisoModello();
    avviso->setVisible(motivo.has_value());
    avviso->imposta(motivo.value_or(QString()));
    // The projects go in before the cards are drawn, because the rows look up their picker's
    // position in this list.
    sceglibili->imposta(m.sceglibili());
    disegnaModuli();
}

void DaSmistare::disegnaModuli()
{
    std::vector<QUuid> ordine;
    for (const auto& voce : modello_->voci())
        ordine.push_back(voce->id);
    // Places are touched only when the ids or their order change. New contents alone go straight
    // to the cards, at the end.
    if (ordine != ordineMostrato) {
        QHash<QUuid, Posto> tenuti;
        QWidget* contenuto = scorrimento->widget();
        for (const QUuid& id : ordine) {
            // take gives an empty Posto for an unknown id and removes a known one from posti, so
            // what is left there after the loop has gone from the list. From A, B, C to B, D: B
            // keeps its place and card, D gets a new place, A and C are deleted with their cards
            // as children.
            Posto posto = posti.take(id);
            if (!posto.posto) {
                posto.posto = new QWidget(contenuto);
                posto.posto->setObjectName(QStringLiteral("postoModulo"));
                auto* colonnaPosto = new QVBoxLayout(posto.posto);
                colonnaPosto->setContentsMargins(0, 0, 0, 0);
                // About a card's height, until the card is built.
                posto.posto->setMinimumHeight(altezzaStimata);
            }
            tenuti.insert(id, posto);
        }
        for (const Posto& andato : std::as_const(posti))
            delete andato.posto;
        posti = std::move(tenuti);
        // The places after the notice, in the query's order, then the stretch.
        for (const QUuid& id : ordine)
            colonnaModuli->removeWidget(posti.value(id).posto);
        // Index 0 is the notice: with B and D in the list, B goes to 1, D to 2 and the stretch
        // ends at 3.
        int indice = 1;
        for (const QUuid& id : ordine) {
            colonnaModuli->insertWidget(indice++, posti.value(id).posto);
            posti.value(id).posto->show();
        }
        ordineMostrato = std::move(ordine);
        richiediCostruzione();
    }
    // Places still without a card are passed over, since a card draws itself from the model when
    // it is built.
    for (const Posto& posto : std::as_const(posti))
        if (posto.modulo)
            posto.modulo->ridisegna();
}

// Queues one pass of building, however many scrolls and resizes ask for it before it runs.
void DaSmistare::richiediCostruzione()
{
    if (std::exchange(costruzioneAttesa, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, because costruisciVicini may ask for a further pass.
            costruzioneAttesa = false;
            costruisciVicini();
        },
        Qt::QueuedConnection);
}

// Builds the cards of the places within one screen of the visible part.
void DaSmistare::costruisciVicini()
{
    QWidget* vista = scorrimento->viewport();
    QWidget* contenuto = scorrimento->widget();
    // Places have their geometry in the content's coordinates, so the visible part is brought
    // there too. Scrolled by 1000 with a viewport 600 high, it spans 1000 to 1600 and the near
    // zone 400 to 2200: a place from 300 to 430 gets its card, one starting at 2300 waits.
    const QRect visibile(contenuto->mapFrom(vista, QPoint(0, 0)), vista->size());
    const QRect vicino = visibile.adjusted(0, -visibile.height(), 0, visibile.height());
    bool costruiti = false;
    for (const QUuid& id : ordineMostrato) {
        Posto& posto = posti[id];
        // A card once built stays when it is scrolled away; it goes only with its place.
        if (posto.modulo || !posto.posto->geometry().intersects(vicino))
            continue;
        posto.modulo = new ModuloSmista(*modello_, id, *sceglibili, posto.posto);
        posto.posto->layout()->addWidget(posto.modulo);
        // The estimate is lifted, so that the card's own height decides from here on.
        posto.posto->setMinimumHeight(0);
        posto.modulo->show();
        costruiti = true;
    }
    // Built cards may be shorter than the estimate: more places may now come near.
    if (costruiti)
        richiediCostruzione();
}

bool DaSmistare::eventFilter(QObject* oggetto, QEvent* evento)
{
    // A taller viewport brings places near without any scroll. The event is only watched and still
    // goes on to the base class.
    if (oggetto == scorrimento->viewport() && evento->type() == QEvent::Resize)
        richiediCostruzione();
    return QWidget::eventFilter(oggetto, evento);
}
