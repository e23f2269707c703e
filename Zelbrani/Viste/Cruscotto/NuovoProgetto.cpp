/*
 * Builds the project sheet around modello_, which holds the typed values and decides the note, the
 * confirm title and whether confirming is possible. Edits go from the fields into the model, and
 * aggiorna() brings the model's answers back to the widgets. Changes of the archive and kind
 * requests from the menu enter by the same route, through leggiProgetti() and seguiRichiesta().
 * While open with the photo and video tools on, the sheet is registered with the shared add state
 * under its own idAggiunta.
 */
#include "Zelbrani/Viste/Cruscotto/NuovoProgetto.h"

#include "Zelbrani/ModelliVista/ModelloFinestra.h"
#include "Zelbrani/ModelliVista/Tavolozza.h"
#include "Zelbrani/Servizi/CampoTesto.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Cruscotto/EtichettaAvviso.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"
#include "Zelbrani/Viste/SceltaTipo.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An archive that throws while being read counts as having no projects, so the sheet can still be
// built and refreshed.
std::vector<std::shared_ptr<Progetto>> tutti(Archivio& archivio)
{
    try {
        return archivio.tuttiIProgetti();
    } catch (const std::exception&) {
        return {};
    }
}

QIcon campione(const QString& hex)
{
    QPixmap punto(12, 12);
    // A new pixmap has undefined contents; without this fill the corners around the dot could show
    // garbage.
    punto.fill(Qt::transparent);
    QPainter pittore(&punto);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(QColor(hex));
    pittore.drawEllipse(punto.rect());
    return QIcon(punto);
}

} // namespace

NuovoProgetto::NuovoProgetto(Dati& dati, QWidget* finestra)
    : QDialog(finestra)
    , dati_(dati)
    , aggiunta(dati.aggiunta.get())
    , modello_(tutti(*dati.archivio), dati.vista->strumentiFotoVideo())
{
    setObjectName("nuovoProgetto");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(ModelloFinestra::titoloNuovoProgetto());
    setFixedWidth(larghezza);
    // Must come before costruisci(), which selects the combo box entry from modello_.colore.
    modello_.colore = Tavolozza::primoLibero(tutti(*dati.archivio));
    costruisci();
    connect(dati.archivio.get(), &Archivio::salvato, this, &NuovoProgetto::leggiProgetti);
    connect(dati.archivio.get(), &Archivio::ripristinato, this, &NuovoProgetto::leggiProgetti);
    connect(dati.aggiunta.get(), &StatoAggiunta::richiestaCambiata, this, &NuovoProgetto::seguiRichiesta);
    // Registered only after costruisci() and the connections, so a kind request that arrives now
    // finds the widgets that aggiorna() writes to.
    if (modello_.strumentiFotoVideo)
        dati.aggiunta->apre(idAggiunta);
    // Closed, the sheet no longer takes the menu's kind commands, though it is deleted later.
    connect(this, &QDialog::finished, this, &NuovoProgetto::chiudeAggiunta);
    aggiorna();
}

// Covers a sheet destroyed without finishing, for example together with its parent window.
NuovoProgetto::~NuovoProgetto()
{
    chiudeAggiunta();
}

// Can run twice for one sheet, on finished and again from the destructor, both times with the same
// id. The QPointer is null once the add state has been destroyed, which makes the call do nothing.
void NuovoProgetto::chiudeAggiunta()
{
    if (aggiunta)
        aggiunta->chiude(idAggiunta);
}

void NuovoProgetto::costruisci()
{
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(20, 20, 20, 20);
    colonna->setSpacing(14);
    auto* titolo = TestoSemplice::etichetta(ModelloFinestra::titoloNuovoProgetto(), this);
    titolo->setObjectName("titoloFoglio");
    titolo->setFont(Tipografia::font(StileTesto::titolo2, QFont::DemiBold));
    colonna->addWidget(titolo);

    // Without these tools tipo stays null, which is why aggiorna() tests it before use.
    if (modello_.strumentiFotoVideo) {
        tipo = new SceltaTipo(ModelloNuovoProgetto::primaScelta(), this);
        connect(tipo, &SceltaTipo::sceltaCambiata, this, [this](SceltaAggiunta scelta) {
            modello_.scelta = scelta;
            aggiorna();
        });
        colonna->addWidget(tipo, 0, Qt::AlignLeft);
    }

    auto* modulo = new QFormLayout;
    modulo->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    nome = CampoTesto::nuovo(this);
    nome->setObjectName("nome");
    nome->setPlaceholderText(localizza("Matrimonio Rossi"));
    modulo->addRow(localizza("Nome"), nome);
    abbreviazioni = CampoTesto::nuovo(this);
    abbreviazioni->setObjectName("abbreviazioni");
    abbreviazioni->setPlaceholderText(localizza("ROS, sposi"));
    modulo->addRow(localizza("Abbreviazioni"), abbreviazioni);
    colore = new QComboBox(this);
    colore->setObjectName("colore");
    // The hex string is stored as item data: findData() below looks it up, and the change handler
    // reads it back into the model.
    for (const ColoreTavolozza& c : Tavolozza::colori())
        colore->addItem(campione(c.hex), c.nome, c.hex);
    // findData() gives -1 for a colour that is not in the list, and max(0, -1) then selects the
    // first entry. The handler is connected further down, so this selection does not write to the
    // model.
    colore->setCurrentIndex(std::max(0, colore->findData(modello_.colore)));
    modulo->addRow(localizza("Colore"), colore);
    colonna->addLayout(modulo);

    nota = new EtichettaAvviso("nota", Tipografia::font(StileTesto::didascalia), this);
    colonna->addWidget(nota);
    auto* spiegazione = TestoSemplice::etichetta(ModelloNuovoProgetto::spiegazione(), this);
    spiegazione->setObjectName("spiegazione");
    spiegazione->setFont(Tipografia::font(StileTesto::didascalia));
    spiegazione->setWordWrap(true);
    tingi(*spiegazione, RuoloColore::secondario);
    colonna->addWidget(spiegazione);

    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    auto* annulla = new QPushButton(ModelloFinestra::pulsanteAnnulla(), this);
    annulla->setObjectName("annulla");
    // Push buttons in a dialog are auto-default, and a focused one would take Return; with this
    // off, Return stays with the confirm button.
    annulla->setAutoDefault(false);
    fila->addWidget(annulla);
    conferma = new QPushButton(this);
    conferma->setObjectName("crea");
    conferma->setDefault(true);
    fila->addWidget(conferma);
    colonna->addLayout(fila);

    // The name can change the note and whether confirming is allowed, so it refreshes the sheet;
    // abbreviations and colour are only stored.
    connect(nome, &QLineEdit::textChanged, this, [this](const QString& testo) {
        modello_.nome = testo;
        aggiorna();
    });
    connect(abbreviazioni, &QLineEdit::textChanged, this,
            [this](const QString& testo) { modello_.abbreviazioni = testo; });
    connect(colore, &QComboBox::currentIndexChanged, this,
            [this] { modello_.colore = colore->currentData().toString(); });
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(conferma, &QPushButton::clicked, this, &NuovoProgetto::crea);
}

// Runs after a save or a restore of the archive, so the note and the confirm button follow the
// current projects while the sheet is open.
void NuovoProgetto::leggiProgetti()
{
    modello_.impostaProgetti(tutti(*dati_.archivio));
    aggiorna();
}

void NuovoProgetto::aggiorna()
{
    const auto testoNota = modello_.nota();
    nota->setVisible(testoNota.has_value());
    if (testoNota)
        nota->imposta(QStringLiteral("exclamationmark.triangle"), *testoNota, RuoloColore::arancione);
    // Sets the picker from the model too, so a kind chosen through the File menu shows here as
    // well.
    if (tipo)
        tipo->impostaScelta(modello_.scelta);
    conferma->setText(TestoSemplice::perPulsante(modello_.titoloConferma()));
    conferma->setEnabled(modello_.confermabile());
}

// Any open add form follows the File menu's kind commands; the request's token is not compared.
void NuovoProgetto::seguiRichiesta()
{
    const auto& richiesta = dati_.aggiunta->richiesta();
    if (!modello_.strumentiFotoVideo || !richiesta)
        return;
    modello_.scelta = richiesta->scelta;
    aggiorna();
}

// The model hands out a project only when it has one to give; otherwise the sheet stays open
// unchanged. accept() emits finished, which in turn unregisters the sheet from the add state.
void NuovoProgetto::crea()
{
    const auto nuovo = modello_.nuovo();
    if (!nuovo)
        return;
    dati_.archivio->nuovoProgetto(nuovo->nome, nuovo->abbreviazioni, nuovo->coloreHex, nuovo->tipo);
    accept();
}
