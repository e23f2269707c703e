/*
 * Shows the tasks of a project as a scrolled list in which just the rows near the view exist as
 * widgets. A refresh builds a new model, lists headings and rows as entries in `voci`, keeps the
 * row widgets whose signature has not changed and gives the column a height for each entry,
 * measured or estimated. Scrolling and resizing then make the missing rows, put real heights in
 * place of estimates and drop distant rows. An entry's index in `voci` is also its index in the
 * column, so the two must be filled together. Selection and the fold of the done section live in
 * the page's model, and reordering goes to the store.
 */
#include "Zelbrani/Viste/DettaglioProgetto/ElencoCompiti.h"
#include "Zelbrani/Stile/ColoriSeguiti.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"

#include "Zelbrani/ModelliVista/ModelloDettaglioProgetto.h"
#include "Zelbrani/ModelliVista/ModelloRigaAttesa.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/CatenaTab.h"
#include "Zelbrani/Viste/DettaglioProgetto/ColonnaElenco.h"
#include "Zelbrani/Viste/DettaglioProgetto/RigaElenco.h"
#include "Zelbrani/Viste/MenuVista.h"
#include "Zelbrani/Viste/RigaAttesa/RigaAttesa.h"
#include "Zelbrani/Viste/RigaCompito/ModificatoreMail.h"
#include "Zelbrani/Viste/RigaCompito/RigaCompito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolButton>

using viste::RigaElenco;

namespace {

// A row may be the one whose menu or click saved: it goes once control is back in the loop.
void togli(QWidget* widget)
{
    // Hidden now, because the deletion waits for the event loop and the widget would stay on
    // screen until then.
    widget->hide();
    widget->deleteLater();
}

// The list is read as a list of task rows, named as the menu of tasks is.
class ElencoAccessibile final : public QAccessibleWidget {
public:
    explicit ElencoAccessibile(QWidget* elenco) : QAccessibleWidget(elenco, QAccessible::List) { }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? Testi::testo("Task") : QAccessibleWidget::text(t);
    }
};

// Qt offers a factory the class names up an object's inheritance. Null means "not mine" and lets
// Qt go on to other factories and its own widget interfaces.
QAccessibleInterface* fabbrica(const QString& classe, QObject* oggetto)
{
    if (classe == QLatin1String("ElencoCompiti") && oggetto && oggetto->isWidgetType())
        return new ElencoAccessibile(static_cast<QWidget*>(oggetto));
    return nullptr;
}

QFont fontIntestazione()
{
    return Tipografia::font(StileTesto::didascalia, QFont::DemiBold);
}

} // namespace

ElencoCompiti::ElencoCompiti(Dati& dati, Navigazione& navigazione, ModelloDettaglioProgetto& pagina, QWidget* genitore)
    : QScrollArea(genitore)
    , dati_(dati)
    , navigazione_(navigazione)
    , pagina_(pagina)
{
    setObjectName("elencoCompiti");
    setFrameShape(QFrame::NoFrame);
    // The scroll area must not size the content itself: adatta() does it, from the heights the
    // column knows.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // A static initialiser runs once, so the factory is installed a single time however many lists
    // are made.
    static const bool accessibile = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    Q_UNUSED(accessibile);
    contenuto = new ColonnaElenco(this);
    setWidget(contenuto);
    vuoto = TestoSemplice::etichetta(QString(), contenuto);
    vuoto->setObjectName("elencoVuoto");
    vuoto->setWordWrap(true);
    vuoto->setContentsMargins(8, 8, 8, 8);
    tingi(*vuoto, RuoloColore::secondario);
    vuoto->hide();
    // A child of the content and not of the viewport, so it shares the rows' coordinates and
    // scrolls with them.
    segno = new QWidget(contenuto);
    segno->setObjectName("segnoTrascinamento");
    segno->setAutoFillBackground(true);
    coloraSeguendoTema(*segno, [](QPalette& p) { p.setColor(QPalette::Window, Tema::colore(RuoloColore::accento)); });
    segno->hide();
    connect(&pagina, &ModelloDettaglioProgetto::selezioneCambiata, this, &ElencoCompiti::seguiSelezione);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ElencoCompiti::riempi);
}

ElencoCompiti::~ElencoCompiti() = default;

void ElencoCompiti::aggiorna(const Progetto& progetto, const QDateTime& adesso)
{
    const PreferenzeVista& preferenze = *dati_.vista;
    // Read before anything is rebuilt, since it is worked out from the old entries and the old
    // layout.
    const Ancora prima = ancora();
    // Entries point into the model by section and place, so replacing it makes the old ones
    // meaningless until `voci` is filled again below.
    modello_ = std::make_unique<ModelloElencoCompiti>(LetturaElenco::di(progetto), adesso,
                                                      preferenze.raggruppamento(progetto.id));
    // Set before the rows are listed, because firmaDi() reads it to decide which widgets can stay.
    aspetto = {preferenze.colori(progetto.id) ? std::optional<ModoColore>(preferenze.modoColore()) : std::nullopt,
               preferenze.note(progetto.id), preferenze.strumentiFotoVideo(), preferenze.sollecitoPagamenti(),
               modello_->calendario().inizioGiorno(adesso)};

    // A heading has no id to be found by after the refresh, so the view is anchored again just
    // when a row stood at the top.
    const std::optional<QUuid> vecchiaCima =
        prima.indice < voci.size() && !voci[prima.indice].fisso ? std::optional(voci[prima.indice].id) : std::nullopt;
    // Widgets are taken out of the old tables as they are reused. What is left in them at the end
    // belongs to nothing shown and is removed.
    QHash<QUuid, RigaElenco*> vecchie = std::move(righe);
    righe.clear();
    QHash<QString, QWidget*> testeVecchie = std::move(intestazioni);
    intestazioni.clear();
    voci.clear();
    mostrate.clear();
    vociMostrate.clear();
    std::vector<QWidget*> widget;
    std::vector<int> altezze;
    const auto testa = [&](const QString& chiave, const std::function<QWidget*()>& crea) {
        QWidget* w = testeVecchie.take(chiave);
        if (!w)
            w = crea();
        intestazioni.insert(chiave, w);
        voci.push_back(Voce{w, {}, {}, 0, 0, false});
        widget.push_back(w);
        altezze.push_back(0);
    };
    // Adds a row's entry and reuses its old widget if the signature still matches. Otherwise the
    // place is left without a widget, and riempi() makes one if it comes near the view.
    const auto riga = [&](RigaElenco::Tipo tipo, const QUuid& id, std::size_t sezione, qsizetype posto,
                          bool riordinabile) {
        const Voce voce{nullptr, tipo, id, sezione, posto, riordinabile};
        RigaElenco* tenuta = vecchie.isEmpty() ? nullptr : vecchie.take(id);
        if (tenuta && tenuta->firma() != firmaDi(voce)) {
            togli(tenuta);
            tenuta = nullptr;
        }
        if (tenuta) {
            // The content is the same but the place may not be: a task added above shifts the
            // index, and dropping distant rows and dragging both rely on these fields.
            tenuta->indice = voci.size();
            tenuta->sezione = sezione;
            tenuta->posto = posto;
            tenuta->riordinabile = riordinabile;
            righe.insert(id, tenuta);
        }
        mostrate.push_back(id);
        // Parallel to `mostrate`: it gives the entry index of the row just listed. With one
        // heading and two rows under it, the entries are 0, 1 and 2 and this holds 1 and 2. It
        // must be read before the entry is pushed.
        vociMostrate.push_back(voci.size());
        voci.push_back(voce);
        widget.push_back(tenuta);
        // The height last measured for this task, or else the estimate for its kind.
        altezze.push_back(misure.value(id, stima(tipo)));
    };

    if (const auto niente = modello_->vuoto()) {
        vuoto->setText(*niente);
        voci.push_back(Voce{vuoto, {}, {}, 0, 0, false});
        widget.push_back(vuoto);
        altezze.push_back(0);
    }
    const auto& sezioni = modello_->sezioni();
    for (std::size_t s = 0; s < sezioni.size(); ++s) {
        const SezioneElenco& sezione = sezioni[s];
        if (sezione.tipo == SezioneElenco::Tipo::fatti) {
            testa(QStringLiteral("fatti"), [&] { return interruttoreFatti(qint64(sezione.fatti.size())); });
            // A reused heading still carries the count and arrow of the last refresh, so both are
            // written again.
            fatti->setText(sezione.intestazione.testo);
            fatti->setArrowType(pagina_.mostraFatti() ? Qt::DownArrow : Qt::RightArrow);
            // Folded, the done tasks get no entries at all, so the arrow keys skip them, and
            // widgets left from before are removed with the other leftovers.
            if (!pagina_.mostraFatti())
                continue;
            for (qsizetype i = 0; i < qsizetype(sezione.fatti.size()); ++i)
                riga(RigaElenco::Tipo::fatto, sezione.fatti[std::size_t(i)].id, s, i, false);
            continue;
        }
        const Intestazione& t = sezione.intestazione;
        // The key joins text and colour, so a heading that keeps its words but changes colour is
        // made anew.
        testa(t.testo + u'|' + QString::number(int(t.colore)), [&] { return intestazione(t); });
        const auto tipo =
            sezione.tipo == SezioneElenco::Tipo::attesa ? RigaElenco::Tipo::attesa : RigaElenco::Tipo::aperto;
        for (qsizetype i = 0; i < qsizetype(sezione.compiti.size()); ++i)
            riga(tipo, sezione.compiti[std::size_t(i)].id, s, i, sezione.riordinabile);
    }
    for (RigaElenco* r : std::as_const(vecchie))
        togli(r);
    for (QWidget* w : std::as_const(testeVecchie)) {
        // The toggle lives inside its heading widget and goes with it. isAncestorOf tells whether
        // `fatti` is the old button or one made during this refresh.
        if (fatti && w->isAncestorOf(fatti))
            fatti = nullptr;
        togli(w);
    }
    vuoto->setVisible(modello_->vuoto().has_value());
    contenuto->imposta(std::move(widget), std::move(altezze));
    // The content needs its new height before the view is anchored, or the scroll bar would clamp
    // the value to the old range.
    adatta();
    // The row that stood at the top stays there, wherever the rows above it went.
    if (const auto indice = vecchiaCima ? indiceDi(*vecchiaCima) : std::nullopt)
        riancora({*indice, prima.scarto});
    // Called directly, because the scroll bar sends no signal when its value has not changed,
    // while the rows may have.
    riempi();
    seguiSelezione();
}

// What a row's look depends on, compared to decide whether its widget can be kept. Waiting and
// done rows get neutral values for settings they do not use, so changing those does not rebuild
// them. Must not be asked of a heading, whose section and place mean nothing.
RigaElenco::Firma ElencoCompiti::firmaDi(const Voce& voce) const
{
    const SezioneElenco& sezione = modello_->sezioni()[voce.sezione];
    if (voce.tipo == RigaElenco::Tipo::fatto)
        return {
            RigaElenco::Tipo::fatto, {}, sezione.fatti[std::size_t(voce.posto)], {}, {}, false, 0, aspetto.oggi, false};
    const CompitoVista& vista = sezione.compiti[std::size_t(voce.posto)];
    const bool attesa = voce.tipo == RigaElenco::Tipo::attesa;
    // The current moment is not in the signature, just its day and whether the deadline has
    // passed. With a deadline at 15:00, refreshes at 14:58 and 14:59 keep the row, and one at
    // 15:01 rebuilds it.
    return {voce.tipo,
            vista,
            {},
            attesa ? std::nullopt : aspetto.modo,
            attesa ? ModoNote::niente : aspetto.note,
            aspetto.strumenti,
            attesa ? aspetto.sollecito : 0,
            aspetto.oggi,
            vista.scadenza && *vista.scadenza < modello_->adesso()};
}

// One height per kind of row, the last that riempi() measured, so the guess for unseen rows
// improves as rows are made.
int ElencoCompiti::stima(RigaElenco::Tipo tipo) const
{
    return stime[int(tipo)];
}

// Makes the widget of a row entry and records it in `righe`, but does not place it: the caller
// must hand it to the column under the same index.
RigaElenco* ElencoCompiti::crea(std::size_t indice)
{
    const Voce& voce = voci[indice];
    const RigaElenco::Firma firma = firmaDi(voce);
    RigaElenco* riga = nullptr;
    if (voce.tipo == RigaElenco::Tipo::fatto)
        riga = rigaFatta(firma.fatto, firma);
    else if (voce.tipo == RigaElenco::Tipo::attesa)
        riga = rigaAttesa(firma.vista, firma);
    else
        riga = rigaAperta(firma.vista, firma);
    riga->indice = indice;
    riga->sezione = voce.sezione;
    riga->posto = voce.posto;
    riga->riordinabile = voce.riordinabile;
    // A row made while scrolling was not there when the selection last changed, so it takes its
    // state here.
    riga->impostaScelta(pagina_.selezione() == voce.id);
    righe.insert(voce.id, riga);
    return riga;
}

// The entry at the top of the view and how many pixels of it are scrolled past. With the bar at
// 130 and that entry starting at 100, the offset is 30.
ElencoCompiti::Ancora ElencoCompiti::ancora() const
{
    if (voci.empty())
        return {};
    const int cima = verticalScrollBar()->value();
    const std::size_t indice = contenuto->tra(cima, cima + 1).first;
    return {indice, cima - contenuto->posto(indice).top()};
}

// The reverse of ancora(): if the entry that started at 100 now starts at 160, an offset of 30
// puts the bar at 190.
void ElencoCompiti::riancora(const Ancora& dove)
{
    if (dove.indice < voci.size())
        verticalScrollBar()->setValue(contenuto->posto(dove.indice).top() + dove.scarto);
}

void ElencoCompiti::riempi()
{
    // Resizing the content and moving the scroll bar below can signal back into this method, and
    // the flag makes those inner calls return at once.
    if (riempiendo || !modello_ || voci.empty())
        return;
    const QScopedValueRollback guardia(riempiendo, true);
    const int schermo = std::max(viewport()->height(), 1);
    // Row heights were measured at the old width, so a new width empties the store of measures.
    if (contenuto->width() != larghezzaMisure) {
        larghezzaMisure = contenuto->width();
        misure.clear();
    }
    // Rows made in the margin above may be taller or shorter than thought: the view keeps its
    // top row in place. A second turn makes what moved into view.
    for (int giro = 0; giro < 3; ++giro) {
        const Ancora dove = ancora();
        const int cima = verticalScrollBar()->value();
        // One screen above and one below the view are made too. With the top at 1000 and a
        // viewport of 600, that is from 400 to 2200.
        const auto [da, a] = contenuto->tra(cima - schermo, cima + 2 * schermo);
        bool cambiate = false;
        for (std::size_t i = da; i < a; ++i) {
            if (voci[i].fisso || contenuto->widget(i))
                continue;
            RigaElenco* r = crea(i);
            // metti() stands first on purpose: after the first change, `cambiate ||` in front
            // would skip the call and leave the row unplaced.
            cambiate = contenuto->metti(i, r) || cambiate;
            const int h = contenuto->altezza(i);
            misure.insert(voci[i].id, h);
            stime[int(voci[i].tipo)] = h;
        }
        // No change reported means the anchor still holds, so one layout pass for the new rows
        // ends the loop.
        if (!cambiate) {
            contenuto->disponi();
            break;
        }
        // The order matters: lay out with the real heights, resize the content to match, then
        // scroll to where the top row now stands.
        contenuto->disponi();
        adatta();
        riancora(dove);
    }
    const int cima = verticalScrollBar()->value();
    // The band kept is a screen wider on each side than the band made, so small scrolls back and
    // forth do not keep destroying and remaking the same rows. With the top at 1000 and a viewport
    // of 600, rows are kept from -200 to 2800.
    lasciaLontane(cima - 2 * schermo, cima + 3 * schermo);
    ordinaTab();
}

// Rows are made as the view scrolls, and would join Tab's chain at its end: Tab goes from
// the list through its rows top to bottom, then on to what follows the list.
void ElencoCompiti::ordinaTab()
{
    std::vector<QWidget*> catena{this};
    for (std::size_t i = 0; i < voci.size(); ++i)
        if (QWidget* w = contenuto->widget(i)) {
            const std::vector<QWidget*> fermate = CatenaTab::fermate(*w);
            catena.insert(catena.end(), fermate.begin(), fermate.end());
        }
    CatenaTab::lega(catena);
}

// A row far from the view goes; its height stays for its place.
void ElencoCompiti::lasciaLontane(int da, int a)
{
    const auto [primo, dopo] = contenuto->tra(da, a);
    for (auto it = righe.begin(); it != righe.end();) {
        RigaElenco* r = it.value();
        // The range is half open: the row at `dopo` already counts as far.
        if (r->indice >= primo && r->indice < dopo) {
            ++it;
            continue;
        }
        // The column lets go of the widget before it is deleted, and riempi() takes the empty
        // place as a row to make when it comes near again.
        contenuto->metti(r->indice, nullptr);
        togli(r);
        it = righe.erase(it);
    }
}

// The content as wide as the viewport and as tall as its rows.
void ElencoCompiti::adatta()
{
    const int larghezza = viewport()->width();
    // A short list still fills the view: 200 pixels of rows in a viewport of 600 give a content
    // 600 high.
    contenuto->resize(larghezza, std::max(contenuto->altezzaPer(larghezza), viewport()->height()));
}

bool ElencoCompiti::viewportEvent(QEvent* evento)
{
    const bool fatto = QScrollArea::viewportEvent(evento);
    if (evento->type() == QEvent::Resize) {
        // Fitting comes first, since riempi() compares the content's new width with the one its
        // measures were taken at.
        adatta();
        riempi();
    }
    return fatto;
}

QWidget* ElencoCompiti::intestazione(const Intestazione& testa)
{
    auto* etichetta = TestoSemplice::etichetta(testa.testo, contenuto);
    etichetta->setObjectName("intestazioneSezione");
    etichetta->setFont(fontIntestazione());
    etichetta->setContentsMargins(8, 12, 8, 4);
    tingi(*etichetta, testa.colore);
    etichetta->setProperty("ruolo", int(testa.colore));
    return etichetta;
}

// Makes the heading of the done section and sets `fatti` to the button inside it. The heading is
// what is returned, so the button lives and dies with it.
QWidget* ElencoCompiti::interruttoreFatti(qint64 quanti)
{
    fatti = new QToolButton(contenuto);
    fatti->setObjectName("apriFatti");
    fatti->setAutoRaise(true);
    fatti->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    fatti->setFont(fontIntestazione());
    fatti->setText(ModelloElencoCompiti::etichettaFatti(quanti));
    fatti->setArrowType(pagina_.mostraFatti() ? Qt::DownArrow : Qt::RightArrow);
    tingi(*fatti, RuoloColore::secondario);
    // The click changes the page's model alone; the arrow and the rows follow at the next
    // aggiorna().
    connect(fatti, &QToolButton::clicked, this, [this] { pagina_.impostaMostraFatti(!pagina_.mostraFatti()); });
    auto* riga = new QWidget(contenuto);
    riga->setObjectName("sezioneFatti");
    auto* fila = new QHBoxLayout(riga);
    fila->setContentsMargins(2, 12, 8, 2);
    fila->addWidget(fatti);
    fila->addStretch(1);
    return riga;
}

// What a row's tick reaches: the store while the navigation state holds it, and the toast.
AzioniRiga ElencoCompiti::azioniRiga() const
{
    const QPointer<Navigazione> nav = &navigazione_;
    // The store is looked up at each call and not captured, so a row kept through many refreshes
    // gets the one the navigation state holds at that time, or null once that state is gone.
    return {[nav] { return nav ? nav->archivio.data() : nullptr; },
            [nav](const QUuid& id, const QString& titolo) {
                if (nav)
                    nav->mostraAvvisoSpunta(id, titolo);
            }};
}

RigaElenco* ElencoCompiti::rigaAperta(const CompitoVista& vista, const RigaElenco::Firma& firma)
{
    const AzioniRiga azioni = azioniRiga();
    auto* dentro = new viste::RigaCompito(
        ModelloRigaCompito(DatiRiga{vista, std::nullopt, modello_->adesso(), firma.modoColore, firma.note,
                                    firma.strumentiFotoVideo, firma.strumentiFotoVideo},
                           azioni, modello_->calendario()));
    dentro->layout()->setContentsMargins(8, 5, 8, 5);
    auto* riga = new RigaElenco(vista.id, firma, dentro, *this, contenuto);
    // Mail can be dropped on a task that has a role while the photo and video tools are on. The
    // handler refers to the model inside `dentro`, so it must not run once that widget is gone.
    ModificatoreMail::applica(riga, firma.strumentiFotoVideo && vista.ruolo.has_value(),
                              [&m = dentro->modello()](const QMimeData& dati) { return m.lasciaMail(dati); });
    connect(riga, &RigaElenco::aperta, this, [this, id = vista.id] { apri(id); });
    return riga;
}

RigaElenco* ElencoCompiti::rigaAttesa(const CompitoVista& vista, const RigaElenco::Firma& firma)
{
    const AzioniRiga azioni = azioniRiga();
    // Guards the row's callback against outliving the list.
    const QPointer<ElencoCompiti> io = this;
    auto* dentro = new RigaAttesa(ModelloRigaAttesa(
        DatiRigaAttesa{vista, std::nullopt, modello_->adesso(), firma.strumentiFotoVideo, firma.sollecitoPagamenti},
        {azioni,
         [io](const CompitoVista& v) {
             if (io)
                 io->scegli(v.id);
         }},
        modello_->calendario()));
    dentro->layout()->setContentsMargins(8, 5, 8, 5);
    auto* riga = new RigaElenco(vista.id, firma, dentro, *this, contenuto);
    ModificatoreMail::applica(riga, firma.strumentiFotoVideo && vista.ruolo.has_value(),
                              [&m = dentro->modello()](const QMimeData& dati) { return m.riga().lasciaMail(dati); });
    connect(riga, &RigaElenco::aperta, this, [this, id = vista.id] { apri(id); });
    return riga;
}

RigaElenco* ElencoCompiti::rigaFatta(const CompitoFatto& fatto, const RigaElenco::Firma& firma)
{
    auto* dentro = new QWidget;
    dentro->setObjectName("rigaFatta");
    auto* fila = new QHBoxLayout(dentro);
    fila->setContentsMargins(8, 5, 8, 5);
    fila->setSpacing(9);
    auto* riapri = new QToolButton(dentro);
    riapri->setObjectName("riapri");
    riapri->setAutoRaise(true);
    riapri->setIcon(Icone::icona(QStringLiteral("checkmark.circle.fill"), RuoloColore::secondario, 20));
    riapri->setIconSize({20, 20});
    riapri->setToolTip(ModelloElencoCompiti::segnaDaFare());
    riapri->setAccessibleName(ModelloElencoCompiti::accessibileSegnaDaFare(fatto.titolo));
    const QPointer<Navigazione> nav = &navigazione_;
    const QUuid id = fatto.id;
    // The task is reopened through the navigation state, and this row stays as it is until the
    // list is refreshed.
    connect(riapri, &QToolButton::clicked, this, [nav, id] {
        if (nav)
            nav->riapri(id);
    });
    fila->addWidget(riapri, 0, Qt::AlignVCenter);
    auto* titolo = TestoSemplice::etichetta(fatto.titolo, dentro);
    titolo->setObjectName("titolo");
    QFont barrato = titolo->font();
    barrato.setStrikeOut(true);
    titolo->setFont(barrato);
    tingi(*titolo, RuoloColore::secondario);
    fila->addWidget(titolo, 0, Qt::AlignVCenter);
    fila->addStretch(1);
    // The model may have no day to show for a done task, and then the label is left out.
    if (const auto testo = modello_->giornoFatto(fatto)) {
        auto* giorno = TestoSemplice::etichetta(*testo, dentro);
        giorno->setObjectName("giornoFatto");
        giorno->setFont(Tipografia::font(StileTesto::didascalia));
        tingi(*giorno, RuoloColore::terziario);
        fila->addWidget(giorno, 0, Qt::AlignVCenter);
    }
    return new RigaElenco(fatto.id, firma, dentro, *this, contenuto);
}

std::vector<QUuid> ElencoCompiti::righeMostrate() const
{
    return mostrate;
}

// Null for a task not listed, but also for a listed row whose widget is not made, so null does not
// prove the task is absent.
QWidget* ElencoCompiti::riga(const QUuid& id) const
{
    return righe.value(id);
}

// Finds rows whether or not they have a widget. Done tasks in a folded section are not found.
std::optional<std::size_t> ElencoCompiti::indiceDi(const QUuid& id) const
{
    const auto qui = std::find(mostrate.begin(), mostrate.end(), id);
    if (qui == mostrate.end())
        return std::nullopt;
    return vociMostrate[std::size_t(qui - mostrate.begin())];
}

// The pointer leads into `voci`, so it must not be kept across a refresh.
const ElencoCompiti::Voce* ElencoCompiti::voceDi(const QUuid& id) const
{
    const auto indice = indiceDi(id);
    return indice ? &voci[*indice] : nullptr;
}

// The menu is built from the entry and the model, so it works for a row without a widget too. The
// caller owns it, and gets null for a task not listed.
std::unique_ptr<QMenu> ElencoCompiti::menuPer(const QUuid& id)
{
    const Voce* voce = voceDi(id);
    if (!voce)
        return nullptr;
    if (voce->tipo == RigaElenco::Tipo::fatto) {
        auto menu = std::make_unique<QMenu>();
        menu->setObjectName("menuFatto");
        const QPointer<Navigazione> nav = &navigazione_;
        menu->addAction(ModelloElencoCompiti::segnaDaFare(), menu.get(), [nav, id] {
            if (nav)
                nav->riapri(id);
        });
        return menu;
    }
    const CompitoVista& vista = modello_->sezioni()[voce->sezione].compiti[std::size_t(voce->posto)];
    auto menu = std::make_unique<MenuTask>(id, vista.progettoID, navigazione_);
    menu->addSeparator();
    menu->addMenu(new MenuColore(id, vista.colore, false, dati_, menu.get()));
    return menu;
}

void ElencoCompiti::scegli(const QUuid& id)
{
    // Focus comes before the selection, because seguiSelezione() tells a screen reader about the
    // new row just when the list has focus.
    setFocus(Qt::MouseFocusReason);
    pagina_.impostaSelezione(id);
}

void ElencoCompiti::apri(const QUuid& id)
{
    navigazione_.impostaSchedaAperta(id);
}

void ElencoCompiti::seguiSelezione()
{
    const std::optional<QUuid>& scelta = pagina_.selezione();
    // Just the rows that exist are marked here; the others take their state in crea().
    for (auto it = righe.cbegin(); it != righe.cend(); ++it)
        it.value()->impostaScelta(scelta == it.key());
    if (!scelta)
        return;
    // Scrolling there can make the row's widget, so it is looked up afterwards.
    mostra(*scelta);
    // A reader follows the selection as the keyboard's place, as in any list.
    if (RigaElenco* r = righe.value(*scelta); r && hasFocus()) {
        QAccessibleEvent fuoco(r, QAccessible::Focus);
        QAccessible::updateAccessibility(&fuoco);
    }
}

// Scrolls to a row, made or not; then to its widget, as tall as it really is.
void ElencoCompiti::mostra(const QUuid& id)
{
    const auto indice = indiceDi(id);
    if (!indice)
        return;
    const QRect dove = contenuto->posto(*indice);
    // The margin is half the row's height plus one around its centre, which covers the whole row.
    // A row from 100 to 129 has its centre at 114 and a margin of 16, so 98 to 130 comes into
    // view.
    ensureVisible(dove.center().x(), dove.center().y(), 0, dove.height() / 2 + 1);
    // The place may have been estimated, and the view may not have moved at all. Filling now makes
    // the widget, so the last step can use its real size.
    riempi();
    if (RigaElenco* r = righe.value(id))
        ensureWidgetVisible(r, 0, 0);
}

// The place in the row's own section where a drop at `y` would insert: one past the last row whose
// centre lies above it. With centres at 15, 45 and 75, a `y` of 50 gives 2, and the result runs
// from 0 to the number of rows. The dragged row still counts.
qsizetype ElencoCompiti::destinazione(const RigaElenco& riga, int y) const
{
    qsizetype dove = 0;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const Voce& altra = voci[i];
        if (!altra.fisso && altra.sezione == riga.sezione && contenuto->posto(i).center().y() < y)
            dove = std::max(dove, altra.posto + 1);
    }
    return dove;
}

void ElencoCompiti::trascina(RigaElenco& riga, const QPoint& dove)
{
    if (!riga.riordinabile || !modello_)
        return;
    const qsizetype meta = destinazione(riga, dove.y());
    int y = 0;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        const Voce& altra = voci[i];
        if (altra.fisso || altra.sezione != riga.sezione)
            continue;
        // The line goes on the top edge of the row at the target place. Past the last row there is
        // none, so the bottom of the row before it serves: with rows of 30 pixels starting at 40,
        // 70 and 100, target 3 gives 130.
        if (altra.posto == meta)
            y = contenuto->posto(i).top();
        else if (altra.posto == meta - 1 && y == 0)
            y = contenuto->posto(i).bottom() + 1;
    }
    segno->setGeometry(riga.geometry().left(), y - 1, riga.geometry().width(), 2);
    // A row made after the marker would be stacked above it and hide it.
    segno->raise();
    segno->show();
}

void ElencoCompiti::lascia(RigaElenco& riga, const QPoint& dove)
{
    // Hidden before the checks, so the marker goes even when the drop changes nothing.
    segno->hide();
    if (!riga.riordinabile || !modello_ || riga.sezione >= modello_->sezioni().size())
        return;
    const SezioneElenco& sezione = modello_->sezioni()[riga.sezione];
    const qsizetype meta = destinazione(riga, dove.y());
    // Places are counted with the dragged row still in the list, so two of them leave it where it
    // is: row 1 stays put for both 1 and 2.
    if (meta == riga.posto || meta == riga.posto + 1)
        return;
    const std::vector<QUuid> nuovo = ModelloElencoCompiti::ordineDopo(sezione, {int(riga.posto)}, meta);
    // With the project gone there is nothing to reorder, and the drop is ignored.
    if (const auto progetto = pagina_.progetto())
        dati_.archivio->riordinaCompiti(nuovo, progetto);
}

void ElencoCompiti::muoviSelezione(int passo)
{
    if (mostrate.empty())
        return;
    const std::optional<QUuid>& scelta = pagina_.selezione();
    // No selection and a selection not among the shown rows, such as a done task now folded away,
    // are treated alike.
    const auto qui = scelta ? std::find(mostrate.begin(), mostrate.end(), *scelta) : mostrate.end();
    qsizetype indice = 0;
    // Down then starts at the first row and Up at the last.
    if (qui == mostrate.end())
        indice = passo > 0 ? 0 : qsizetype(mostrate.size()) - 1;
    else
        indice = std::clamp<qsizetype>((qui - mostrate.begin()) + passo, 0, qsizetype(mostrate.size()) - 1);
    pagina_.impostaSelezione(mostrate[std::size_t(indice)]);
}

void ElencoCompiti::keyPressEvent(QKeyEvent* evento)
{
    // Keys from the numeric pad carry a modifier of their own, which must not count as a held key.
    const bool senzaTasti = (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a selection, Return is left to the parent widgets.
        if (senzaTasti && pagina_.selezione()) {
            apri(*pagina_.selezione());
            evento->accept();
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (senzaTasti) {
            muoviSelezione(evento->key() == Qt::Key_Up ? -1 : 1);
            evento->accept();
            return;
        }
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // They scroll the view, as in any scrolled list.
        QScrollArea::keyPressEvent(evento);
        return;
    default:
        break;
    }
    // Keys not used here go on to the parent, and do not reach the scroll area's own handling.
    evento->ignore();
}
