/*
 * Builds a task's checklist section once and afterwards keeps its widgets in step with modello_.
 * The constructor lays out the parts and ends with aggiorna(), which refreshes the model and
 * copies its texts, chips and rows into them. Presses, drops and typed rows are handed to the
 * model, and the section draws itself again when the store signals a save or a restore, or when
 * the view preferences signal a new version. The chips are thrown away and rebuilt at each redraw,
 * while row widgets are reused where they still fit.
 */
#include "Zelbrani/Viste/ChecklistViste/SezioneChecklist.h"

#include "Zelbrani/ModelliVista/ModelloFinestra.h"
#include "Zelbrani/Servizi/CampoTesto.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/ChecklistViste/CampoCrescente.h"
#include "Zelbrani/Viste/ChecklistViste/RigaDellaChecklist.h"
#include "Zelbrani/Viste/ChecklistViste/RigheRiordinabili.h"
#include "Zelbrani/Viste/ChecklistViste/SezioneModulo.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Turns a colour into style sheet text with the given alpha. The colour's own alpha is dropped:
// opaque red at 0.16 gives "rgba(255, 0, 0, 0.16)".
QString capsula(const QColor& colore, double opacita)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(colore.red()).arg(colore.green()).arg(colore.blue()).arg(opacita);
}

// The chip is only drawn here; aggiornaChip() connects its click.
QPushButton* creaChip(const SceltaKit& kit, QWidget* genitore)
{
    auto* b = new QPushButton(TestoSemplice::perPulsante(kit.titolo), genitore);
    b->setObjectName("chipKit");
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(Tipografia::font(StileTesto::richiamo, kit.collegato ? QFont::DemiBold : QFont::Normal));
    b->setToolTip(TestoSemplice::perSuggerimento(kit.suggerimento));
    // The style below does not read this property: weight and ground come from kit.collegato, so
    // changing the property later would not restyle the chip.
    b->setProperty("collegato", kit.collegato);
    // The colours are written into the style string, so a chip keeps them until it is built again.
    const QString fondo = kit.collegato ? capsula(Tema::colore(RuoloColore::accento), 0.16)
                                        : capsula(Tema::colore(RuoloColore::secondario), 0.12);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: none; border-radius: 10px; "
                                    "padding: 3px 9px; color: %2; }")
                         .arg(fondo, Tema::colore(RuoloColore::primario).name()));
    return b;
}

} // namespace

// dati.archivio and dati.vista are dereferenced for the model before the body runs, so both must
// exist by then. The parts are added in the order they appear on screen.
SezioneChecklist::SezioneChecklist(Dati& dati, Navigazione& navigazione, const QUuid& compito, QWidget* genitore)
    : QWidget(genitore)
    , modello_(*dati.archivio, navigazione, *dati.vista, compito)
{
    setObjectName(QStringLiteral("sezioneChecklist"));
    auto sezione = SezioneModulo::crea(this);
    intestazione = sezione.intestazione;
    intestazione->setObjectName("intestazioneChecklist");
    // The header comes hidden from SezioneModulo and stays shown from here on; the footer's
    // visibility is settled at each aggiorna().
    intestazione->show();
    piede = sezione.piede;
    piede->setObjectName("piedeChecklist");
    auto* contenuto = sezione.contenuto;
    contenuto->addWidget(creaScelta());
    righe = new RigheRiordinabili(this);
    righe->setObjectName("righeChecklist");
    connect(righe, &RigheRiordinabili::spostate, this,
            [this](const QList<int>& origini, int destinazione) { modello_.riordina(origini, destinazione); });
    contenuto->addWidget(righe);
    contenuto->addWidget(creaNuova());

    // One above the other: side by side they would be wider than the side column at its narrowest.
    auto* comandi = new QVBoxLayout;
    comandi->setSpacing(2);
    pulsanteMenu = new QToolButton(this);
    pulsanteMenu->setObjectName("menuKit");
    pulsanteMenu->setPopupMode(QToolButton::InstantPopup);
    pulsanteMenu->setAutoRaise(true);
    menu = new QMenu(pulsanteMenu);
    menu->setObjectName("vociKit");
    pulsanteMenu->setMenu(menu);
    // The entries are made at each opening, so a closed menu needs no upkeep.
    connect(menu, &QMenu::aboutToShow, this, &SezioneChecklist::riempiMenu);
    comandi->addWidget(pulsanteMenu, 0, Qt::AlignLeading);
    salvaCome = new QPushButton(this);
    salvaCome->setObjectName("salvaCome");
    salvaCome->setFlat(true);
    connect(salvaCome, &QPushButton::clicked, this, &SezioneChecklist::chiediNome);
    comandi->addWidget(salvaCome, 0, Qt::AlignLeading);
    contenuto->addLayout(comandi);

    connect(dati.archivio.get(), &Archivio::salvato, this, &SezioneChecklist::aggiorna);
    connect(dati.archivio.get(), &Archivio::ripristinato, this, &SezioneChecklist::aggiorna);
    connect(dati.vista.get(), &PreferenzeVista::versioneCambiata, this, &SezioneChecklist::aggiorna);
    // This must come last: it writes to the widgets made above without checking for null.
    aggiorna();
}

// Makes the caption and an empty, scrollable row for the chips; aggiornaChip() fills it and sets
// its height.
QWidget* SezioneChecklist::creaScelta()
{
    scelta = new QWidget(this);
    scelta->setObjectName("sceltaKit");
    auto* colonna = new QVBoxLayout(scelta);
    colonna->setContentsMargins(0, 0, 0, 4);
    colonna->setSpacing(4);
    didascalia = TestoSemplice::etichetta(QString(), scelta);
    didascalia->setObjectName("didascaliaScelta");
    tingi(*didascalia, RuoloColore::secondario);
    colonna->addWidget(didascalia);
    scorrimento = new QScrollArea(scelta);
    scorrimento->setObjectName("chipScelta");
    scorrimento->setFrameShape(QFrame::NoFrame);
    // With both bars off the area can still scroll, so a long row of chips neither widens the
    // section nor shows a bar.
    scorrimento->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scorrimento->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scorrimento->setWidgetResizable(true);
    // It has no parent here because setWidget() takes ownership of it.
    auto* fila = new QWidget;
    chip = new QHBoxLayout(fila);
    chip->setContentsMargins(0, 0, 0, 0);
    chip->setSpacing(6);
    // setWidget() turns the child's background fill on, so the call that turns it off has to come
    // after this one.
    scorrimento->setWidget(fila);
    // The chips sit on the section's ground: the scroll area would fill its child.
    fila->setAutoFillBackground(false);
    scorrimento->viewport()->setAutoFillBackground(false);
    colonna->addWidget(scorrimento);
    return scelta;
}

QWidget* SezioneChecklist::creaNuova()
{
    auto* fila = new QWidget(this);
    fila->setObjectName("rigaNuova");
    auto* orizzontale = new QHBoxLayout(fila);
    orizzontale->setContentsMargins(2, 3, 2, 3);
    orizzontale->setSpacing(8);
    auto* icona = new QLabel(fila);
    Icone::mostra(*icona, QStringLiteral("plus.circle"), RuoloColore::accento, 16);
    orizzontale->addWidget(icona, 0, Qt::AlignTop);
    nuova = new CampoCrescente(fila);
    nuova->setObjectName("nuovaRiga");
    nuova->setPlaceholderText(modello_.segnapostoNuova());
    nuova->setAccessibleName(modello_.segnapostoNuova());
    nuova->setFont(Tipografia::font(StileTesto::corpo));
    connect(nuova, &CampoCrescente::invio, this, &SezioneChecklist::aggiungi);
    // A line break that gets into the text, as in "pane\nlatte", adds at once, and the model
    // receives the whole text with its breaks. aggiungi() then empties the field, and an empty
    // text holds no break, so this cannot call itself in a loop.
    connect(nuova, &CampoCrescente::testoCambiato, this, [this](const QString& testo) {
        if (testo.contains(u'\n'))
            aggiungi();
    });
    orizzontale->addWidget(nuova, 1);
    return fila;
}

// The model is refreshed first because everything after it reads from the model. Calling this
// again at any time is harmless to the layout: it refills the parts and adds no new ones.
void SezioneChecklist::aggiorna()
{
    modello_.aggiorna();
    intestazione->setText(modello_.intestazione());
    // No value means no footer: the label is emptied and hidden, so it takes no space.
    const auto testoPiede = modello_.piede();
    piede->setText(testoPiede.value_or(QString()));
    piede->setVisible(testoPiede.has_value());
    aggiornaChip();
    aggiornaRighe();
    pulsanteMenu->setText(modello_.titoloMenu());
    pulsanteMenu->setToolTip(modello_.suggerimentoMenu());
    salvaCome->setVisible(modello_.mostraSalvaCome());
    salvaCome->setText(modello_.testoSalvaCome());
    salvaCome->setToolTip(TestoSemplice::perSuggerimento(modello_.suggerimentoSalvaCome()));
    // An open menu is past its aboutToShow, so it has to be refilled here or it would go on
    // showing the kits as they were.
    if (menu->isVisible())
        riempiMenu();
}

void SezioneChecklist::aggiornaChip()
{
    scelta->setVisible(modello_.mostraScelta());
    didascalia->setText(modello_.didascaliaScelta());
    // takeAt() hands over the layout item but not its widget, so the two are disposed of
    // separately. The closing stretch is an item with no widget, hence the test.
    while (QLayoutItem* vecchio = chip->takeAt(0)) {
        // The chip pressed may be the one that saved: it goes once its click returns.
        if (QWidget* w = vecchio->widget()) {
            // Hidden now, because deleteLater() waits for the event loop and the old chips would
            // otherwise linger beside the new ones.
            w->hide();
            w->deleteLater();
        }
        delete vecchio;
    }
    if (!modello_.mostraScelta())
        return;
    for (const auto& kit : modello_.scelte()) {
        auto* b = creaChip(kit, chip->parentWidget());
        // The lambda keeps its own copy of the id, as the kit is only a loop reference and will
        // not be there at the click.
        const QUuid id = kit.id;
        connect(b, &QPushButton::clicked, this, [this, id] { modello_.alternaKit(id); });
        chip->addWidget(b);
        // Shown before the height is measured: a layout leaves hidden widgets out of its size
        // hint, so the row would come out too low.
        b->show();
    }
    // The stretch takes the spare width, which keeps the chips at their own size on the leading
    // side.
    chip->addStretch(1);
    scorrimento->setFixedHeight(chip->parentWidget()->sizeHint().height());
}

// Matches the model's rows to the widgets already there, so a row that is still present keeps its
// widget through a redraw. With widgets A, B, C and model rows C, A, D, the new list is C's
// widget, A's widget and a fresh one for D; B's is left out.
void SezioneChecklist::aggiornaRighe()
{
    std::vector<QWidget*> vecchie = righe->righe();
    std::vector<QWidget*> nuove;
    for (auto& riga : modello_.modelliRighe()) {
        // The cast holds because this method is what fills the list, and it puts in
        // RigaDellaChecklist widgets only. A row whose editability has changed does not match and
        // gets a new widget.
        const auto stessa = std::find_if(vecchie.begin(), vecchie.end(), [&](QWidget* w) {
            auto* r = static_cast<RigaDellaChecklist*>(w);
            return r->id() == riga.riga().id && r->modificabile() == riga.modificabile();
        });
        if (stessa != vecchie.end()) {
            // The row model is moved away here, so its id and editability have to be read before
            // this point.
            static_cast<RigaDellaChecklist*>(*stessa)->aggiorna(std::move(riga));
            nuove.push_back(*stessa);
        } else {
            nuove.push_back(new RigaDellaChecklist(std::move(riga)));
        }
    }
    righe->imposta(nuove);
}

void SezioneChecklist::riempiMenu()
{
    menu->clear();
    // When the model gives a text for an empty menu, it is shown as an entry that cannot be
    // chosen.
    if (const auto vuoto = modello_.vuotoMenu())
        menu->addAction(TestoSemplice::perPulsante(*vuoto))->setEnabled(false);
    for (const auto& kit : modello_.scelte()) {
        const QUuid id = kit.id;
        auto* voce = menu->addAction(TestoSemplice::perPulsante(kit.titolo));
        voce->setProperty("collegato", kit.collegato);
        connect(voce, &QAction::triggered, this, [this, id] { modello_.alternaKit(id); });
    }
}

// The text is read and the field emptied before the model is called, so a redraw set off by the
// addition finds the field already clear. Focus then goes back to the field for the next row.
// Blank text is not filtered here but passed on.
void SezioneChecklist::aggiungi()
{
    const QString testo = nuova->testo();
    nuova->impostaTesto(QString());
    modello_.aggiungi(testo);
    nuova->setFocus(Qt::OtherFocusReason);
}

// The dialog does not block. domandaNome is a QPointer, so it turns null when WA_DeleteOnClose
// destroys the dialog: until then further clicks do nothing, and afterwards a new one can open.
void SezioneChecklist::chiediNome()
{
    if (domandaNome)
        return;
    auto* domanda = new QDialog(window());
    domandaNome = domanda;
    domanda->setObjectName("domandaSalvaCome");
    domanda->setAttribute(Qt::WA_DeleteOnClose);
    domanda->setWindowModality(Qt::WindowModal);
    domanda->setWindowTitle(modello_.titoloSalvaCome());
    auto* colonna = new QVBoxLayout(domanda);
    auto* titolo = TestoSemplice::etichetta(modello_.titoloSalvaCome(), domanda);
    titolo->setFont(Tipografia::font(StileTesto::intestazione, QFont::Bold));
    colonna->addWidget(titolo);
    auto* messaggio = TestoSemplice::etichetta(modello_.messaggioSalvaCome(), domanda);
    messaggio->setWordWrap(true);
    colonna->addWidget(messaggio);
    auto* campo = CampoTesto::nuovo(domanda);
    campo->setObjectName("nomeKit");
    campo->setPlaceholderText(ModelloSezioneChecklist::segnapostoNome());
    campo->setAccessibleName(ModelloSezioneChecklist::segnapostoNome());
    colonna->addWidget(campo);
    auto* pulsanti = new QDialogButtonBox(domanda);
    auto* salva = pulsanti->addButton(ModelloSezioneChecklist::pulsanteSalva(), QDialogButtonBox::AcceptRole);
    salva->setObjectName("salva");
    // The field starts empty and textChanged fires only on a change, so the button's first state
    // has to be set by hand.
    salva->setEnabled(false);
    salva->setDefault(true);
    pulsanti->addButton(ModelloFinestra::pulsanteAnnulla(), QDialogButtonBox::RejectRole)->setObjectName("annulla");
    colonna->addWidget(pulsanti);
    connect(campo, &QLineEdit::textChanged, salva,
            [salva](const QString& nome) { salva->setEnabled(ModelloSezioneChecklist::salvaAbilitato(nome)); });
    // The name is tested again on acceptance, so saving does not rest on the button's state alone.
    // A refused name leaves the dialog open.
    connect(pulsanti, &QDialogButtonBox::accepted, domanda, [this, domanda, campo] {
        if (!ModelloSezioneChecklist::salvaAbilitato(campo->text()))
            return;
        modello_.salvaCome(campo->text());
        domanda->accept();
    });
    connect(pulsanti, &QDialogButtonBox::rejected, domanda, &QDialog::reject);
    // open() returns at once, so the outcome is handled in the connections above and not after
    // this call.
    domanda->open();
}
