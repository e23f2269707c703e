/*
 * Shows one task as an editable card, or a "deleted" page when the task is no longer alive. Edits
 * go from the fields to the model. The store's save and rollback signals, and changes of the view
 * preferences, come back through aggiorna, which has the model follow the store and then rewrites
 * the fields. So that this way back doesn't count as an edit, the refresh either blocks a widget's
 * signals or relies on signals that fire for user actions only. An event filter on the text fields
 * tells the model which one is being edited.
 */
#include "Zelbrani/Viste/DettaglioProgetto/PannelloCompito.h"
#include "Zelbrani/Servizi/CampoTesto.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"

#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/ChecklistViste/SezioneChecklist.h"
#include "Zelbrani/Viste/Cruscotto/DialoghiFinestra.h"
#include "Zelbrani/Viste/Modulo/RigaPulsanti.h"
#include "Zelbrani/Viste/Modulo/SezioneModulo.h"
#include "Zelbrani/Viste/RigaCompito/ModificatoreMail.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Vista/LinguaApp.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedLayout>
#include <QTextEdit>
#include <QTimeEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// "Titolo": wraps over as many lines as its text needs; Return submits instead of breaking the line.
class CampoTitolo final : public QTextEdit {
public:
    // The field has no scroll bars and a fixed height, so adatta must run whenever the text or the
    // width changes; otherwise lines would be cut off.
    CampoTitolo(std::function<void()> invio, QWidget* genitore) : QTextEdit(genitore), invio_(std::move(invio))
    {
        setAcceptRichText(false);
        setTabChangesFocus(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                [this] { adatta(); });
        adatta();
    }

protected:
    void keyPressEvent(QKeyEvent* evento) override
    {
        // Both the main Return key and the keypad's Enter submit. The event goes no further, so no
        // line break gets into the title.
        if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
            invio_();
            return;
        }
        QTextEdit::keyPressEvent(evento);
    }
    void resizeEvent(QResizeEvent* evento) override
    {
        QTextEdit::resizeEvent(evento);
        // A new width wraps the text differently, which changes the height needed.
        adatta();
    }

private:
    void adatta()
    {
        // At least one line of text is kept. With a document 40 high, a line height of 17, a frame
        // of 1 and no margins, the field becomes 40 + 2 = 42 high.
        const int righe = qMax(int(document()->size().height()), fontMetrics().height());
        // This causes another resizeEvent, but wrapping depends on the width alone, so the second
        // pass finds the same height and it stops there.
        setFixedHeight(righe + 2 * frameWidth() + contentsMargins().top() + contentsMargins().bottom());
    }
    std::function<void()> invio_;
};

QLabel* didascalia(QWidget* genitore)
{
    auto* etichetta = TestoSemplice::etichetta(QString(), genitore);
    etichetta->setFont(Tipografia::font(StileTesto::didascalia));
    etichetta->setWordWrap(true);
    tingi(*etichetta, RuoloColore::secondario);
    return etichetta;
}

// The fixed size policy keeps the button at the size of its text when its row has room to spare.
QPushButton* pulsante(const QString& testo, const char* nome, QWidget* genitore)
{
    auto* p = new QPushButton(testo, genitore);
    p->setObjectName(nome);
    p->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return p;
}

// The entries are rebuilt only when they changed: a save can come from the picker's own choice.
void rimpiazza(QComboBox* scelta, const std::vector<std::pair<QString, QVariant>>& voci, const QVariant& attuale)
{
    // Clearing and filling a combo box changes its current index; the signals stay blocked until
    // the function returns.
    const QSignalBlocker fermo(scelta);
    // The counts are compared first, so the loop can't index past the end of voci.
    bool uguali = scelta->count() == int(voci.size());
    for (int i = 0; uguali && i < scelta->count(); ++i)
        uguali = scelta->itemText(i) == voci[i].first && scelta->itemData(i) == voci[i].second;
    if (!uguali) {
        scelta->clear();
        for (const auto& [testo, valore] : voci)
            scelta->addItem(testo, valore);
    }
    // findData returns -1 for a value that isn't among the entries, and the box then shows no
    // choice.
    scelta->setCurrentIndex(scelta->findData(attuale));
}

} // namespace

// The model is built first because the sections ask it which fields to make. The texts are loaded
// before the first aggiorna. The clock and calendar functions hold a raw pointer to the store,
// which must outlive the panel.
PannelloCompito::PannelloCompito(Dati& dati, Navigazione& navigazione, const QUuid& compito,
                                 std::function<void()> chiudi, bool soloDettagli, QWidget* genitore)
    : QWidget(genitore)
    , modello_(
          *dati.archivio, navigazione, *dati.vista, compito, soloDettagli,
          [archivio = dati.archivio.get()] { return archivio->orologio(); },
          [archivio = dati.archivio.get()] { return archivio->calendario(); })
    , chiudi_(std::move(chiudi))
{
    setObjectName(QStringLiteral("pannelloCompito"));
    pila_ = new QStackedLayout(this);
    vuoto_ = creaVuoto();
    modulo_ = creaModulo(dati, navigazione);
    pila_->addWidget(vuoto_);
    pila_->addWidget(modulo_);
    // Esc works while the keyboard is in the panel or in one of its children, not in the rest of
    // the window.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] { modello_.chiudi(chiudi_); });
    connect(dati.archivio.get(), &Archivio::salvato, this, &PannelloCompito::aggiorna);
    connect(dati.archivio.get(), &Archivio::ripristinato, this, &PannelloCompito::aggiorna);
    connect(dati.vista.get(), &PreferenzeVista::versioneCambiata, this, &PannelloCompito::aggiorna);
    modello_.carica();
    mostraTesti();
    aggiorna();
}

// This body runs while modello_ and the fields still exist. The child widgets are deleted later,
// by QWidget's destructor, when the members of this class are already gone. The first two fields
// are tested because a details-only panel doesn't make them.
PannelloCompito::~PannelloCompito()
{
    // The fields lose the focus while they go: nothing is written then.
    for (QWidget* campo :
         {static_cast<QWidget*>(titolo_), static_cast<QWidget*>(nota_), static_cast<QWidget*>(aspettoDa_)})
        if (campo)
            campo->removeEventFilter(this);
}

QWidget* PannelloCompito::creaVuoto()
{
    auto* vuoto = new QWidget(this);
    vuoto->setObjectName("compitoCancellato");
    auto* colonna = new QVBoxLayout(vuoto);
    // This stretch and the one at the end are equal and hold the icon and the title at mid-height.
    colonna->addStretch();
    auto* icona = new QLabel(vuoto);
    Icone::mostra(*icona, QStringLiteral("trash"), RuoloColore::secondario, 32);
    icona->setAlignment(Qt::AlignCenter);
    colonna->addWidget(icona);
    auto* titolo = TestoSemplice::etichetta(Testi::testo("Task cancellato"), vuoto);
    titolo->setObjectName("titoloCancellato");
    titolo->setFont(Tipografia::font(StileTesto::titolo3, QFont::DemiBold));
    titolo->setAlignment(Qt::AlignCenter);
    colonna->addWidget(titolo);
    colonna->addStretch();
    return vuoto;
}

// The sections appear in the order they are added. In details-only mode the title, the checklist
// and the note are left out, so code that touches titolo_ or nota_ has to test them first.
QWidget* PannelloCompito::creaModulo(Dati& dati, Navigazione& navigazione)
{
    auto* scorre = new QScrollArea(this);
    scorre->setObjectName("moduloCompito");
    // Its cards and fields take the keyboard and scroll it into view: the page itself is no stop.
    scorre->setFocusPolicy(Qt::NoFocus);
    // The content follows the width of the view, so with no horizontal bar the captions wrap
    // instead of running out of sight.
    scorre->setWidgetResizable(true);
    scorre->setFrameShape(QFrame::NoFrame);
    scorre->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* contenuto = new QWidget(scorre);
    auto* colonna = new QVBoxLayout(contenuto);
    colonna->setContentsMargins(8, 10, 8, 10);
    colonna->setSpacing(14);
    colonna->addWidget(sezioneGenerale());
    colonna->addWidget(sezioneScadenza());
    colonna->addWidget(sezioneAttesa());
    colonna->addWidget(sezioneFattura());
    if (!modello_.soloDettagli()) {
        colonna->addWidget(new SezioneChecklist(dati, navigazione, modello_.id(), contenuto));
        colonna->addWidget(sezioneNota());
    }
    colonna->addWidget(sezioneInfo());
    colonna->addWidget(sezionePulsanti());
    // The sections stay at their height; the room left over goes below them.
    colonna->addStretch(1);
    scorre->setWidget(contenuto);
    return scorre;
}

QWidget* PannelloCompito::sezioneGenerale()
{
    auto* sezione = new SezioneModulo(QString(), this);
    if (!modello_.soloDettagli()) {
        titolo_ = new CampoTitolo([this] { modello_.invio(CampoPannello::titolo); }, sezione);
        titolo_->setObjectName("titolo");
        titolo_->setPlaceholderText(Testi::testo("Titolo"));
        titolo_->setAccessibleName(Testi::testo("Titolo"));
        // textChanged fires for changes made by code too, which is why mostraTesti blocks the
        // field's signals before it writes.
        connect(titolo_, &QTextEdit::textChanged, this, [this] { modello_.impostaTitolo(titolo_->toPlainText()); });
        collega(titolo_);
        sezione->aggiungi(titolo_);
    }
    progetto_ = new QComboBox(sezione);
    progetto_->setObjectName("progetto");
    // The box asks for room for eight characters, not for its longest entry, so a long project
    // name can't widen the whole panel.
    progetto_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    progetto_->setMinimumContentsLength(8);
    // activated comes from a choice by the user only; setting the index during a refresh doesn't
    // write the project back.
    connect(progetto_, &QComboBox::activated, this,
            [this](int i) { modello_.scegliProgetto(progetto_->itemData(i).toUuid()); });
    sezione->aggiungi(Testi::testo("Progetto"), progetto_);
    colore_ = new QComboBox(sezione);
    colore_->setObjectName("colore");
    // A colour travels as its number, and an entry without a colour as an empty QVariant. The
    // handler below turns these back into a colour or nullopt.
    for (const auto& [testo, colore] : ModelloPannelloCompito::colori())
        colore_->addItem(testo, colore ? QVariant(int(*colore)) : QVariant());
    connect(colore_, &QComboBox::activated, this, [this](int i) {
        const QVariant valore = colore_->itemData(i);
        modello_.scegliColore(valore.isValid() ? std::optional(ColoreEtichetta(valore.toInt())) : std::nullopt);
    });
    sezione->aggiungi(Testi::testo("Colore"), colore_);
    return sezione;
}

QWidget* PannelloCompito::sezioneScadenza()
{
    auto* sezione = new SezioneModulo(Testi::testo("Scadenza"), this);
    conScadenza_ = new QCheckBox(Testi::testo("Con scadenza"), sezione);
    conScadenza_->setObjectName("conScadenza");
    // clicked, unlike toggled, isn't sent by setChecked, so aggiornaScadenza can set the box
    // without storing anything.
    connect(conScadenza_, &QCheckBox::clicked, this, [this](bool attiva) { modello_.impostaConScadenza(attiva); });
    sezione->aggiungi(conScadenza_);
    giorno_ = new QDateEdit(sezione);
    giorno_->setLocale(QLocale(LinguaApp::locale()));
    giorno_->setObjectName("giorno");
    giorno_->setCalendarPopup(true);
    // With tracking off, a typed date is reported when it is finished and not at each key, so
    // half-typed values don't reach the model. The time field below does the same.
    giorno_->setKeyboardTracking(false);
    connect(giorno_, &QDateEdit::dateChanged, this, [this](const QDate& giorno) { modello_.scegliGiorno(giorno); });
    // The whole row is kept, not just the field, so that its label is hidden along with it.
    righeScadenza_ = sezione->aggiungi(Testi::testo("Giorno"), giorno_);
    conOra_ = new QCheckBox(Testi::testo("Con ora"), sezione);
    conOra_->setObjectName("conOra");
    connect(conOra_, &QCheckBox::clicked, this, [this](bool attiva) { modello_.impostaConOra(attiva); });
    sezione->aggiungi(conOra_);
    ora_ = new QTimeEdit(sezione);
    ora_->setLocale(QLocale(LinguaApp::locale()));
    ora_->setObjectName("ora");
    ora_->setDisplayFormat(QStringLiteral("HH:mm"));
    ora_->setKeyboardTracking(false);
    connect(ora_, &QTimeEdit::timeChanged, this, [this](const QTime& ora) { modello_.scegliOra(ora); });
    rigaOra_ = sezione->aggiungi(Testi::testo("Ora"), ora_);
    didascalia_ = didascalia(sezione);
    didascalia_->setObjectName("didascaliaScadenza");
    sezione->aggiungi(didascalia_);
    return sezione;
}

// Both sections are built once and stay in the group; aggiornaAttesa only switches their
// visibility. The group is what creaModulo places in the column.
QWidget* PannelloCompito::sezioneAttesa()
{
    auto* gruppo = new QWidget(this);
    auto* colonna = new QVBoxLayout(gruppo);
    colonna->setContentsMargins(0, 0, 0, 0);
    auto* aspetto = new SezioneModulo(QString(), gruppo);
    sezioneAspetto_ = aspetto;
    aspetto->setObjectName("sezioneAspetto");
    auto* apri = new QPushButton(Testi::testo("Aspetto…"), aspetto);
    apri->setObjectName("aspetto");
    apri->setFlat(true);
    apri->setToolTip(
        Testi::testo("Il task dipende da qualcun altro: esce dalla prossima cosa e resta in «In attesa» (Ctrl+Alt+A)"));
    connect(apri, &QPushButton::clicked, this, [this] { modello_.aspetto(); });
    aspetto->aggiungi(apri);
    colonna->addWidget(aspetto);

    auto* attesa = new SezioneModulo(Testi::testo("In attesa"), gruppo);
    sezioneInAttesa_ = attesa;
    attesa->setObjectName("sezioneInAttesa");
    aspettoDa_ = CampoTesto::nuovo(attesa);
    aspettoDa_->setObjectName("aspettoDa");
    aspettoDa_->setPlaceholderText(Testi::testo("Da chi o da cosa"));
    aspettoDa_->setAccessibleName(Testi::testo("Da chi o da cosa"));
    // setText doesn't send textEdited, so mostraTesti can write this field without blocking its
    // signals.
    connect(aspettoDa_, &QLineEdit::textEdited, this,
            [this](const QString& testo) { modello_.impostaAspettoDa(testo); });
    connect(aspettoDa_, &QLineEdit::returnPressed, this, [this] { modello_.invio(CampoPannello::aspettoDa); });
    // The filter tells the model when this field gains or loses the keyboard, as for the title and
    // the note.
    collega(aspettoDa_);
    attesa->aggiungi(aspettoDa_);
    rigaStato_ = didascalia(attesa);
    rigaStato_->setObjectName("rigaStato");
    attesa->aggiungi(rigaStato_);
    auto* sollecitato = pulsante(Testi::testo("Ho sollecitato"), "hoSollecitato", attesa);
    sollecitato->setToolTip(Testi::testo("Il conteggio dei giorni riparte da oggi"));
    connect(sollecitato, &QPushButton::clicked, this, [this] { modello_.hoSollecitato(); });
    auto* basta = pulsante(Testi::testo("Non aspetto più"), "nonAspettoPiu", attesa);
    basta->setToolTip(Testi::testo("Il task torna tra quelli da fare"));
    connect(basta, &QPushButton::clicked, this, [this] { modello_.nonAspettoPiu(); });
    attesa->aggiungiAlCentro({sollecitato, basta});
    colonna->addWidget(attesa);
    return gruppo;
}

QWidget* PannelloCompito::sezioneFattura()
{
    auto* sezione = new SezioneModulo(Testi::testo("Fattura"), this);
    sezioneFattura_ = sezione;
    sezione->setObjectName("sezioneFattura");
    // The heading is kept because its text isn't fixed: aggiornaFattura writes it from the model.
    titoloFattura_ = sezione->intestazione();
    // A mail dropped anywhere on the section goes to the model, whose answer is handed back as the
    // result of the drop.
    ModificatoreMail::applica(sezione, true, [this](const QMimeData& dati) { return modello_.lasciaMail(dati); });
    sollecito_ = new QComboBox(sezione);
    sollecito_->setObjectName("sollecito");
    connect(sollecito_, &QComboBox::activated, this,
            [this](int i) { modello_.scegliSollecito(sollecito_->itemData(i).toInt()); });
    rigaSollecito_ = sezione->aggiungi(Testi::testo("Sollecitare dopo"), sollecito_);
    auto* apri = new QPushButton(Testi::testo("Apri"), sezione);
    apri->setObjectName("apriMail");
    apri->setFlat(true);
    connect(apri, &QPushButton::clicked, this, [this] {
        // The link is asked for at the click, so it is the current one. Without a link nothing
        // opens, and strict parsing makes a malformed address an invalid QUrl instead of a
        // corrected one.
        if (const auto link = modello_.linkDaAprire())
            QDesktopServices::openUrl(QUrl(*link, QUrl::StrictMode));
    });
    auto* togli = new QPushButton(Testi::testo("Togli"), sezione);
    togli->setObjectName("togliMail");
    togli->setFlat(true);
    connect(togli, &QPushButton::clicked, this, [this] { modello_.togliMail(); });
    // This row and the hint below take turns: aggiornaFattura shows exactly one of them.
    rigaMail_ = sezione->aggiungiAlCentro({apri, togli}, Testi::testo("Messaggio di Mail"));
    suggerimentoMail_ = didascalia(sezione);
    suggerimentoMail_->setObjectName("suggerimentoMail");
    suggerimentoMail_->setText(Testi::testo("Trascina qui un messaggio di Mail (anche sulla riga del task): resta il "
                                            "collegamento, e si apre anche senza internet."));
    sezione->aggiungi(suggerimentoMail_);
    return sezione;
}

QWidget* PannelloCompito::sezioneNota()
{
    auto* sezione = new SezioneModulo(Testi::testo("Nota"), this);
    sezione->setObjectName("sezioneNota");
    nota_ = new QPlainTextEdit(sezione);
    nota_->setObjectName("nota");
    nota_->setAccessibleName(Testi::testo("Nota"));
    nota_->setMinimumHeight(100);
    nota_->setFrameShape(QFrame::NoFrame);
    nota_->viewport()->setAutoFillBackground(false);
    // Tab moves on to the next field instead of putting a tab character in the note.
    nota_->setTabChangesFocus(true);
    // As with the title, this also fires when code sets the text, so mostraTesti has to block it.
    connect(nota_, &QPlainTextEdit::textChanged, this, [this] { modello_.impostaNota(nota_->toPlainText()); });
    collega(nota_);
    sezione->aggiungi(nota_);
    return sezione;
}

QWidget* PannelloCompito::sezioneInfo()
{
    auto* sezione = new SezioneModulo(QString(), this);
    aggiunto_ = TestoSemplice::etichetta(QString(), sezione);
    aggiunto_->setObjectName("aggiunto");
    aggiunto_->setWordWrap(true);
    sezione->aggiungi(Testi::testo("Aggiunto"), aggiunto_);
    fatto_ = TestoSemplice::etichetta(QString(), sezione);
    fatto_->setObjectName("fattoIl");
    // The row is kept so that a task with no completion date hides the label too.
    rigaFatto_ = sezione->aggiungi(Testi::testo("Fatto"), fatto_);
    return sezione;
}

QWidget* PannelloCompito::sezionePulsanti()
{
    auto* sezione = new SezioneModulo(QString(), this);
    // The button starts without text; aggiornaInfo gives it the wording that suits the task's
    // state, and the same click handler serves both directions.
    pulsanteFatto_ = pulsante(QString(), "segnaFatto", sezione);
    connect(pulsanteFatto_, &QPushButton::clicked, this, [this] { modello_.segnaFattoODaFare(); });
    auto* chiudi = pulsante(Testi::testo("Chiudi"), "chiudi", sezione);
    chiudi->setToolTip(Testi::testo("Chiude il pannello (Esc)"));
    connect(chiudi, &QPushButton::clicked, this, [this] { modello_.chiudi(chiudi_); });
    auto* cancella = pulsante(Testi::testo("Cancella…"), "cancella", sezione);
    tingi(*cancella, RuoloColore::rosso);
    // The click opens a confirmation and deletes nothing by itself.
    connect(cancella, &QPushButton::clicked, this, [this] { chiediCancella(); });
    sezione->aggiungi(new RigaPulsanti(pulsanteFatto_, chiudi, cancella, sezione));
    return sezione;
}

void PannelloCompito::collega(QWidget* campo)
{
    campo->installEventFilter(this);
}

// Names the text field behind an event's object, or nullopt for other objects. titolo_ and nota_
// are tested because they can be null.
std::optional<CampoPannello> PannelloCompito::campoDi(QObject* oggetto) const
{
    if (titolo_ && oggetto == titolo_)
        return CampoPannello::titolo;
    if (nota_ && oggetto == nota_)
        return CampoPannello::nota;
    if (oggetto == aspettoDa_)
        return CampoPannello::aspettoDa;
    return std::nullopt;
}

// Moving from the title to the note brings two events: FocusOut finds the title current and sets
// no field, then FocusIn sets the note. The events are only watched, so the fields still handle
// them.
bool PannelloCompito::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn) {
        modello_.cambiaCampo(campoDi(oggetto));
    } else if (evento->type() == QEvent::FocusOut) {
        // A window that goes to the back, or a menu that opens, leaves the field its
        // window's focus widget: that is no leaving.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // The last test keeps a late FocusOut from clearing a field that is not the one the model
        // holds as current.
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason
            && modello_.campo() == campoDi(oggetto))
            modello_.cambiaCampo(std::nullopt);
    }
    return QWidget::eventFilter(oggetto, evento);
}

void PannelloCompito::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // A spontaneous show comes from the window system, for example when a minimized window is
    // restored. The texts are loaded again only when the program itself shows the panel.
    if (evento->spontaneous())
        return;
    modello_.carica();
    mostraTesti();
}

void PannelloCompito::hideEvent(QHideEvent* evento)
{
    QWidget::hideEvent(evento);
    modello_.lasciaSchermo();
}

// Each field is written only if its text differs. While the user types, the model already holds
// the same text, so a refresh leaves the cursor and the undo steps where they are; setting the
// text would reset both.
void PannelloCompito::mostraTesti()
{
    if (titolo_ && titolo_->toPlainText() != modello_.titolo()) {
        // Without the blocker the text just read from the model would be sent back to it as an
        // edit. Only the field's own signals stop: the document's layout still reports its size,
        // so the title's height follows the new text.
        const QSignalBlocker fermo(titolo_);
        titolo_->setPlainText(modello_.titolo());
    }
    if (nota_ && nota_->toPlainText() != modello_.nota()) {
        const QSignalBlocker fermo(nota_);
        nota_->setPlainText(modello_.nota());
    }
    if (aspettoDa_->text() != modello_.aspettoDa())
        aspettoDa_->setText(modello_.aspettoDa());
}

void PannelloCompito::aggiorna()
{
    // For a task that is gone the fields aren't refreshed at all, and the deleted page takes the
    // place of the form.
    if (!modello_.vivo()) {
        pila_->setCurrentWidget(vuoto_);
        return;
    }
    pila_->setCurrentWidget(modulo_);
    // The model follows the store before any field is read from it; in the opposite order the
    // fields would show the state before the save.
    modello_.seguiArchivio();
    mostraTesti();
    aggiornaScelte();
    aggiornaScadenza();
    aggiornaAttesa();
    aggiornaFattura();
    aggiornaInfo();
}

void PannelloCompito::aggiornaScelte()
{
    std::vector<std::pair<QString, QVariant>> voci;
    for (const auto& voce : modello_.progetti())
        voci.emplace_back(voce.testo, voce.id);
    // A task with no project looks for an empty QVariant among the entries; if none matches, the
    // box shows no choice.
    const auto scelto = modello_.progettoScelto();
    rimpiazza(progetto_, voci, scelto ? QVariant(*scelto) : QVariant());
    const auto colore = modello_.colore();
    // The list of colours is fixed when the box is made, so only the chosen entry has to follow
    // the task.
    const QSignalBlocker fermo(colore_);
    colore_->setCurrentIndex(colore_->findData(colore ? QVariant(int(*colore)) : QVariant()));
}

void PannelloCompito::aggiornaScadenza()
{
    const bool con = modello_.conScadenza();
    conScadenza_->setChecked(con);
    righeScadenza_->setVisible(con);
    conOra_->setVisible(con);
    conOra_->setChecked(modello_.conOra());
    rigaOra_->setVisible(modello_.conOra());
    // The date and time fields send their change signals even when code sets them, so both are
    // blocked until the end of this function. The two check boxes above need no blocker because
    // they are connected to clicked.
    const QSignalBlocker fermoGiorno(giorno_);
    const QSignalBlocker fermoOra(ora_);
    // With no day to show, the field keeps the date it had.
    if (const auto giorno = modello_.giorno())
        giorno_->setDate(*giorno);
    if (const auto ora = modello_.ora())
        ora_->setTime(*ora);
    const auto testo = modello_.didascaliaScadenza();
    didascalia_->setVisible(testo.has_value());
    didascalia_->setText(testo.value_or(QString()));
}

void PannelloCompito::aggiornaAttesa()
{
    const auto sezione = modello_.sezioneAttesa();
    // Each section is compared on its own value, so any other value hides both.
    sezioneAspetto_->setVisible(sezione == ModelloPannelloCompito::SezioneAttesa::aspetto);
    sezioneInAttesa_->setVisible(sezione == ModelloPannelloCompito::SezioneAttesa::inAttesa);
    rigaStato_->setText(modello_.rigaStato());
}

void PannelloCompito::aggiornaFattura()
{
    const auto titolo = modello_.titoloFattura();
    sezioneFattura_->setVisible(titolo.has_value());
    // A task without an invoice heading has the whole section hidden. The rest is skipped, and the
    // hidden widgets keep their last contents until a heading comes back.
    if (!titolo)
        return;
    titoloFattura_->setText(*titolo);
    rigaSollecito_->setVisible(modello_.conSollecito());
    std::vector<std::pair<QString, QVariant>> voci;
    for (const auto& [testo, giorni] : modello_.vociSollecito())
        voci.emplace_back(testo, giorni);
    // The entries are replaced only if they differ, so the refresh that follows a choice made in
    // this box just sets the index.
    rimpiazza(sollecito_, voci, modello_.sollecitoScelto());
    rigaMail_->setVisible(modello_.mostraMail());
    suggerimentoMail_->setVisible(!modello_.mostraMail());
}

void PannelloCompito::aggiornaInfo()
{
    aggiunto_->setText(modello_.aggiunto());
    const auto fatto = modello_.fattoIl();
    rigaFatto_->setVisible(fatto.has_value());
    fatto_->setText(fatto.value_or(QString()));
    pulsanteFatto_->setText(TestoSemplice::perPulsante(modello_.testoFatto()));
    pulsanteFatto_->setToolTip(modello_.suggerimentoFatto());
}

void PannelloCompito::chiediCancella()
{
    // A second click while the confirmation is open does nothing, and neither does a click once
    // the task is gone.
    if (conferma_ || !modello_.vivo())
        return;
    // The flag goes up before the dialog opens and comes down only in the last callback below.
    conferma_ = true;
    // The callbacks may run after the panel has been destroyed. The QPointer is null by then and
    // they do nothing, whereas a captured this would dangle.
    const QPointer<PannelloCompito> questo(this);
    DialoghiFinestra::apriCancella(
        window(), modello_.titoloSalvato(),
        [questo] {
            if (questo)
                questo->modello_.cancella(questo->chiudi_);
        },
        [questo] {
            if (questo)
                questo->conferma_ = false;
        });
}
