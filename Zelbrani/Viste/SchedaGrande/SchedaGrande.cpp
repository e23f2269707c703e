/*
 * Shows and edits one task on two stacked pages: the form with its side panel, and a notice for a
 * task that can no longer be found. What is typed goes from the fields into ModelloSchedaGrande,
 * and aggiorna() brings the state back from the model when the archive is saved or restored or the
 * view preferences change. Focus moves are passed to the model as well, so it can tell which field
 * is being edited. The pages are built before the signals are connected, because aggiorna() and
 * seguiFuoco() use the widgets created there.
 */
#include "Zelbrani/Viste/SchedaGrande/SchedaGrande.h"

#include "Zelbrani/ModelliVista/ModelloFinestra.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/ChecklistViste/CampoCrescente.h"
#include "Zelbrani/Viste/ChecklistViste/SezioneChecklist.h"
#include "Zelbrani/Viste/ChecklistViste/SezioneModulo.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"
#include "Zelbrani/Viste/DettaglioProgetto/PannelloCompito.h"
#include "Zelbrani/Viste/Foglio.h"
#include "Zelbrani/Viste/SegnoLavoro.h"
#include "ZelbraniKit/Modello/Compito.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

SchedaGrande::SchedaGrande(Dati& dati, Navigazione& navigazione, const QUuid& compito, std::function<void()> chiudi,
                           std::unique_ptr<AttesaRiavviabile> attesa, QWidget* genitore)
    : QWidget(genitore)
    , modello_(dati.archivio, *dati.vista, compito, std::move(attesa))
    , chiudi_(std::move(chiudi))
{
    setObjectName("schedaGrandeContenuto");
    pile = new QStackedLayout(this);
    // The order of these two calls fixes the page numbers that mostraCancellato() and aggiorna()
    // rely on: 0 is the form, 1 the notice.
    pile->addWidget(creaScheda(dati, navigazione));
    pile->addWidget(creaCancellato());
    connect(dati.archivio.get(), &Archivio::salvato, this, &SchedaGrande::aggiorna);
    connect(dati.archivio.get(), &Archivio::ripristinato, this, &SchedaGrande::aggiorna);
    connect(dati.vista.get(), &PreferenzeVista::versioneCambiata, this, &SchedaGrande::aggiorna);
    fuoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) { seguiFuoco(ora); });
    // The first fill is called by hand, since no signal has arrived yet. A task that is already
    // missing opens straight on page 1.
    aggiorna();
}

SchedaGrande::~SchedaGrande()
{
    // Qt would drop this connection by itself only in ~QObject(), after ~QWidget() has deleted the
    // children. A focus change in between would run seguiFuoco() on a modello_ that is already
    // destroyed.
    disconnect(fuoco);
}

// Returns at once, with the sheet open. The sheet deletes itself on closing, so the returned
// pointer must not be used after that. `chiudi` goes to the card for its close buttons, while
// `chiuso` hangs on finished(), which Escape reaches too. The window title is read once, here.
QDialog* SchedaGrande::inFoglio(QWidget* finestra, Dati& dati, Navigazione& navigazione, const QUuid& compito,
                                std::function<void()> chiudi, std::function<void()> chiuso)
{
    auto* foglio = new QDialog(finestra);
    foglio->setObjectName("schedaGrande");
    foglio->setAttribute(Qt::WA_DeleteOnClose);
    foglio->setWindowModality(Qt::WindowModal);
    foglio->setWindowTitle(dati.archivio->titolo(compito).value_or(ModelloFinestra::compitoCancellato()));
    foglio->resize(940, 660);
    Foglio::attacca(*foglio);
    auto* colonna = new QVBoxLayout(foglio);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addWidget(new SchedaGrande(dati, navigazione, compito, std::move(chiudi),
                                        std::make_unique<AttesaTimer>(ModelloSchedaGrande::ritardo), foglio));
    QObject::connect(foglio, &QDialog::finished, foglio, [chiuso] { chiuso(); });
    foglio->open();
    return foglio;
}

QWidget* SchedaGrande::creaScheda(Dati& dati, Navigazione& navigazione)
{
    auto* scheda = new QWidget(this);
    scheda->setObjectName("scheda");
    auto* fila = new QHBoxLayout(scheda);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(0);

    auto* scorrimento = new QScrollArea(scheda);
    scorrimento->setObjectName("moduloScheda");
    scorrimento->setFrameShape(QFrame::NoFrame);
    scorrimento->setWidgetResizable(true);
    scorrimento->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Needs no parent: setWidget() below hands the form to the scroll area, which owns it from
    // then on.
    auto* modulo = new QWidget;
    auto* colonna = new QVBoxLayout(modulo);
    colonna->setContentsMargins(20, 20, 20, 20);
    colonna->setSpacing(18);

    auto* testa = new QWidget(modulo);
    auto sezione = SezioneModulo::crea(testa);
    auto* rigaTitolo = new QHBoxLayout;
    rigaTitolo->setSpacing(10);
    titolo = new CampoCrescente(testa);
    titolo->setObjectName("titoloScheda");
    titolo->setPlaceholderText(ModelloSchedaGrande::segnapostoTitolo());
    titolo->setAccessibleName(ModelloSchedaGrande::segnapostoTitolo());
    titolo->setFont(Tipografia::font(StileTesto::titoloGrande, QFont::DemiBold));
    connect(titolo, &CampoCrescente::testoCambiato, this, [this](const QString& t) { modello_.scriviTitolo(t); });
    connect(titolo, &CampoCrescente::invio, this, [this] { modello_.salvaTitolo(); });
    rigaTitolo->addWidget(titolo, 1);
    segno = new QWidget(testa);
    segno->setObjectName("postoSegno");
    (new QHBoxLayout(segno))->setContentsMargins(0, 8, 0, 0);
    rigaTitolo->addWidget(segno, 0, Qt::AlignTop);
    sezione.contenuto->addLayout(rigaTitolo);
    sezione.contenuto->addWidget(creaProgetto(testa));
    colonna->addWidget(testa);

    auto* pezzoNota = new QWidget(modulo);
    auto sezioneNota = SezioneModulo::crea(pezzoNota);
    sezioneNota.intestazione->setText(ModelloSchedaGrande::intestazioneNota());
    sezioneNota.intestazione->show();
    nota = new QPlainTextEdit(pezzoNota);
    nota->setObjectName("notaScheda");
    nota->setAccessibleName(ModelloSchedaGrande::intestazioneNota());
    nota->setFrameShape(QFrame::NoFrame);
    // Tab goes on to the next control, as everywhere else in the card.
    nota->setTabChangesFocus(true);
    nota->setMinimumHeight(220);
    nota->setFont(Tipografia::font(StileTesto::corpo));
    nota->viewport()->setAutoFillBackground(false);
    // This also fires when mostraCampi() sets the text; the model then gets back the text it has
    // just supplied.
    connect(nota, &QPlainTextEdit::textChanged, this, [this] { modello_.scriviNota(nota->toPlainText()); });
    sezioneNota.contenuto->addWidget(nota);
    colonna->addWidget(pezzoNota);

    colonna->addWidget(new SezioneChecklist(dati, navigazione, modello_.compitoID(), modulo));
    colonna->addStretch(1);
    scorrimento->setWidget(modulo);
    fila->addWidget(scorrimento, 1);

    auto* divisore = new QFrame(scheda);
    divisore->setFrameShape(QFrame::VLine);
    divisore->setFrameShadow(QFrame::Plain);
    tingi(*divisore, RuoloColore::separatore);
    fila->addWidget(divisore);

    auto* pannello = new PannelloCompito(
        dati, navigazione, modello_.compitoID(),
        [this] {
            // chiudi_ belongs to the caller and may take the card away, so what is typed is saved
            // before it runs.
            modello_.salvaTutto();
            chiudi_();
        },
        true, scheda);
    pannello->setFixedWidth(340);
    fila->addWidget(pannello);
    return scheda;
}

QWidget* SchedaGrande::creaProgetto(QWidget* genitore)
{
    auto* riga = new QWidget(genitore);
    riga->setObjectName("rigaProgetto");
    auto* fila = new QHBoxLayout(riga);
    fila->setContentsMargins(2, 0, 0, 2);
    fila->setSpacing(5);
    auto* icona = new QLabel(riga);
    Icone::mostra(*icona, QStringLiteral("folder"), RuoloColore::secondario, 14);
    fila->addWidget(icona);
    // Starts empty. aggiorna() writes the name and, for a task without a project, hides the whole
    // row through parentWidget(), icon included, so the label must stay a direct child of `riga`.
    progetto = TestoSemplice::etichetta(QString(), riga);
    progetto->setObjectName("progettoScheda");
    progetto->setFont(Tipografia::font(StileTesto::richiamo));
    tingi(*progetto, RuoloColore::secondario);
    fila->addWidget(progetto, 1);
    return riga;
}

QWidget* SchedaGrande::creaCancellato()
{
    auto* vuoto = new QWidget(this);
    vuoto->setObjectName("compitoCancellato");
    auto* colonna = new QVBoxLayout(vuoto);
    colonna->setSpacing(12);
    colonna->addStretch(1);
    auto* icona = new QLabel(vuoto);
    Icone::mostra(*icona, QStringLiteral("trash"), RuoloColore::secondario, 40);
    icona->setAlignment(Qt::AlignCenter);
    colonna->addWidget(icona);
    auto* testo = TestoSemplice::etichetta(ModelloFinestra::compitoCancellato(), vuoto);
    testo->setObjectName("testoCancellato");
    testo->setFont(Tipografia::font(StileTesto::titolo2, QFont::Bold));
    testo->setAlignment(Qt::AlignCenter);
    colonna->addWidget(testo);
    auto* chiudi = new QPushButton(ModelloFinestra::chiudi(), vuoto);
    // aggiorna() looks the button up by this name to give it the focus, so the two strings must
    // change together.
    chiudi->setObjectName("chiudiScheda");
    connect(chiudi, &QPushButton::clicked, this, [this] { chiudi_(); });
    colonna->addWidget(chiudi, 0, Qt::AlignCenter);
    colonna->addStretch(1);
    return vuoto;
}

bool SchedaGrande::mostraCancellato() const
{
    return pile->currentIndex() == 1;
}

void SchedaGrande::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // The model is told first, so that the fields then show the text it holds after appare().
    modello_.appare();
    mostraCampi();
}

// Off screen by any path (the sheet closed, replaced or its window gone): what is typed is saved.
void SchedaGrande::hideEvent(QHideEvent* evento)
{
    QWidget::hideEvent(evento);
    modello_.salvaTutto();
}

// "Chiudi" is the cancel action of the missing task: Escape presses it.
void SchedaGrande::keyPressEvent(QKeyEvent* evento)
{
    // While the form is showing, Escape goes to the base class, which ignores it and lets it
    // travel up to the parent. In the sheet QDialog then rejects itself, and hideEvent() does the
    // saving.
    if (mostraCancellato() && evento->key() == Qt::Key_Escape) {
        evento->accept();
        chiudi_();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void SchedaGrande::seguiFuoco(QWidget* ora)
{
    // `ora` is null when no widget of the program has the focus, for example after a switch to
    // another application. That case, like a move to another control, counts as no field being
    // edited.
    if (ora && ora == titolo)
        modello_.impostaFuoco(CampoScheda::titolo);
    else if (ora && ora == nota)
        modello_.impostaFuoco(CampoScheda::nota);
    else
        modello_.impostaFuoco(std::nullopt);
}

void SchedaGrande::aggiorna()
{
    if (!modello_.compito()) {
        // The focus moves only at the switch to the notice. Further signals for a task that is
        // still missing leave it where the user has put it.
        if (!mostraCancellato()) {
            pile->setCurrentIndex(1);
            pile->currentWidget()->findChild<QPushButton*>("chiudiScheda")->setFocus();
        }
        return;
    }
    // A task that is found again, for example after a restore, brings the form back.
    pile->setCurrentIndex(0);
    // The model takes in the change before mostraCampi() reads the texts from it; the other order
    // would show the old ones.
    modello_.archivioCambiato();
    mostraCampi();
    aggiornaSegno();
    const auto nome = modello_.nomeProgetto();
    progetto->setText(nome.value_or(QString()));
    progetto->parentWidget()->setVisible(nome.has_value());
}

void SchedaGrande::aggiornaSegno()
{
    // The kind on show is kept in the badge's dynamic property "tipo", so a refresh with the same
    // kind leaves the badge alone. When the kind changes, the old badge is deleted and `vecchio`
    // cleared, which leads into the creation below. When there is no kind any more, the badge is
    // deleted and its holder hidden.
    const auto tipo = modello_.segnoLavoro();
    auto* vecchio = segno->findChild<SegnoLavoro*>();
    if (vecchio && (!tipo || vecchio->property("tipo").toInt() != int(*tipo))) {
        delete vecchio;
        vecchio = nullptr;
    }
    if (tipo && !vecchio) {
        auto* nuovo = new SegnoLavoro(*tipo, segno);
        nuovo->setObjectName("segnoLavoro");
        nuovo->setProperty("tipo", int(*tipo));
        segno->layout()->addWidget(nuovo);
    }
    segno->setVisible(tipo.has_value());
}

void SchedaGrande::mostraCampi()
{
    titolo->impostaTesto(modello_.titolo());
    // setPlainText() puts the cursor back at the start and clears the undo history. aggiorna()
    // also runs after saves, so without this comparison a save in the middle of typing would move
    // the cursor away.
    if (nota->toPlainText() != modello_.nota())
        nota->setPlainText(modello_.nota());
}
