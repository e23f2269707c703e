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
#include <QScrollBar>
#include <QToolButton>

using viste::RigaElenco;

namespace {

// A row may be the one whose menu or click saved: it goes once control is back in the loop.
void togli(QWidget* widget)
{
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
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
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
    segno = new QWidget(contenuto);
    segno->setObjectName("segnoTrascinamento");
    segno->setAutoFillBackground(true);
    coloraSeguendoTema(*segno, [](QPalette& p) { p.setColor(QPalette::Window, Tema::colore(RuoloColore::accento)); });
    segno->hide();
    connect(&pagina, &ModelloDettaglioProgetto::selezioneCambiata, this, &ElencoCompiti::seguiSelezione);
}

ElencoCompiti::~ElencoCompiti() = default;

void ElencoCompiti::aggiorna(const Progetto& progetto, const QDateTime& adesso)
{
    const PreferenzeVista& preferenze = *dati_.vista;
    modello_ = std::make_unique<ModelloElencoCompiti>(LetturaElenco::di(progetto), adesso,
                                                      preferenze.raggruppamento(progetto.id));
    const bool strumenti = preferenze.strumentiFotoVideo();
    const std::optional<ModoColore> modo =
        preferenze.colori(progetto.id) ? std::optional<ModoColore>(preferenze.modoColore()) : std::nullopt;
    const ModoNote note = preferenze.note(progetto.id);
    const int sollecito = preferenze.sollecitoPagamenti();

    std::vector<QWidget*> ordine;
    QHash<QUuid, RigaElenco*> vecchie = std::move(righe);
    righe.clear();
    QHash<QString, QWidget*> testeVecchie = std::move(intestazioni);
    intestazioni.clear();
    const auto tieni = [&](RigaElenco* riga, std::size_t sezione, qsizetype posto, bool riordinabile) {
        riga->sezione = sezione;
        riga->posto = posto;
        riga->riordinabile = riordinabile;
        righe.insert(riga->id(), riga);
        ordine.push_back(riga);
    };
    const auto vecchia = [&](const QUuid& id, const RigaElenco::Firma& firma) -> RigaElenco* {
        RigaElenco* r = vecchie.take(id);
        if (r && r->firma() == firma)
            return r;
        if (r)
            togli(r);
        return nullptr;
    };
    const auto testa = [&](const QString& chiave, const std::function<QWidget*()>& crea) {
        QWidget* w = testeVecchie.take(chiave);
        if (!w)
            w = crea();
        intestazioni.insert(chiave, w);
        ordine.push_back(w);
    };

    if (const auto niente = modello_->vuoto()) {
        vuoto->setText(*niente);
        ordine.push_back(vuoto);
    }
    const QDateTime oggi = modello_->calendario().inizioGiorno(adesso);
    const auto& sezioni = modello_->sezioni();
    for (std::size_t s = 0; s < sezioni.size(); ++s) {
        const SezioneElenco& sezione = sezioni[s];
        if (sezione.tipo == SezioneElenco::Tipo::fatti) {
            testa(QStringLiteral("fatti"), [&] { return interruttoreFatti(qint64(sezione.fatti.size())); });
            fatti->setText(sezione.intestazione.testo);
            fatti->setArrowType(pagina_.mostraFatti() ? Qt::DownArrow : Qt::RightArrow);
            if (!pagina_.mostraFatti())
                continue;
            for (qsizetype i = 0; i < qsizetype(sezione.fatti.size()); ++i) {
                const CompitoFatto& fatto = sezione.fatti[std::size_t(i)];
                const RigaElenco::Firma firma{RigaElenco::Tipo::fatto, {}, fatto, {}, {}, false, 0, oggi, false};
                RigaElenco* riga = vecchia(fatto.id, firma);
                tieni(riga ? riga : rigaFatta(fatto, firma), s, i, false);
            }
            continue;
        }
        const Intestazione& t = sezione.intestazione;
        testa(t.testo + u'|' + QString::number(int(t.colore)), [&] { return intestazione(t); });
        const bool attesa = sezione.tipo == SezioneElenco::Tipo::attesa;
        for (qsizetype i = 0; i < qsizetype(sezione.compiti.size()); ++i) {
            const CompitoVista& vista = sezione.compiti[std::size_t(i)];
            const RigaElenco::Firma firma{attesa ? RigaElenco::Tipo::attesa : RigaElenco::Tipo::aperto,
                                          vista,
                                          {},
                                          attesa ? std::nullopt : modo,
                                          attesa ? ModoNote::niente : note,
                                          strumenti,
                                          attesa ? sollecito : 0,
                                          oggi,
                                          vista.scadenza && *vista.scadenza < adesso};
            RigaElenco* riga = vecchia(vista.id, firma);
            if (!riga)
                riga = attesa ? rigaAttesa(vista, firma) : rigaAperta(vista, firma);
            tieni(riga, s, i, sezione.riordinabile);
        }
    }
    for (RigaElenco* r : std::as_const(vecchie))
        togli(r);
    for (QWidget* w : std::as_const(testeVecchie)) {
        if (fatti && w->isAncestorOf(fatti))
            fatti = nullptr;
        togli(w);
    }
    vuoto->setVisible(modello_->vuoto().has_value());
    disponi(ordine);
    seguiSelezione();
}

void ElencoCompiti::disponi(const std::vector<QWidget*>& ordine)
{
    mostrate.clear();
    for (QWidget* w : ordine)
        if (auto* r = qobject_cast<RigaElenco*>(w))
            mostrate.push_back(r->id());
    contenuto->imposta(ordine);
    adatta();
}

// The content as wide as the viewport and as tall as its rows.
void ElencoCompiti::adatta()
{
    const int larghezza = viewport()->width();
    contenuto->resize(larghezza, std::max(contenuto->altezzaPer(larghezza), viewport()->height()));
}

bool ElencoCompiti::viewportEvent(QEvent* evento)
{
    if (evento->type() == QEvent::Resize)
        adatta();
    return QScrollArea::viewportEvent(evento);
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
    ModificatoreMail::applica(riga, firma.strumentiFotoVideo && vista.ruolo.has_value(),
                              [&m = dentro->modello()](const QMimeData& dati) { return m.lasciaMail(dati); });
    connect(riga, &RigaElenco::aperta, this, [this, id = vista.id] { apri(id); });
    return riga;
}

RigaElenco* ElencoCompiti::rigaAttesa(const CompitoVista& vista, const RigaElenco::Firma& firma)
{
    const AzioniRiga azioni = azioniRiga();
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

QWidget* ElencoCompiti::riga(const QUuid& id) const
{
    return righe.value(id);
}

std::unique_ptr<QMenu> ElencoCompiti::menuPer(const QUuid& id)
{
    RigaElenco* r = righe.value(id);
    if (!r)
        return nullptr;
    if (r->tipo() == RigaElenco::Tipo::fatto) {
        auto menu = std::make_unique<QMenu>();
        menu->setObjectName("menuFatto");
        const QPointer<Navigazione> nav = &navigazione_;
        menu->addAction(ModelloElencoCompiti::segnaDaFare(), menu.get(), [nav, id] {
            if (nav)
                nav->riapri(id);
        });
        return menu;
    }
    const CompitoVista& vista = r->firma().vista;
    auto menu = std::make_unique<MenuTask>(id, vista.progettoID, navigazione_);
    menu->addSeparator();
    menu->addMenu(new MenuColore(id, vista.colore, false, dati_, menu.get()));
    return menu;
}

void ElencoCompiti::scegli(const QUuid& id)
{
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
    for (auto it = righe.cbegin(); it != righe.cend(); ++it)
        it.value()->impostaScelta(scelta == it.key());
    if (!scelta)
        return;
    if (RigaElenco* r = righe.value(*scelta)) {
        ensureWidgetVisible(r, 0, 0);
        // A reader follows the selection as the keyboard's place, as in any list.
        if (hasFocus()) {
            QAccessibleEvent fuoco(r, QAccessible::Focus);
            QAccessible::updateAccessibility(&fuoco);
        }
    }
}

qsizetype ElencoCompiti::destinazione(const RigaElenco& riga, int y) const
{
    qsizetype dove = 0;
    for (const RigaElenco* altra : std::as_const(righe)) {
        if (altra->sezione != riga.sezione)
            continue;
        if (altra->geometry().center().y() < y)
            dove = std::max(dove, altra->posto + 1);
    }
    return dove;
}

void ElencoCompiti::trascina(RigaElenco& riga, const QPoint& dove)
{
    if (!riga.riordinabile || !modello_)
        return;
    const qsizetype meta = destinazione(riga, dove.y());
    int y = 0;
    for (const RigaElenco* altra : std::as_const(righe)) {
        if (altra->sezione != riga.sezione)
            continue;
        if (altra->posto == meta)
            y = altra->geometry().top();
        else if (altra->posto == meta - 1 && y == 0)
            y = altra->geometry().bottom() + 1;
    }
    segno->setGeometry(riga.geometry().left(), y - 1, riga.geometry().width(), 2);
    segno->raise();
    segno->show();
}

void ElencoCompiti::lascia(RigaElenco& riga, const QPoint& dove)
{
    segno->hide();
    if (!riga.riordinabile || !modello_ || riga.sezione >= modello_->sezioni().size())
        return;
    const SezioneElenco& sezione = modello_->sezioni()[riga.sezione];
    const qsizetype meta = destinazione(riga, dove.y());
    if (meta == riga.posto || meta == riga.posto + 1)
        return;
    const std::vector<QUuid> nuovo = ModelloElencoCompiti::ordineDopo(sezione, {int(riga.posto)}, meta);
    if (const auto progetto = pagina_.progetto())
        dati_.archivio->riordinaCompiti(nuovo, progetto);
}

void ElencoCompiti::muoviSelezione(int passo)
{
    if (mostrate.empty())
        return;
    const std::optional<QUuid>& scelta = pagina_.selezione();
    const auto qui = scelta ? std::find(mostrate.begin(), mostrate.end(), *scelta) : mostrate.end();
    qsizetype indice = 0;
    if (qui == mostrate.end())
        indice = passo > 0 ? 0 : qsizetype(mostrate.size()) - 1;
    else
        indice = std::clamp<qsizetype>((qui - mostrate.begin()) + passo, 0, qsizetype(mostrate.size()) - 1);
    pagina_.impostaSelezione(mostrate[std::size_t(indice)]);
}

void ElencoCompiti::keyPressEvent(QKeyEvent* evento)
{
    const bool senzaTasti = (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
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
    default:
        break;
    }
    evento->ignore();
}
