/*
 * Shows the kits in a list and the current kit's items beside it, and turns clicks, menu choices
 * and dialogs into calls on modello_. The model holds the state: the archive's and the wording's
 * signals run aggiorna, which reads texts, list and detail from it again. Naming and deleting take
 * two steps: the model is first told what is pending, then apriNome or apriElimina opens a dialog
 * for it, and closing that dialog ends the pending step and redraws. Widgets already on screen are
 * reused where they still match, so a redraw does not disturb what is being typed.
 */
#include "Zelbrani/Viste/ChecklistViste/PaginaListe.h"

#include "Zelbrani/ModelliVista/ModelloFinestra.h"
#include "Zelbrani/Servizi/CampoTesto.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/ColoriSeguiti.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/ChecklistViste/CampoCrescente.h"
#include "Zelbrani/Viste/ChecklistViste/RigaVoceKit.h"
#include "Zelbrani/Viste/ChecklistViste/RigheRiordinabili.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"
#include "Zelbrani/Viste/Domande.h"
#include "Zelbrani/Viste/Foglio.h"
#include "ZelbraniKit/Modello/Kit.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A plain one-pixel style rule in the separator colour; the frame belongs to genitore, and the
// caller only has to place it.
QFrame* divisore(QFrame::Shape forma, QWidget* genitore)
{
    auto* linea = new QFrame(genitore);
    linea->setFrameShape(forma);
    linea->setFrameShadow(QFrame::Plain);
    tingi(*linea, RuoloColore::separatore);
    return linea;
}

} // namespace

// The order matters. azioneNuovo must exist before creaVuoto connects a button to it, and both
// pages must be built before the closing call to aggiorna, which writes to their labels without
// checking them for null.
PaginaListe::PaginaListe(Dati& dati, QWidget* genitore) : QWidget(genitore), modello_(*dati.archivio, *dati.vista)
{
    setObjectName("paginaListe");
    // The text stays empty here because aggiornaTesti sets it, at the end of the constructor and
    // at each change of wording.
    azioneNuovo = new QAction(Icone::icona(QStringLiteral("plus"), RuoloColore::primario, 16), QString(), this);
    azioneNuovo->setObjectName("azioneNuovoKit");
    // nuovo must come first: apriNome opens nothing unless the model has an action pending.
    connect(azioneNuovo, &QAction::triggered, this, [this] {
        modello_.nuovo();
        apriNome();
    });
    addAction(azioneNuovo);

    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(0);
    elenco = new QListWidget(this);
    elenco->setObjectName("elencoKit");
    elenco->setFixedWidth(230);
    elenco->setFrameShape(QFrame::NoFrame);
    elenco->setContextMenuPolicy(Qt::CustomContextMenu);
    elenco->setSpacing(3);
    connect(elenco, &QListWidget::itemSelectionChanged, this, [this] {
        const auto scelti = elenco->selectedItems();
        // An empty selection becomes nullopt, which tells the model that no kit is chosen.
        modello_.scegli(scelti.isEmpty() ? std::nullopt : std::optional(scelti.front()->data(Qt::UserRole).toUuid()));
        // This runs inside the list's own signal. It does not come back here, since aggiornaElenco
        // blocks the list's signals, and the rows survive as long as ids and names are unchanged.
        aggiorna();
    });
    connect(elenco, &QListWidget::customContextMenuRequested, this, [this](const QPoint& dove) {
        const QListWidgetItem* voce = elenco->itemAt(dove);
        // A click below the last row hits no item and gets no menu.
        if (!voce)
            return;
        auto* menu = new QMenu(this);
        // popup returns at once, so the menu has to live on the heap and delete itself when it
        // closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The menu is tied to the id of the row under the pointer, not to whichever kit is
        // current.
        riempiMenu(*menu, voce->data(Qt::UserRole).toUuid());
        menu->popup(elenco->viewport()->mapToGlobal(dove));
    });
    fila->addWidget(elenco);
    fila->addWidget(divisore(QFrame::VLine, this));
    destra = new QStackedWidget(this);
    // The order of these two calls fixes the indexes that aggiornaDettaglio uses: 0 for the
    // detail, 1 for the empty page.
    destra->addWidget(creaDettaglio());
    destra->addWidget(creaVuoto());
    fila->addWidget(destra, 1);

    connect(dati.archivio.get(), &Archivio::salvato, this, &PaginaListe::aggiorna);
    connect(dati.archivio.get(), &Archivio::ripristinato, this, &PaginaListe::aggiorna);
    connect(dati.vista.get(), &PreferenzeVista::versioneCambiata, this, &PaginaListe::aggiorna);
    aggiorna();
}

// Builds the page of the current kit from top to bottom: name and menu, scrolling items, then the
// entry row, which stays outside the scroll area and so is always in view. The labels are left
// empty for aggiornaTesti and aggiornaDettaglio to fill.
QWidget* PaginaListe::creaDettaglio()
{
    auto* dettaglio = new QWidget(this);
    dettaglio->setObjectName("dettaglioKit");
    auto* colonna = new QVBoxLayout(dettaglio);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);

    auto* testa = new QHBoxLayout;
    testa->setContentsMargins(20, 12, 20, 12);
    nomeKit = TestoSemplice::etichetta(QString(), dettaglio);
    nomeKit->setObjectName("nomeKit");
    nomeKit->setFont(Tipografia::font(StileTesto::titolo2, QFont::DemiBold));
    testa->addWidget(nomeKit, 1);
    menuKit = new QToolButton(dettaglio);
    menuKit->setObjectName("menuKitCorrente");
    menuKit->setPopupMode(QToolButton::InstantPopup);
    menuKit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    menuKit->setAutoRaise(true);
    menuKit->setIcon(Icone::icona(QStringLiteral("ellipsis.circle"), RuoloColore::primario, 16));
    auto* menu = new QMenu(menuKit);
    // Filled each time it opens, so the entries carry the current wording and the id of the kit
    // that is current then. Clearing also deletes the actions of the previous opening, and their
    // connections with them.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        if (const auto kit = modello_.corrente())
            riempiMenu(*menu, kit->id);
    });
    menuKit->setMenu(menu);
    testa->addWidget(menuKit);
    colonna->addLayout(testa);

    auto* scorrimento = new QScrollArea(dettaglio);
    scorrimento->setObjectName("scorrimentoVoci");
    scorrimento->setFrameShape(QFrame::NoFrame);
    scorrimento->setWidgetResizable(true);
    // Made without a parent because setWidget below hands it to the scroll area.
    auto* contenuto = new QWidget;
    auto* pila = new QVBoxLayout(contenuto);
    pila->setContentsMargins(0, 0, 0, 0);
    voci = new RigheRiordinabili(contenuto);
    voci->setObjectName("vociKit");
    connect(voci, &RigheRiordinabili::spostate, this, [this](const QList<int>& origini, int destinazione) {
        // The kit is looked up when the move arrives; if none is current by then, the move is
        // dropped.
        if (const auto kit = modello_.corrente())
            modello_.riordinaVoci(kit->id, origini, destinazione);
    });
    pila->addWidget(voci);
    // Takes up the spare height, so that a few items stay at the top instead of spreading out.
    pila->addStretch(1);
    scorrimento->setWidget(contenuto);
    // The items lie on the list's ground, as the rows of an inset list.
    coloraSeguendoTema(*contenuto, [](QPalette& lista) {
        lista.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Base));
    });
    colonna->addWidget(scorrimento, 1);

    colonna->addWidget(divisore(QFrame::HLine, dettaglio));
    auto* aggiunta = new QWidget(dettaglio);
    aggiunta->setObjectName("rigaNuovaVoce");
    aggiunta->setAutoFillBackground(true);
    coloraSeguendoTema(*aggiunta,
                       [](QPalette& barra) { barra.setColor(QPalette::Window, Tema::colore(Materiale::regolare)); });
    auto* fondo = new QHBoxLayout(aggiunta);
    fondo->setContentsMargins(20, 10, 20, 10);
    fondo->setSpacing(8);
    auto* piu = new QLabel(aggiunta);
    Icone::mostra(*piu, QStringLiteral("plus.circle"), RuoloColore::secondario, 16);
    fondo->addWidget(piu, 0, Qt::AlignTop);
    nuovaVoce = new CampoCrescente(aggiunta);
    nuovaVoce->setObjectName("nuovaVoce");
    nuovaVoce->setFont(Tipografia::font(StileTesto::corpo));
    connect(nuovaVoce, &CampoCrescente::invio, this, &PaginaListe::aggiungi);
    // Return arrives as invio and never puts a line break in the text, so a break found here came
    // with a paste or similar insertion, and the whole block is added at once.
    connect(nuovaVoce, &CampoCrescente::testoCambiato, this, [this](const QString& testo) {
        if (testo.contains(u'\n'))
            aggiungi();
    });
    fondo->addWidget(nuovaVoce, 1);
    colonna->addWidget(aggiunta);
    return dettaglio;
}

QWidget* PaginaListe::creaVuoto()
{
    auto* vuoto = new QWidget(this);
    vuoto->setObjectName("vuotoKit");
    auto* colonna = new QVBoxLayout(vuoto);
    colonna->setContentsMargins(40, 20, 40, 20);
    colonna->setSpacing(10);
    colonna->addStretch(1);
    auto* icona = new QLabel(vuoto);
    Icone::mostra(*icona, QStringLiteral("checklist"), RuoloColore::secondario, 40);
    icona->setAlignment(Qt::AlignCenter);
    colonna->addWidget(icona);
    vuotoTitolo = TestoSemplice::etichetta(QString(), vuoto);
    vuotoTitolo->setObjectName("vuotoTitolo");
    vuotoTitolo->setFont(Tipografia::font(StileTesto::titolo2, QFont::Bold));
    vuotoTitolo->setAlignment(Qt::AlignCenter);
    colonna->addWidget(vuotoTitolo);
    vuotoDescrizione = TestoSemplice::etichetta(QString(), vuoto);
    vuotoDescrizione->setObjectName("vuotoDescrizione");
    vuotoDescrizione->setWordWrap(true);
    vuotoDescrizione->setAlignment(Qt::AlignCenter);
    tingi(*vuotoDescrizione, RuoloColore::secondario);
    colonna->addWidget(vuotoDescrizione);
    vuotoNuovo = new QPushButton(vuoto);
    vuotoNuovo->setObjectName("vuotoNuovo");
    // Goes through the action, so this button and the action's other uses share one path.
    connect(vuotoNuovo, &QPushButton::clicked, azioneNuovo, &QAction::trigger);
    colonna->addWidget(vuotoNuovo, 0, Qt::AlignCenter);
    colonna->addStretch(1);
    return vuoto;
}

// Safe to repeat at any time after construction: each step compares or overwrites, and none of
// them changes the model.
void PaginaListe::aggiorna()
{
    aggiornaTesti();
    aggiornaElenco();
    aggiornaDettaglio();
}

// Writes all wording that depends on the model, which is why the builders leave those texts empty.
// An open dialog gets only its title or question renewed; its other texts stay as they were when
// it opened.
void PaginaListe::aggiornaTesti()
{
    setWindowTitle(modello_.titoloPagina());
    elenco->setAccessibleName(modello_.titoloPagina());
    azioneNuovo->setText(TestoSemplice::perPulsante(modello_.pulsanteNuovo()));
    azioneNuovo->setToolTip(modello_.suggerimentoNuovo());
    menuKit->setText(modello_.etichettaMenu());
    nuovaVoce->setPlaceholderText(modello_.segnapostoNuovaVoce());
    nuovaVoce->setAccessibleName(modello_.segnapostoNuovaVoce());
    vuotoTitolo->setText(modello_.vuotoTitolo());
    vuotoDescrizione->setText(modello_.vuotoDescrizione());
    vuotoNuovo->setText(TestoSemplice::perPulsante(modello_.pulsanteNuovo()));
    if (domandaNome)
        domandaNome->setWindowTitle(modello_.titoloAzione());
    if (domandaElimina)
        domandaElimina->setText(modello_.titoloElimina());
}

void PaginaListe::aggiornaElenco()
{
    // Clearing or selecting rows would emit itemSelectionChanged, and its handler would pass the
    // passing empty selection to the model as the user's choice and lose the current kit.
    const QSignalBlocker zitto(elenco);
    const auto tutti = modello_.kit();
    // Equal means the same number of rows with the same id and name in the same order. Two rows
    // against three kits fail on the count; a renamed kit fails on its text. The count is compared
    // first, which keeps the index into tutti within range below.
    bool uguale = elenco->count() == int(tutti.size());
    for (int i = 0; uguale && i < elenco->count(); ++i)
        uguale = elenco->item(i)->data(Qt::UserRole).toUuid() == tutti[std::size_t(i)]->id
            && elenco->item(i)->text() == tutti[std::size_t(i)]->nome;
    // The list may be the one whose pick brought us here: its rows stay while nothing changed.
    if (!uguale) {
        elenco->clear();
        for (const auto& kit : tutti) {
            // Passing elenco to the constructor appends the item and gives the list its ownership.
            auto* voce = new QListWidgetItem(kit->nome, elenco);
            voce->setData(Qt::UserRole, kit->id);
        }
    }
    // A rebuilt list has no selection, so the model's current kit is found again by id and
    // selected.
    const auto corrente = modello_.corrente();
    for (int i = 0; i < elenco->count(); ++i) {
        if (corrente && elenco->item(i)->data(Qt::UserRole).toUuid() == corrente->id)
            elenco->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
    }
}

// Matches the stored items against the rows on screen and hands over the resulting order. With
// rows a, b, c and a kit that now holds c, a, d, the rows of c and a are kept, d gets a new one,
// and b is left out of nuove, which makes imposta remove it.
void PaginaListe::aggiornaDettaglio()
{
    const auto kit = modello_.corrente();
    destra->setCurrentIndex(kit ? 0 : 1);
    if (!kit) {
        // The rows of the kit shown before must go too, not merely be hidden behind the empty
        // page.
        voci->imposta({});
        return;
    }
    nomeKit->setText(kit->nome);
    std::vector<QWidget*> vecchie = voci->righe();
    std::vector<QWidget*> nuove;
    for (const auto& voce : kit->voci()) {
        const auto stessa = std::find_if(vecchie.begin(), vecchie.end(), [&](QWidget* w) {
            // The cast relies on voci being given nothing but RigaVoceKit widgets, as this method
            // does.
            auto* r = static_cast<RigaVoceKit*>(w);
            // Both ids have to match, so a row is never carried over from one kit to another.
            return r->kit() == kit->id && r->id() == voce.id;
        });
        if (stessa != vecchie.end()) {
            static_cast<RigaVoceKit*>(*stessa)->aggiorna(voce);
            nuove.push_back(*stessa);
        } else {
            // Created without a parent; voci adopts it when it lays the rows out.
            nuove.push_back(new RigaVoceKit(modello_, kit->id, voce));
        }
    }
    voci->imposta(nuove);
}

// Adds the entries that act on one kit, for both the list's context menu and the button's menu.
// The id is captured by value, because the actions fire after this call has returned and the
// reference may be gone.
void PaginaListe::riempiMenu(QMenu& menu, const QUuid& kit)
{
    connect(menu.addAction(modello_.voceRinomina()), &QAction::triggered, this, [this, kit] {
        modello_.rinomina(kit);
        apriNome();
    });
    connect(menu.addAction(modello_.voceDuplica()), &QAction::triggered, this, [this, kit] {
        // Like renaming, this goes on to the name dialog, provided the model reports an action
        // pending.
        modello_.duplica(kit);
        apriNome();
    });
    menu.addSeparator();
    connect(menu.addAction(TestoSemplice::perPulsante(modello_.voceElimina())), &QAction::triggered, this, [this, kit] {
        modello_.chiediElimina(kit);
        apriElimina();
    });
}

// Asks for the name of the pending action. It does nothing without such an action or while a name
// dialog is still alive, so there is at most one; the QPointer turns null by itself once the
// dialog is deleted, and the next call can open another.
void PaginaListe::apriNome()
{
    if (!modello_.azione() || domandaNome)
        return;
    auto* domanda = new QDialog(window());
    domandaNome = domanda;
    domanda->setObjectName("domandaNomeKit");
    // The dialog outlives this method, because open does not wait, and deletes itself after
    // closing.
    domanda->setAttribute(Qt::WA_DeleteOnClose);
    domanda->setWindowModality(Qt::WindowModal);
    domanda->setWindowTitle(modello_.titoloAzione());
    Foglio::attacca(*domanda);
    auto* colonna = new QVBoxLayout(domanda);
    auto* titolo = TestoSemplice::etichetta(modello_.titoloAzione(), domanda);
    titolo->setObjectName("titoloAzione");
    titolo->setFont(Tipografia::font(StileTesto::intestazione, QFont::Bold));
    colonna->addWidget(titolo);
    auto* campo = CampoTesto::nuovo(domanda, modello_.nome());
    campo->setObjectName("nome");
    campo->setObjectName("nome");
    campo->setPlaceholderText(ModelloPaginaListe::segnapostoNome());
    // A name to change is there to be typed over.
    campo->selectAll();
    colonna->addWidget(campo);
    auto* pulsanti = new QDialogButtonBox(domanda);
    auto* ok = pulsanti->addButton(ModelloPaginaListe::pulsanteOK(), QDialogButtonBox::AcceptRole);
    ok->setObjectName("ok");
    ok->setDefault(true);
    // Set once by hand, since textChanged is connected only after the field has its first text.
    ok->setEnabled(modello_.confermabile());
    pulsanti->addButton(ModelloFinestra::pulsanteAnnulla(), QDialogButtonBox::RejectRole)->setObjectName("annulla");
    colonna->addWidget(pulsanti);
    // Each edit goes straight to the model, which alone decides whether the name can be confirmed;
    // the button just mirrors the answer.
    connect(campo, &QLineEdit::textChanged, domanda, [this, ok](const QString& nome) {
        modello_.impostaNome(nome);
        ok->setEnabled(modello_.confermabile());
    });
    connect(pulsanti, &QDialogButtonBox::accepted, domanda, [this, domanda] {
        // A name that cannot be confirmed leaves the dialog open.
        if (!modello_.confermabile())
            return;
        // Must come before accept, which emits finished, and that handler closes the action in the
        // model.
        modello_.conferma();
        domanda->accept();
    });
    connect(pulsanti, &QDialogButtonBox::rejected, domanda, &QDialog::reject);
    // finished comes for OK, Cancel and Escape alike, so the pending action is closed whichever
    // way the dialog ends.
    connect(domanda, &QDialog::finished, this, [this] {
        modello_.chiudiAzione();
        aggiorna();
    });
    domanda->open();
}

// Asks before the kit marked by chiediElimina is deleted. The same guards as in apriNome apply:
// something must be pending, and no earlier question may be alive.
void PaginaListe::apriElimina()
{
    if (!modello_.daEliminare() || domandaElimina)
        return;
    auto* domanda = Domande::nuova(window(), "confermaEliminaKit");
    domandaElimina = domanda;
    domanda->setIcon(QMessageBox::Warning);
    domanda->setText(modello_.titoloElimina());
    domanda->setInformativeText(modello_.messaggioElimina());
    TestoSemplice::semplice(*domanda);
    auto* elimina =
        domanda->addButton(TestoSemplice::perPulsante(modello_.pulsanteElimina()), QMessageBox::DestructiveRole);
    elimina->setObjectName("elimina");
    QPushButton* annulla = domanda->addButton(QMessageBox::Cancel);
    annulla->setText(ModelloFinestra::pulsanteAnnulla());
    Domande::conDistruttivo(*domanda, *elimina, *annulla);
    connect(domanda, &QMessageBox::finished, this, [this, domanda, elimina] {
        // Only a click on the delete button confirms. Cancel and Escape take the other branch,
        // which ends the request without deleting.
        if (domanda->clickedButton() == elimina)
            modello_.confermaElimina();
        else
            modello_.chiudiElimina();
        aggiorna();
    });
    domanda->open();
}

// Takes the entry over into the current kit. A text such as "Guanti", a line break and "Casco" is
// passed on in one call, break included.
void PaginaListe::aggiungi()
{
    const QString testo = nuovaVoce->testo();
    // The text is copied above before the field is emptied. impostaTesto does not emit
    // testoCambiato, so emptying the field cannot call this method again.
    nuovaVoce->impostaTesto(QString());
    modello_.aggiungi(testo);
    // Keeps the keyboard in the field, ready for the next entry.
    nuovaVoce->setFocus(Qt::OtherFocusReason);
}
