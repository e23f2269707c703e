/*
 * Draws the card of one item and turns its buttons and fields into calls on that item's model. The
 * card keeps the item's id and looks the model up in the page at each use. Actions go through
 * agisci, which calls the model and then ridisegna; this compares a snapshot with the last one
 * drawn and, on a difference, fills the widgets and lets disegnaRighe match the row widgets to the
 * model's rows by id. Removing the item without tasks waits for the answer to a question.
 */
#include "Zelbrani/Viste/DaSmistare/ModuloSmista.h"

#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Accessibili.h"
#include "Zelbrani/Viste/CatenaTab.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"
#include "Zelbrani/Viste/DaSmistare/CampiRiga.h"
#include "Zelbrani/Viste/DaSmistare/ElencoSceglibili.h"
#include "Zelbrani/Viste/DaSmistare/EtichettaSimbolo.h"
#include "Zelbrani/Viste/DaSmistare/RuotaAttesa.h"
#include "Zelbrani/Viste/Domande.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

ModuloSmista::ModuloSmista(ModelloDaSmistare& pagina, const QUuid& voce, ElencoSceglibili& sceglibili,
                           QWidget* genitore)
    : QFrame(genitore)
    , pagina_(pagina)
    , voce_(voce)
    , sceglibili_(sceglibili)
{
    setObjectName(QStringLiteral("moduloSmista"));
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(14, 14, 14, 14);
    colonna->setSpacing(10);

    auto* capo = new QVBoxLayout;
    capo->setSpacing(2);
    testo = TestoSemplice::etichetta(QString(), this);
    testo->setObjectName(QStringLiteral("testoVoce"));
    testo->setFont(Tipografia::font(StileTesto::titolo3));
    testo->setWordWrap(true);
    testo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    capo->addWidget(testo);
    arrivo = TestoSemplice::etichetta(QString(), this);
    arrivo->setObjectName(QStringLiteral("arrivoVoce"));
    arrivo->setFont(Tipografia::font(StileTesto::didascalia));
    tingi(*arrivo, RuoloColore::secondario);
    capo->addWidget(arrivo);
    scadenza = new EtichettaSimbolo(QStringLiteral("calendar"), StileTesto::didascalia, RuoloColore::secondario, this);
    scadenza->setObjectName(QStringLiteral("scadenzaVoce"));
    capo->addWidget(scadenza);
    colonna->addLayout(capo);

    // The state line holds the parts of every state at once; disegnaStato shows those that belong
    // to the current one.
    stato = new QWidget(this);
    stato->setObjectName(QStringLiteral("statoVoce"));
    auto* filaStato = new QHBoxLayout(stato);
    filaStato->setContentsMargins(0, 0, 0, 0);
    filaStato->setSpacing(8);
    ruota = new RuotaAttesa(stato);
    filaStato->addWidget(ruota);
    statoTesto = new EtichettaSimbolo(QString(), StileTesto::richiamo, RuoloColore::secondario, stato);
    filaStato->addWidget(statoTesto, 1);
    riprova = new QPushButton(Testi::testo("Riprova"), stato);
    riprova->setObjectName(QStringLiteral("riprova"));
    filaStato->addWidget(riprova);
    usaProposta = new QPushButton(Testi::testo("Usa la proposta"), stato);
    usaProposta->setObjectName(QStringLiteral("usaProposta"));
    usaProposta->setToolTip(Testi::testo("Sostituisce le righe qui sotto con quelle proposte dall'AI"));
    filaStato->addWidget(usaProposta);
    colonna->addWidget(stato);

    problema = new EtichettaSimbolo(QStringLiteral("exclamationmark.triangle"), StileTesto::richiamo,
                                    RuoloColore::rosso, this);
    problema->setObjectName(QStringLiteral("problemaVoce"));
    colonna->addWidget(problema);

    righe = new QWidget(this);
    auto* colonnaRighe = new QVBoxLayout(righe);
    colonnaRighe->setContentsMargins(0, 0, 0, 0);
    colonnaRighe->setSpacing(8);
    colonna->addWidget(righe);

    auto* piede = new QHBoxLayout;
    unAltra = new QPushButton(Testi::testo("＋ Un'altra riga"), this);
    unAltra->setObjectName(QStringLiteral("unAltraRiga"));
    unAltra->setAccessibleName(Accessibili::senzaSimboli(unAltra->text()));
    unAltra->setFlat(true);
    piede->addWidget(unAltra);
    piede->addStretch(1);
    togliSenzaTask = new QPushButton(Testi::testo("Togli senza task…"), this);
    togliSenzaTask->setObjectName(QStringLiteral("togliSenzaTask"));
    togliSenzaTask->setFlat(true);
    piede->addWidget(togliSenzaTask);
    aggiungi = new QPushButton(this);
    aggiungi->setObjectName(QStringLiteral("aggiungiVoce"));
    aggiungi->setDefault(true);
    aggiungi->setAutoDefault(false);
    piede->addWidget(aggiungi);
    colonna->addLayout(piede);

    // In a dialog an auto-default button becomes the default while it has the focus; with this
    // off, none of them takes that role from aggiungi.
    for (auto* pulsante : {riprova, usaProposta, unAltra, togliSenzaTask, aggiungi})
        pulsante->setAutoDefault(false);
    // A pointer to a member function of the model fits agisci's parameter, so a plain action needs
    // no lambda around it.
    connect(riprova, &QPushButton::clicked, this, [this] { agisci(&ModelloModuloSmista::riprova); });
    connect(usaProposta, &QPushButton::clicked, this, [this] { agisci(&ModelloModuloSmista::usaProposta); });
    connect(unAltra, &QPushButton::clicked, this, [this] { agisci(&ModelloModuloSmista::aggiungiRiga); });
    connect(aggiungi, &QPushButton::clicked, this, [this] { agisci(&ModelloModuloSmista::aggiungi); });
    connect(togliSenzaTask, &QPushButton::clicked, this, &ModuloSmista::chiediTogli);
    // The button aggiungi has no text and the card no rows until this first drawing.
    ridisegna();
}

// Null when the page has no model for the item; each use has to test for it.
ModelloModuloSmista* ModuloSmista::modello() const
{
    return pagina_.modulo(voce_);
}

// Runs one action on the model and redraws. If the action leads to the card being deleted, the
// guarded pointer turns null and the redraw is skipped. Without a model the action is left out,
// but ridisegna still runs and hides the card.
void ModuloSmista::agisci(const std::function<void(ModelloModuloSmista&)>& azione)
{
    QPointer<ModuloSmista> debole(this);
    if (auto* m = modello())
        azione(*m);
    if (debole)
        ridisegna();
}

void ModuloSmista::ridisegna()
{
    const ModelloModuloSmista* m = modello();
    // The card only hides: deleting it is up to the page, which owns the place it sits in.
    if (!m || !m->viva()) {
        setVisible(false);
        return;
    }
    // The page's time is part of the snapshot, because the rows draw their deadlines from it: a
    // new minute redraws the card even when nothing else changed.
    Aspetto nuovo{m->testo(),    m->arrivo(), m->scadenzaPromemoria(), m->statoLinea(),
                  m->problema(), m->righe(),  pagina_.adesso()};
    if (aspetto == nuovo)
        return;
    testo->setText(nuovo.testo);
    arrivo->setText(nuovo.arrivo);
    scadenza->setVisible(nuovo.scadenza.has_value());
    scadenza->imposta(nuovo.scadenza.value_or(QString()));
    disegnaStato(nuovo.stato);
    problema->setVisible(nuovo.problema.has_value());
    problema->imposta(nuovo.problema.value_or(QString()));
    disegnaRighe(*m);
    aggiungi->setText(TestoSemplice::perPulsante(m->testoAggiungi()));
    aggiungi->setEnabled(m->pronte());
    aggiungi->setToolTip(m->aiutoAggiungi());
    // Moved last, since the steps above still read from nuovo.
    aspetto = std::move(nuovo);
}

void ModuloSmista::disegnaStato(const StatoModulo& linea)
{
    using T = StatoModulo::Tipo;
    // With errore the line shows the warning symbol and riprova, with offerta the sparkles and
    // usaProposta, with proposta the sparkles alone. inCorso shows the wheel and no symbol, and
    // niente hides the whole line.
    stato->setVisible(linea.tipo != T::niente);
    ruota->setVisible(linea.tipo == T::inCorso);
    riprova->setVisible(linea.tipo == T::errore);
    usaProposta->setVisible(linea.tipo == T::offerta);
    const bool conSimbolo = linea.tipo == T::errore || linea.tipo == T::proposta || linea.tipo == T::offerta;
    statoTesto->impostaSimbolo(
        conSimbolo ? QString::fromLatin1(linea.tipo == T::errore ? "exclamationmark.triangle" : "sparkles") : QString(),
        RuoloColore::secondario);
    statoTesto->imposta(linea.testo);
}

void ModuloSmista::disegnaRighe(const ModelloModuloSmista& m)
{
    std::vector<QUuid> ordine;
    for (const auto& riga : m.righe())
        ordine.push_back(riga.id);
    // The row widgets are rearranged only when the ids or their order change, so an edit inside a
    // row leaves its fields in place.
    if (ordine != ordineMostrato) {
        QHash<QUuid, RigaMostrata> tenute;
        for (const auto& riga : m.righe()) {
            // A known row is taken out of righeMostrate with its widgets, a new one comes back
            // empty and is built. From rows a, b to b, c: b is kept, c is made, and a, left behind
            // in the hash, is deleted below with its fields and button.
            RigaMostrata mostrata = righeMostrate.take(riga.id);
            if (!mostrata.fila) {
                mostrata.fila = new QWidget(righe);
                auto* fila = new QHBoxLayout(mostrata.fila);
                fila->setContentsMargins(0, 0, 0, 0);
                fila->setSpacing(8);
                mostrata.campi = new CampiRiga(sceglibili_, mostrata.fila);
                fila->addWidget(mostrata.campi, 1);
                mostrata.togli = new QToolButton(mostrata.fila);
                mostrata.togli->setObjectName(QStringLiteral("togliRiga"));
                mostrata.togli->setAutoRaise(true);
                mostrata.togli->setIcon(Icone::icona(QStringLiteral("minus.circle"), RuoloColore::secondario, 16));
                mostrata.togli->setToolTip(Testi::testo("Togli questa riga"));
                mostrata.togli->setAccessibleName(Testi::testo("Togli la riga"));
                fila->addWidget(mostrata.togli);
                // The closure keeps a copy of the id, as the model's row may be gone by the time
                // of the click. An edit needs none, since the changed row carries its own.
                const QUuid id = riga.id;
                connect(mostrata.togli, &QToolButton::clicked, this,
                        [this, id] { agisci([&](ModelloModuloSmista& modulo) { modulo.togliRiga(id); }); });
                connect(mostrata.campi, &CampiRiga::cambiata, this, [this](const RigaSmistamento& cambiata) {
                    agisci([&](ModelloModuloSmista& modulo) { modulo.impostaRiga(cambiata); });
                });
            }
            // Each row in turn is taken out and added at the end, so after the loop the layout
            // follows the model's order whatever it was before.
            righe->layout()->removeWidget(mostrata.fila);
            righe->layout()->addWidget(mostrata.fila);
            tenute.insert(riga.id, mostrata);
        }
        for (const auto& vecchia : std::as_const(righeMostrate))
            delete vecchia.fila;
        // Both the hash and the order must be renewed before ordinaTab, which walks one to look up
        // the other.
        righeMostrate = std::move(tenute);
        ordineMostrato = ordine;
        ordinaTab();
    }
    // Runs even when the order is the same: contents, time and the permission to remove a row may
    // have changed. mostra skips a row that is already shown as it is.
    for (const auto& riga : m.righe()) {
        const RigaMostrata& mostrata = righeMostrate.value(riga.id);
        mostrata.campi->mostra(riga, pagina_.adesso());
        mostrata.togli->setEnabled(m.togliRigaAttivo());
    }
}

// Rows are made after the card's buttons, and a new one would join the window's Tab chain
// at its end: the chain is laid again as the card reads, rows then buttons.
void ModuloSmista::ordinaTab()
{
    std::vector<QWidget*> catena{usaProposta};
    for (const QUuid& id : ordineMostrato) {
        // The stops of each row are appended in the order shown, ahead of the card's closing
        // buttons.
        const std::vector<QWidget*> riga = CatenaTab::fermate(*righeMostrate.value(id).fila);
        catena.insert(catena.end(), riga.begin(), riga.end());
    }
    catena.insert(catena.end(), {unAltra, togliSenzaTask, aggiungi});
    CatenaTab::lega(catena);
}

void ModuloSmista::chiediTogli()
{
    // While domanda points to a box, another press opens no second one.
    if (domanda)
        return;
    // The model is told before the box appears, and hears togli or lasciaTogli when the box
    // closes, if it is still there.
    agisci(&ModelloModuloSmista::chiediTogli);
    domanda = Domande::nuova(window(), "confermaTogli");
    domanda->setText(Testi::testo("Togliere la voce senza aggiungere task?"));
    domanda->setInformativeText(Testi::testo("La voce sparisce da «Da smistare»."));
    TestoSemplice::semplice(*domanda);
    auto* togli = domanda->addButton(Testi::testo("Togli"), QMessageBox::DestructiveRole);
    togli->setObjectName(QStringLiteral("togli"));
    QPushButton* annulla = domanda->addButton(QMessageBox::Cancel);
    annulla->setText(Testi::testoDi(Testi::dialoghi, "Annulla"));
    Domande::conDistruttivo(*domanda, *togli, *annulla);
    // The answer comes later, when the card or the whole page may be gone. The closure therefore
    // holds guarded pointers and a copy of the id, and looks the model up again.
    QPointer<ModuloSmista> debole(this);
    QPointer<ModelloDaSmistare> pagina(&pagina_);
    const QUuid id = voce_;
    // The box is also the connection's context, so the closure ends with it and its plain pointers
    // to the box and the button are valid whenever it runs.
    connect(domanda, &QMessageBox::finished, domanda, [box = domanda.data(), togli, debole, pagina, id] {
        ModelloModuloSmista* m = pagina ? pagina->modulo(id) : nullptr;
        if (!m)
            return;
        // Only the button togli removes the item; Cancel and closing the box in another way both
        // leave it.
        if (box->clickedButton() == togli)
            m->togli();
        else
            m->lasciaTogli();
        // Checked after the model's call, which may have led to the card being deleted.
        if (debole)
            debole->ridisegna();
    });
    // open returns at once, so the work goes on in the finished handler above.
    domanda->open();
}

void ModuloSmista::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    // Fill and border use the same path, moved in by half a pixel so that the one pixel line is
    // not cut at the card's edge.
    forma.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    pittore.fillPath(forma, Tema::colore(RuoloColore::sfondoControllo));
    pittore.setPen(QPen(Tema::colore(RuoloColore::separatore), 1));
    pittore.drawPath(forma);
}
