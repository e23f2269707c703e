/*
 * Builds the capture form once, then redraws it from ModelloCattura whenever the model signals a
 * change. Input goes the other way: typing, ticks, buttons and keys are passed to the model, whose
 * signal leads back to ridisegna. The model in turn reaches the form through the AzioniCattura
 * callbacks, to close, copy or move the focus. While the model is viva the form shows the sentence
 * and its proposal, otherwise the writing field.
 */
#include "Zelbrani/Viste/Cattura/Cattura.h"

#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Dettatura.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"
#include "Zelbrani/Viste/DaSmistare/CampiRiga.h"
#include "Zelbrani/Viste/DaSmistare/ElencoSceglibili.h"
#include "Zelbrani/Viste/DaSmistare/EtichettaSimbolo.h"
#include "Zelbrani/Viste/DaSmistare/RuotaAttesa.h"
#include "Zelbrani/Viste/SceltaTipo.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Tipo = PulsanteCattura::Tipo;

// The order here is the order of the buttons on screen, and entry i belongs to pulsanti[i]. The
// member array has the same length of 6, so a new kind must be given room in both. The strings
// become object names.
constexpr std::array<std::pair<Tipo, const char*>, 6> ordinePulsanti{{
    {Tipo::annulla, "annulla"},
    {Tipo::butta, "butta"},
    {Tipo::parcheggia, "parcheggia"},
    {Tipo::aggiungi, "aggiungi"},
    {Tipo::dividi, "dividi"},
    {Tipo::creaLavoro, "creaLavoro"},
}};

// With Shift, Alt or Control held the answer is false and the key is left to the text field, where
// Shift+Return breaks the line. The keypad flag is not in the mask, so keypad Enter counts.
bool invio(const QKeyEvent& tasto)
{
    return (tasto.key() == Qt::Key_Return || tasto.key() == Qt::Key_Enter)
        && !(tasto.modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier));
}

QLabel* secondaria(const QString& testo, QWidget* genitore)
{
    auto* etichetta = TestoSemplice::etichetta(testo, genitore);
    etichetta->setFont(Tipografia::font(StileTesto::didascalia));
    etichetta->setWordWrap(true);
    tingi(*etichetta, RuoloColore::secondario);
    return etichetta;
}

} // namespace

Cattura::Cattura(Dati& dati, std::shared_ptr<ChiusuraCattura> chiusura, QWidget* genitore)
    : QWidget(genitore)
    , chiusura_(std::move(chiusura))
{
    setObjectName(QStringLiteral("moduloCattura"));
    // One list of choices is shared by the rows, which receive it by reference; as a child of the
    // form it outlives any redraw of them.
    sceglibili = new ElencoSceglibili(this);
    AzioniCattura azioni;
    azioni.chiudi = [this] { chiudi(); };
    azioni.copia = &Cattura::copia;
    azioni.fuoco = [this] {
        // The callback is handed over before costruisci has made the field, so campo can still be
        // null here.
        if (campo)
            campo->setFocus();
    };
    // No dictation service answers the start-dictation action on this system.
    azioni.avviaDettatura = [] { return false; };
    // Made before costruisci, whose connections name the model as receiver. It is connected to
    // ridisegna only once the widgets exist, because ridisegna uses them without null checks, and
    // the first drawing is called by hand since no signal announces the starting state.
    modello_ =
        new ModelloCattura({*dati.archivio, *dati.smistatore, *dati.vista, *dati.aggiunta}, std::move(azioni), this);
    costruisci();
    connect(modello_, &ModelloCattura::cambiato, this, &Cattura::ridisegna);
    ridisegna();
}

Cattura::~Cattura()
{
    // The model is a child object and is deleted by the base destructor, after this body, so it
    // can still be called. A form that was hidden first has already told it through hideEvent, so
    // the call can come twice.
    modello_->nascosta();
}

FinestrellaCattura::Modulo Cattura::modulo()
{
    // The form is returned without a parent: whoever calls the factory has to take it over.
    return [](Dati& dati, const std::shared_ptr<ChiusuraCattura>& chiusura) { return new Cattura(dati, chiusura); };
}

void Cattura::costruisci()
{
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(20, 20, 20, 20);
    colonna->setSpacing(12);
    titolo = TestoSemplice::etichetta(Testi::testo("Scrivi o detta"), this);
    titolo->setObjectName(QStringLiteral("titoloCattura"));
    titolo->setFont(Tipografia::font(StileTesto::titolo2, QFont::DemiBold));
    colonna->addWidget(titolo);

    tipo = new SceltaTipo(Testi::testo("Task"), this);
    colonna->addWidget(tipo, 0, Qt::AlignLeading);
    connect(tipo, &SceltaTipo::sceltaCambiata, modello_, &ModelloCattura::impostaScelta);

    frase = TestoSemplice::etichetta(QString(), this);
    frase->setObjectName(QStringLiteral("fraseCattura"));
    frase->setFont(Tipografia::font(StileTesto::titolo3));
    frase->setWordWrap(true);
    frase->setTextInteractionFlags(Qt::TextSelectableByMouse);
    colonna->addWidget(frase);
    colonna->addWidget(costruisciProposta());
    colonna->addWidget(costruisciScrittura());

    problema = new EtichettaSimbolo(QStringLiteral("exclamationmark.triangle"), StileTesto::richiamo,
                                    RuoloColore::rosso, this);
    problema->setObjectName(QStringLiteral("problemaCattura"));
    colonna->addWidget(problema);
    costruisciPulsanti();

    // These shortcuts work only while the focus is inside the form. Return and keypad Enter are
    // different keys to Qt, so each needs its own. With the focus in the text field they don't
    // fire, because eventFilter claims a plain Return first.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, modello_, &ModelloCattura::esc);
    for (const auto tasto : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* predefinito = new QShortcut(QKeySequence(tasto), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(predefinito, &QShortcut::activated, this, &Cattura::premiPredefinito);
    }
}

// Stacks the waiting, error and proposal blocks in one area; disegnaProposta then shows at most
// one of them. The rows get a container of their own, so they can be replaced without touching the
// caption above.
QWidget* Cattura::costruisciProposta()
{
    auto* area = new QWidget(this);
    auto* colonna = new QVBoxLayout(area);
    colonna->setContentsMargins(0, 0, 0, 0);

    attesa = new QWidget(area);
    attesa->setObjectName(QStringLiteral("attesaCattura"));
    auto* filaAttesa = new QHBoxLayout(attesa);
    filaAttesa->setContentsMargins(0, 6, 0, 6);
    filaAttesa->setSpacing(8);
    filaAttesa->addWidget(new RuotaAttesa(attesa));
    auto* testiAttesa = new QVBoxLayout;
    testiAttesa->setSpacing(2);
    testiAttesa->addWidget(TestoSemplice::etichetta(ModelloCattura::dividendo(), attesa));
    testiAttesa->addWidget(secondaria(ModelloCattura::attesa(), attesa));
    filaAttesa->addLayout(testiAttesa, 1);
    colonna->addWidget(attesa);

    errore = new EtichettaSimbolo(QStringLiteral("exclamationmark.triangle"), StileTesto::richiamo,
                                  RuoloColore::secondario, area);
    errore->setObjectName(QStringLiteral("erroreCattura"));
    colonna->addWidget(errore);

    proposta = new QWidget(area);
    proposta->setObjectName(QStringLiteral("propostaCattura"));
    auto* colonnaProposta = new QVBoxLayout(proposta);
    colonnaProposta->setContentsMargins(0, 0, 0, 0);
    colonnaProposta->setSpacing(8);
    colonnaProposta->addWidget(secondaria(ModelloCattura::proposta(), proposta));
    righe = new QWidget(proposta);
    auto* colonnaRighe = new QVBoxLayout(righe);
    colonnaRighe->setContentsMargins(0, 0, 0, 0);
    colonnaRighe->setSpacing(8);
    colonnaProposta->addWidget(righe);
    colonna->addWidget(proposta);
    return area;
}

QWidget* Cattura::costruisciScrittura()
{
    scrittura = new QWidget(this);
    scrittura->setObjectName(QStringLiteral("scritturaCattura"));
    auto* colonna = new QVBoxLayout(scrittura);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(8);

    auto* fila = new QHBoxLayout;
    fila->setSpacing(8);
    campo = new QPlainTextEdit(scrittura);
    campo->setObjectName(QStringLiteral("testoCattura"));
    campo->setFont(Tipografia::font(StileTesto::titolo3));
    // Tab moves on to the next control instead of typing a tab character.
    campo->setTabChangesFocus(true);
    campo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    campo->installEventFilter(this);
    // Text flows only from the field to the model: ridisegna never writes it back, so the cursor
    // isn't disturbed while typing.
    connect(campo, &QPlainTextEdit::textChanged, this, [this] {
        modello_->impostaTesto(campo->toPlainText());
        adattaCampo();
    });
    fila->addWidget(campo, 1, Qt::AlignTop);
    detta = new QToolButton(scrittura);
    detta->setObjectName(QStringLiteral("detta"));
    detta->setIcon(Icone::icona(QStringLiteral("mic.fill"), RuoloColore::primario, 18));
    detta->setFixedSize(30, 28);
    detta->setToolTip(Testi::testo("Detta: su questo sistema la dettatura non c'è"));
    detta->setAccessibleName(Testi::testo("Detta"));
    connect(detta, &QToolButton::clicked, modello_, &ModelloCattura::detta);
    fila->addWidget(detta, 0, Qt::AlignTop);
    colonna->addLayout(fila);

    aiuto = new QWidget(scrittura);
    aiuto->setObjectName(QStringLiteral("aiutoDettatura"));
    auto* filaAiuto = new QHBoxLayout(aiuto);
    filaAiuto->setContentsMargins(0, 0, 0, 0);
    filaAiuto->setSpacing(8);
    auto* spiegazione =
        new EtichettaSimbolo(QStringLiteral("mic.slash"), StileTesto::didascalia, RuoloColore::secondario, aiuto);
    spiegazione->imposta(ModelloCattura::aiutoDettaturaTesto());
    filaAiuto->addWidget(spiegazione, 1);
    apriImpostazioni = new QPushButton(Testi::testo("Apri gli accessi"), aiuto);
    apriImpostazioni->setObjectName(QStringLiteral("apriImpostazioniDettatura"));
    // The keyboard settings have no address here: the button stays hidden.
    apriImpostazioni->setVisible(Dettatura::indirizzoImpostazioni().has_value());
    filaAiuto->addWidget(apriImpostazioni);
    auto* chiudiAiuto = new QPushButton(Testi::testo("Chiudi"), aiuto);
    chiudiAiuto->setObjectName(QStringLiteral("chiudiAiutoDettatura"));
    chiudiAiuto->setAutoDefault(false);
    connect(chiudiAiuto, &QPushButton::clicked, modello_, &ModelloCattura::chiudiAiutoDettatura);
    filaAiuto->addWidget(chiudiAiuto);
    colonna->addWidget(aiuto);

    nota = new EtichettaSimbolo(QString(), StileTesto::didascalia, RuoloColore::secondario, scrittura);
    nota->setObjectName(QStringLiteral("notaCattura"));
    colonna->addWidget(nota);
    return scrittura;
}

void Cattura::costruisciPulsanti()
{
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    for (std::size_t i = 0; i < ordinePulsanti.size(); ++i) {
        auto* pulsante = new QPushButton(this);
        pulsante->setObjectName(QString::fromLatin1(ordinePulsanti[i].second));
        // An auto-default button in a dialog would take Return when focused. Which button is the
        // default is decided by the model and set in disegnaPulsanti.
        pulsante->setAutoDefault(false);
        const Tipo cosa = ordinePulsanti[i].first;
        connect(pulsante, &QPushButton::clicked, modello_, [this, cosa] { modello_->premi(cosa); });
        fila->addWidget(pulsante);
        pulsanti[i] = pulsante;
    }
    // The cast relies on the QVBoxLayout that costruisci installs, so this must run after that,
    // and its place in costruisci puts the row at the bottom.
    static_cast<QVBoxLayout*>(layout())->addLayout(fila);
}

// Draws the whole state each time, so it doesn't matter which change raised the signal. The width
// comes last, after the texts and visibility are settled.
void Cattura::ridisegna()
{
    const ModelloCattura& m = *modello_;
    tipo->setVisible(m.mostraTipo());
    tipo->impostaScelta(m.scelta());
    const bool viva = m.viva();
    frase->setVisible(viva);
    // voce() is dereferenced, so it is read only while viva holds.
    if (viva)
        frase->setText(m.voce()->testo);
    disegnaProposta();
    scrittura->setVisible(!viva);
    const QString segnaposto = m.segnaposto();
    // Runs on every signal of the model, so the placeholder and the accessible name are set only
    // when they differ.
    if (campo->placeholderText() != segnaposto) {
        campo->setPlaceholderText(segnaposto);
        campo->setAccessibleName(segnaposto);
    }
    aiuto->setVisible(m.aiutoDettatura());
    nota->impostaSimbolo(m.notaAvverte() ? QStringLiteral("exclamationmark.triangle") : QString(),
                         RuoloColore::secondario);
    nota->imposta(m.notaScrittura());
    problema->setVisible(m.problema().has_value());
    problema->imposta(m.problema().value_or(QString()));
    disegnaPulsanti();
    adattaLarghezza();
}

void Cattura::disegnaProposta()
{
    const ModelloCattura& m = *modello_;
    const auto stato = m.viva() ? m.stato() : std::nullopt;
    // A live entry without a division state counts as waiting, just like one in progress, so the
    // wheel shows from the start and not only once a state arrives.
    const bool inAttesa = m.viva() && (!stato || stato->caso == StatoDivisione::Caso::inCorso);
    attesa->setVisible(inAttesa);
    const bool fallita = m.viva() && stato && stato->caso == StatoDivisione::Caso::errore;
    errore->setVisible(fallita);
    errore->imposta(m.erroreDivisione());
    const bool pronta = m.viva() && stato && stato->caso == StatoDivisione::Caso::pronta;
    proposta->setVisible(pronta);
    if (pronta)
        disegnaRighe();
}

// Rebuilds the row widgets only when the ids or their order differ from those on screen, and
// otherwise updates them in place, so a tick or an edit doesn't destroy the field being used.
// Going from A, B to B, A, or to B alone, replaces all of them.
void Cattura::disegnaRighe()
{
    const ModelloCattura& m = *modello_;
    sceglibili->imposta(m.sceglibili());
    std::vector<QUuid> ordine;
    for (const auto& riga : m.righe())
        ordine.push_back(riga.id);
    if (ordine != ordineMostrato) {
        // Deleting fila deletes the check box and the fields inside it. The hash holds dead
        // pointers until it is cleared on the next step.
        for (const auto& mostrata : std::as_const(righeMostrate))
            delete mostrata.fila;
        righeMostrate.clear();
        for (const auto& riga : m.righe()) {
            RigaMostrata mostrata;
            mostrata.fila = new QWidget(righe);
            mostrata.fila->setObjectName(QStringLiteral("rigaCattura"));
            auto* fila = new QHBoxLayout(mostrata.fila);
            fila->setContentsMargins(0, 0, 0, 0);
            fila->setSpacing(8);
            mostrata.includi = new QCheckBox(mostrata.fila);
            mostrata.includi->setObjectName(QStringLiteral("includi"));
            mostrata.includi->setAccessibleName(Testi::testo("Includi"));
            mostrata.includi->setToolTip(Testi::testo("Spuntata: il task entra"));
            fila->addWidget(mostrata.includi, 0, Qt::AlignTop);
            mostrata.campi = new CampiRiga(*sceglibili, mostrata.fila);
            mostrata.campi->setGraphicsEffect(new QGraphicsOpacityEffect(mostrata.campi));
            fila->addWidget(mostrata.campi, 1);
            const QUuid id = riga.id;
            // clicked comes only from the user, not from the setChecked below, so a redraw doesn't
            // feed back into the model. The row is looked up by id at the moment of the click: a
            // copy captured here would bring back field values edited since.
            connect(mostrata.includi, &QCheckBox::clicked, this, [this, id](bool acceso) {
                for (auto r : modello_->righe())
                    if (r.id == id) {
                        r.inclusa = acceso;
                        modello_->impostaRiga(r);
                    }
            });
            connect(mostrata.campi, &CampiRiga::cambiata, modello_, &ModelloCattura::impostaRiga);
            righe->layout()->addWidget(mostrata.fila);
            mostrata.fila->show();
            righeMostrate.insert(id, mostrata);
        }
        ordineMostrato = ordine;
    }
    const QDateTime adesso = m.adesso();
    for (const auto& riga : m.righe()) {
        // Each id is sure to be found, since the hash was filled from the same list that
        // ordineMostrato records.
        const RigaMostrata& mostrata = righeMostrate.value(riga.id);
        mostrata.includi->setChecked(riga.inclusa);
        mostrata.campi->mostra(riga, adesso);
        // The cast relies on the opacity effect given to the fields when the row was built. An
        // unticked row stays in its place, dimmed to 0.45.
        static_cast<QGraphicsOpacityEffect*>(mostrata.campi->graphicsEffect())->setOpacity(riga.inclusa ? 1.0 : 0.45);
    }
}

// Hides every button, then shows those the model offers. The buttons never move: if the model
// lists aggiungi before annulla, annulla still stands to its left, as in ordinePulsanti.
void Cattura::disegnaPulsanti()
{
    for (auto* pulsante : pulsanti)
        pulsante->setVisible(false);
    for (const auto& p : modello_->pulsanti()) {
        for (std::size_t i = 0; i < ordinePulsanti.size(); ++i) {
            if (ordinePulsanti[i].first != p.tipo)
                continue;
            QPushButton* pulsante = pulsanti[i];
            pulsante->setText(TestoSemplice::perPulsante(p.testo));
            pulsante->setToolTip(TestoSemplice::perSuggerimento(p.aiuto));
            pulsante->setEnabled(p.attivo);
            pulsante->setDefault(p.predefinito);
            pulsante->setVisible(true);
        }
    }
}

// Presses the first button that is both the default and enabled. When there is none, Return does
// nothing.
void Cattura::premiPredefinito()
{
    for (const auto& p : modello_->pulsanti())
        if (p.predefinito && p.attivo) {
            modello_->premi(p.tipo);
            return;
        }
}

// From 3 to 8 lines, then it scrolls.
void Cattura::adattaCampo()
{
    // The layout of a plain text edit measures its height in lines, not pixels, so wrapped lines
    // count too. One line gives 3, five give 5, twelve give 8. With a line spacing of 20 and a
    // document margin of 4, five lines make 100 + 8, plus the widget's own margins.
    const int righeTesto = qBound(3, int(campo->document()->documentLayout()->documentSize().height()), 8);
    const QMargins margini = campo->contentsMargins();
    const int altezza = campo->fontMetrics().lineSpacing() * righeTesto + int(2 * campo->document()->documentMargin())
        + margini.top() + margini.bottom();
    if (campo->height() != altezza)
        campo->setFixedHeight(altezza);
}

// The panel hosting the form takes the form's width.
void Cattura::adattaLarghezza()
{
    const int larghezza = modello_->larghezza();
    // The minimum is checked as well, because a layout may have given the right width without
    // fixing it. When the form is itself the window, the step below is skipped.
    if (width() != larghezza || minimumWidth() != larghezza)
        setFixedWidth(larghezza);
    if (QWidget* finestra = window(); finestra != this && finestra->width() != larghezza)
        finestra->resize(larghezza, finestra->height());
}

void Cattura::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Measured again at each show, since how the lines wrap depends on the width the field really
    // has.
    adattaCampo();
    if (std::exchange(giaMostrata, true))
        return;
    if (chiusura_) {
        // chiusura_ is shared and may outlive the form, so the callback holds the model weakly. It
        // answers true once the model is gone, and otherwise passes on what mettiDaParte returns.
        QPointer<ModelloCattura> debole(modello_);
        chiusura_->primaDiChiudere = [debole] { return !debole || debole->mettiDaParte(); };
    }
    // Waits for the event loop, so that the model hears of the first show after this event has
    // been handled; if the model is deleted before then, the call is dropped.
    QTimer::singleShot(0, modello_, &ModelloCattura::mostrata);
}

void Cattura::hideEvent(QHideEvent* evento)
{
    QWidget::hideEvent(evento);
    // Minimising also sends a hide event, but Qt still counts the widget as visible then, so the
    // model isn't told.
    if (!isVisible())
        modello_->nascosta();
}

bool Cattura::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Qt asks with ShortcutOverride before it tries shortcuts. Accepting it keeps the Return
    // shortcuts of the form from firing, and the key then arrives as a KeyPress. Only that second
    // event submits, so the pair sends the text once.
    if (oggetto == campo && (evento->type() == QEvent::ShortcutOverride || evento->type() == QEvent::KeyPress)) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (invio(*tasto)) {
            evento->accept();
            if (evento->type() == QEvent::KeyPress)
                modello_->invia();
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void Cattura::chiudi()
{
    // esegui belongs to the same object that holds the callback set in showEvent. Without it the
    // top-level window is closed, which is the form itself when it has no parent.
    if (chiusura_)
        chiusura_->esegui();
    else
        window()->close();
}

void Cattura::copia(const QString& testo)
{
    QClipboard* appunti = QGuiApplication::clipboard();
    appunti->clear();
    appunti->setText(testo);
}
