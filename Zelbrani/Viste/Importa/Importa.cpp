/*
 * Shows the import of reminder lists as a set of pages, which ridisegna shows or hides according
 * to the phase ModelloImporta reports. costruisci makes the pages once; after that a click or an
 * edit goes to the model, and when the model emits cambiato, ridisegna reads it again and rewrites
 * pages, rows and results. The choices live in the model, so what the widgets show has to come
 * from there. FoglioImporta puts the pages in a dialog, follows their height and refuses to close
 * while an import runs.
 */
#include "Zelbrani/Viste/Importa/Importa.h"

#include "Zelbrani/ModelliVista/ModelloFinestra.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Servizi/CampoTesto.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/PagineAgenda.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"
#include "Zelbrani/Viste/DaSmistare/EtichettaSimbolo.h"
#include "Zelbrani/Viste/DaSmistare/RuotaAttesa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using Fase = ModelloImporta::Fase;

QLabel* testoChe(const QString& testo, StileTesto stile, RuoloColore ruolo, QWidget* genitore)
{
    auto* etichetta = TestoSemplice::etichetta(testo, genitore);
    etichetta->setFont(Tipografia::font(stile));
    etichetta->setWordWrap(true);
    tingi(*etichetta, ruolo);
    return etichetta;
}

} // namespace

// The model comes before costruisci, which uses it as the context of some connections, and the
// widgets come before ridisegna, which writes to them without checking for null. The last call
// draws the model's starting state.
Importa::Importa(std::optional<ChiamateImportatore> importatore, Archivio& archivio, Azioni azioni, QWidget* genitore)
    : QWidget(genitore)
    , azioni_(std::move(azioni))
{
    setObjectName(QStringLiteral("importa"));
    modello_ = new ModelloImporta(std::move(importatore), archivio, this);
    costruisci();
    connect(modello_, &ModelloImporta::cambiato, this, &Importa::ridisegna);
    ridisegna();
}

// Needs colonna to exist already. The pages lie one below another in it, and since a hidden widget
// takes no room in a Qt layout, the visible page gets the space under the title. The static_casts
// elsewhere rely on the page's layout being a QVBoxLayout.
QWidget* Importa::pagina(const char* nome)
{
    auto* fatta = new QWidget(this);
    fatta->setObjectName(QString::fromLatin1(nome));
    auto* suaColonna = new QVBoxLayout(fatta);
    suaColonna->setContentsMargins(0, 0, 0, 0);
    suaColonna->setSpacing(14);
    colonna->addWidget(fatta, 1);
    return fatta;
}

// Call it once the page has its content: the stretch and the row go at the end of the page's
// layout, so anything added later would land below the buttons.
QWidget* Importa::piede(QWidget* suaPagina)
{
    auto* fila = new QWidget(suaPagina);
    auto* layoutFila = new QHBoxLayout(fila);
    layoutFila->setContentsMargins(0, 0, 0, 0);
    layoutFila->addStretch(1);
    static_cast<QVBoxLayout*>(suaPagina->layout())->addStretch(1);
    suaPagina->layout()->addWidget(fila);
    return fila;
}

QPushButton* Importa::pulsante(QWidget* suoPiede, const char* nome, const QString& testo)
{
    auto* creato = new QPushButton(testo, suoPiede);
    creato->setObjectName(QString::fromLatin1(nome));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter could then press
    // one that ridisegna did not choose.
    creato->setAutoDefault(false);
    suoPiede->layout()->addWidget(creato);
    return creato;
}

void Importa::costruisci()
{
    colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(20, 20, 20, 20);
    colonna->setSpacing(14);
    auto* titolo = TestoSemplice::etichetta(Testi::testo("Importa da Promemoria"), this);
    titolo->setObjectName(QStringLiteral("titoloImporta"));
    titolo->setFont(Tipografia::font(StileTesto::titolo2, QFont::DemiBold));
    colonna->addWidget(titolo);

    spento = pagina("importaSpento");
    spento->layout()->addWidget(testoChe(
        Testi::testo("Con i dati di prova, o se l'archivio non si apre, l'importazione è spenta: l'app non legge i "
                     "tuoi Promemoria."),
        StileTesto::corpo, RuoloColore::primario, spento));
    chiudiSpento = pulsante(piede(spento), "chiudi", Testi::testo("Chiudi"));
    connect(chiudiSpento, &QPushButton::clicked, this, [this] { azioni_.chiudi(); });

    caricamento = pagina("importaCaricamento");
    auto* filaAttesa = new QHBoxLayout;
    filaAttesa->addWidget(new RuotaAttesa(caricamento));
    auto* attesa = TestoSemplice::etichetta(Testi::testo("Leggo i nomi degli elenchi…"), caricamento);
    // FoglioImporta finds this label by its name to change the text while an access question is
    // open, so the name must stay the same in both places.
    attesa->setObjectName(QStringLiteral("testoAttesa"));
    filaAttesa->addWidget(attesa, 1);
    static_cast<QVBoxLayout*>(caricamento->layout())->addLayout(filaAttesa);
    connect(pulsante(piede(caricamento), "annulla", Testi::testoDi(Testi::dialoghi, "Annulla")), &QPushButton::clicked,
            this, [this] { azioni_.chiudi(); });

    senzaPermesso = pagina("importaSenzaPermesso");
    auto* permesso =
        new EtichettaSimbolo(QStringLiteral("checklist"), StileTesto::corpo, RuoloColore::rosso, senzaPermesso);
    permesso->imposta(ModelloImporta::testoPermesso());
    senzaPermesso->layout()->addWidget(permesso);
    QWidget* piedePermesso = piede(senzaPermesso);
    connect(pulsante(piedePermesso, "apriImpostazioni", Testi::testo("Apri gli accessi")), &QPushButton::clicked, this,
            [this] { azioni_.apriAccessi(); });
    connect(pulsante(piedePermesso, "riprova", Testi::testo("Riprova")), &QPushButton::clicked, this,
            &Importa::riprova);
    connect(pulsante(piedePermesso, "chiudi", Testi::testo("Chiudi")), &QPushButton::clicked, this,
            [this] { azioni_.chiudi(); });

    errore = pagina("importaErrore");
    testoErrore =
        new EtichettaSimbolo(QStringLiteral("exclamationmark.triangle"), StileTesto::corpo, RuoloColore::rosso, errore);
    errore->layout()->addWidget(testoErrore);
    QWidget* piedeErrore = piede(errore);
    connect(pulsante(piedeErrore, "riprova", Testi::testo("Riprova")), &QPushButton::clicked, this, &Importa::riprova);
    connect(pulsante(piedeErrore, "chiudi", Testi::testo("Chiudi")), &QPushButton::clicked, this,
            [this] { azioni_.chiudi(); });

    costruisciScelta();

    fatto = pagina("importaFatto");
    colonnaRisultati = new QVBoxLayout;
    colonnaRisultati->setSpacing(10);
    static_cast<QVBoxLayout*>(fatto->layout())->addLayout(colonnaRisultati);
    fatto->layout()->addWidget(testoChe(ModelloImporta::nota(), StileTesto::richiamo, RuoloColore::secondario, fatto));
    chiudiFatto = pulsante(piede(fatto), "chiudi", Testi::testo("Chiudi"));
    connect(chiudiFatto, &QPushButton::clicked, this, [this] { azioni_.chiudi(); });
}

void Importa::costruisciScelta()
{
    scelta = pagina("importaScelta");
    auto* suaColonna = static_cast<QVBoxLayout*>(scelta->layout());
    suaColonna->setSpacing(12);
    suaColonna->addWidget(testoChe(Testi::testo("Spunta gli elenchi da importare e scegli dove metterli. Entrano solo "
                                                "i promemoria non completati, con scadenza e note. Promemoria resta "
                                                "com'è: l'app legge e basta."),
                                   StileTesto::richiamo, RuoloColore::secondario, scelta));
    nessuno = TestoSemplice::etichetta(Testi::testo("In Promemoria non ci sono elenchi da importare."), scelta);
    nessuno->setObjectName(QStringLiteral("nessunElenco"));
    suaColonna->addWidget(nessuno);
    elenco = new QScrollArea(scelta);
    elenco->setObjectName(QStringLiteral("elenchiImportabili"));
    elenco->setWidgetResizable(true);
    elenco->setFixedHeight(180);
    auto* contenuto = new QWidget(elenco);
    colonnaRighe = new QVBoxLayout(contenuto);
    colonnaRighe->setSpacing(6);
    // The stretch keeps a few rows at the top of the list. disegnaRighe inserts each row just
    // before it and counts on it being the last item.
    colonnaRighe->addStretch(1);
    elenco->setWidget(contenuto);
    suaColonna->addWidget(elenco);
    riepilogo = TestoSemplice::etichetta(QString(), scelta);
    riepilogo->setObjectName(QStringLiteral("riepilogo"));
    riepilogo->setFont(Tipografia::font(StileTesto::richiamo, QFont::Medium));
    riepilogo->setWordWrap(true);
    suaColonna->addWidget(riepilogo);
    QWidget* piedeScelta = piede(scelta);
    connect(pulsante(piedeScelta, "annulla", Testi::testoDi(Testi::dialoghi, "Annulla")), &QPushButton::clicked, this,
            [this] { azioni_.chiudi(); });
    importa = pulsante(piedeScelta, "importaElenchi", Testi::testo("Importa"));
    connect(importa, &QPushButton::clicked, modello_, [this] { modello_->importa(); });
}

// The first show calls carica. std::exchange sets the flag in the same step, so hiding and showing
// the widget again does not load the lists a second time.
void Importa::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (!std::exchange(giaMostrato, true))
        modello_->carica();
}

void Importa::riprova()
{
    modello_->carica();
}

void Importa::ridisegna()
{
    const ModelloImporta& m = *modello_;
    const bool con = m.conImportatore();
    const Fase fase = m.fase();
    // Without an importatore this page shows whatever the phase, since each of the others also
    // requires con.
    spento->setVisible(!con);
    caricamento->setVisible(con && fase == Fase::caricamento);
    senzaPermesso->setVisible(con && fase == Fase::senzaPermesso);
    errore->setVisible(con && fase == Fase::errore);
    testoErrore->imposta(m.erroreFase());
    // The choice page stays in view while the import runs, but disabled: the rows can be read, and
    // neither they nor the footer's buttons can be used.
    const bool sceglie = con && (fase == Fase::scelta || fase == Fase::importazione);
    scelta->setVisible(sceglie);
    scelta->setEnabled(fase != Fase::importazione);
    fatto->setVisible(con && fase == Fase::fatto);
    if (sceglie)
        disegnaRighe();
    if (con && fase == Fase::fatto)
        disegnaRisultati();
    riepilogo->setText(m.riepilogo());
    importa->setEnabled(m.pronto());
    // One default button at a time: the one of the page on screen, when it has one.
    QPushButton* predefinito = !con ? chiudiSpento : fase == Fase::fatto ? chiudiFatto : sceglie ? importa : nullptr;
    // The loop covers all three, because the default has to be taken from the old button as well
    // as given to the new one. While the lists load predefinito is null, and none of them has it.
    for (QPushButton* p : {chiudiSpento, chiudiFatto, importa})
        p->setDefault(p == predefinito);
}

// Builds the widgets of one row without the list's values, which disegnaRiga fills in. The row is
// in no layout yet: disegnaRighe places it, shows it and stores it in righe under the same id,
// where the combo box's handler looks for it.
Importa::RigaMostrata Importa::nuovaRiga(const QString& id)
{
    RigaMostrata mostrata;
    mostrata.riquadro = new QWidget(elenco->widget());
    mostrata.riquadro->setObjectName(QStringLiteral("rigaImporta"));
    auto* suaColonna = new QVBoxLayout(mostrata.riquadro);
    suaColonna->setContentsMargins(0, 4, 0, 4);
    suaColonna->setSpacing(6);
    auto* fila = new QHBoxLayout;
    fila->setSpacing(10);
    mostrata.spunta = new QCheckBox(mostrata.riquadro);
    mostrata.spunta->setObjectName(QStringLiteral("spunta"));
    mostrata.spunta->setFont(Tipografia::font(StileTesto::corpo, QFont::Medium));
    fila->addWidget(mostrata.spunta);
    fila->addSpacing(8);
    fila->addStretch(1);
    mostrata.destinazione = new QComboBox(mostrata.riquadro);
    mostrata.destinazione->setObjectName(QStringLiteral("destinazione"));
    mostrata.destinazione->setAccessibleName(Testi::testo("In"));
    mostrata.destinazione->setFixedWidth(200);
    fila->addWidget(mostrata.destinazione);
    suaColonna->addLayout(fila);

    auto* sotto = new QVBoxLayout;
    sotto->setContentsMargins(22, 0, 0, 0);
    sotto->setSpacing(4);
    mostrata.nomeNuovo = CampoTesto::nuovo(mostrata.riquadro);
    mostrata.nomeNuovo->setObjectName(QStringLiteral("nomeNuovo"));
    mostrata.nomeNuovo->setPlaceholderText(Testi::testo("Nome del nuovo progetto"));
    mostrata.nomeNuovo->setAccessibleName(Testi::testo("Nome del nuovo progetto"));
    sotto->addWidget(mostrata.nomeNuovo);
    mostrata.errore = new EtichettaSimbolo(QStringLiteral("exclamationmark.triangle"), StileTesto::didascalia,
                                           RuoloColore::rosso, mostrata.riquadro);
    mostrata.errore->setObjectName(QStringLiteral("erroreAnteprima"));
    sotto->addWidget(mostrata.errore);
    mostrata.anteprima = new QWidget(mostrata.riquadro);
    mostrata.anteprima->setObjectName(QStringLiteral("anteprima"));
    auto* colonnaAnteprima = new QVBoxLayout(mostrata.anteprima);
    colonnaAnteprima->setContentsMargins(0, 0, 0, 0);
    colonnaAnteprima->setSpacing(2);
    mostrata.descrizione = testoChe(QString(), StileTesto::didascalia, RuoloColore::secondario, mostrata.anteprima);
    mostrata.descrizione->setObjectName(QStringLiteral("descrizione"));
    colonnaAnteprima->addWidget(mostrata.descrizione);
    mostrata.titoli = testoChe(QString(), StileTesto::didascalia, RuoloColore::terziario, mostrata.anteprima);
    mostrata.titoli->setObjectName(QStringLiteral("titoli"));
    mostrata.titoli->setMaximumHeight(mostrata.titoli->fontMetrics().lineSpacing() * 2);
    colonnaAnteprima->addWidget(mostrata.titoli);
    sotto->addWidget(mostrata.anteprima);
    mostrata.attesa = new RuotaAttesa(mostrata.riquadro, QSize(32, 6));
    sotto->addWidget(mostrata.attesa);
    suaColonna->addLayout(sotto);

    // These three signals fire for the user's actions, not for setChecked, setText or
    // setCurrentIndex. disegnaRiga can therefore write the model's values into the widgets without
    // sending them back as new choices.
    connect(mostrata.spunta, &QCheckBox::clicked, modello_, [this, id](bool acceso) { modello_->spunta(id, acceso); });
    connect(mostrata.nomeNuovo, &QLineEdit::textEdited, modello_,
            [this, id](const QString& nome) { modello_->impostaNomeNuovo(id, nome); });
    connect(mostrata.destinazione, &QComboBox::activated, modello_, [this, id](int posto) {
        const QVariant valore = righe.value(id).destinazione->itemData(posto);
        modello_->impostaDestinazione(id,
                                      valore.isValid() ? ModelloImporta::Destinazione{valore.toUuid()}
                                                       : ModelloImporta::Destinazione::nuovo());
    });
    return mostrata;
}

// Matches the row widgets to the model's lists, then writes the values into them. Rows are reused
// by id, so a change that leaves the lists as they were keeps the keyboard focus where it is.
void Importa::disegnaRighe()
{
    const ModelloImporta& m = *modello_;
    std::vector<QString> ordine;
    for (const auto& s : m.scelte())
        ordine.push_back(s.id);
    if (ordine != ordineMostrato) {
        QHash<QString, RigaMostrata> tenute;
        for (const QString& id : ordine) {
            RigaMostrata mostrata = righe.contains(id) ? righe.take(id) : nuovaRiga(id);
            colonnaRighe->removeWidget(mostrata.riquadro);
            // Each row in turn goes to the end, just before the stretch. With A, B, C on screen
            // and the new order C, A: C is put back third, A moves behind it, giving B, C, A, and
            // deleting B below leaves C, A.
            colonnaRighe->insertWidget(colonnaRighe->count() - 1, mostrata.riquadro);
            // The list may still be hidden: a row made now would stay hidden with it.
            mostrata.riquadro->show();
            tenute.insert(id, mostrata);
        }
        // take has removed the rows still in use, so what is left in righe belongs to lists that
        // are gone.
        for (const auto& andata : std::as_const(righe))
            delete andata.riquadro;
        righe = std::move(tenute);
        ordineMostrato = ordine;
    }
    nessuno->setVisible(ordine.empty());
    elenco->setVisible(!ordine.empty());
    riepilogo->setVisible(!ordine.empty());
    // operator[] would add a row of null pointers for an unknown id. The step above prevents this
    // by leaving an entry for each id in ordine.
    for (const auto& s : m.scelte())
        disegnaRiga(righe[s.id], s);
    // The list takes the height of its rows, from 180 to 360.
    QWidget* contenuto = elenco->widget();
    contenuto->adjustSize();
    // The frame takes its width at both top and bottom. With a frame of 1, rows needing 250 give
    // 252; rows needing 100 end at 180, and rows needing 500 end at 360 and scroll.
    const int altezza = contenuto->sizeHint().height() + 2 * elenco->frameWidth();
    elenco->setFixedHeight(std::clamp(altezza, 180, 360));
}

void Importa::disegnaRiga(RigaMostrata& mostrata, const ModelloImporta::Scelta& valore)
{
    mostrata.spunta->setText(TestoSemplice::perPulsante(valore.nome));
    mostrata.spunta->setChecked(valore.importa);
    const auto destinabili = modello_->destinabili();
    // Refilling loses the selection, so it waits until the projects on offer change. The count
    // covers a new row when there are no projects: both lists are then empty and equal, yet the
    // combo box still needs its first entry.
    if (destinabili != mostrata.destinabili || mostrata.destinazione->count() == 0) {
        mostrata.destinazione->clear();
        mostrata.destinazione->addItem(Testi::testo("Nuovo progetto"));
        mostrata.destinazione->insertSeparator(1);
        for (const auto& d : destinabili)
            mostrata.destinazione->addItem(d.nome, d.id);
        mostrata.destinabili = destinabili;
    }
    // Index 0 is the new project and 1 the separator, so the projects start at 2: with three of
    // them, the second is at 3. findData gives -1 for an id not in the list, which max turns into
    // 0.
    const int posto =
        valore.destinazione.esistente ? mostrata.destinazione->findData(*valore.destinazione.esistente) : 0;
    mostrata.destinazione->setCurrentIndex(std::max(posto, 0));
    mostrata.destinazione->setVisible(valore.importa);
    const bool nuovo = !valore.destinazione.esistente;
    mostrata.nomeNuovo->setVisible(valore.importa && nuovo);
    // setText moves the cursor to the end even when the text is the same. When the model already
    // holds what the user typed, the check leaves the cursor in place.
    if (mostrata.nomeNuovo->text() != valore.nomeNuovo)
        mostrata.nomeNuovo->setText(valore.nomeNuovo);
    mostrata.errore->setVisible(valore.importa && valore.errore.has_value());
    mostrata.errore->imposta(valore.errore.value_or(QString()));
    // An error wins over a preview, and the wait shows while there is neither. With the list
    // ticked, exactly one of the three is visible.
    const bool conAnteprima = !valore.errore && valore.anteprima;
    mostrata.anteprima->setVisible(valore.importa && conAnteprima);
    if (conAnteprima) {
        mostrata.descrizione->setText(ModelloImporta::descrizione(*valore.anteprima));
        const QString titoli = ModelloImporta::titoli(*valore.anteprima);
        mostrata.titoli->setText(titoli);
        mostrata.titoli->setVisible(!titoli.isEmpty());
    }
    mostrata.attesa->setVisible(valore.importa && !valore.errore && !valore.anteprima);
}

// Empties the layout first, so repeated redraws do not show the lines twice. takeAt hands the item
// over without deleting it or its widget, so both are deleted here, the widget first because it is
// reached through the item.
void Importa::disegnaRisultati()
{
    while (QLayoutItem* vecchio = colonnaRisultati->takeAt(0)) {
        delete vecchio->widget();
        delete vecchio;
    }
    for (const auto& r : modello_->risultati()) {
        auto* linea = new EtichettaSimbolo(
            r.errore ? QStringLiteral("exclamationmark.triangle") : QStringLiteral("checkmark.circle"),
            StileTesto::corpo, r.errore ? RuoloColore::rosso : RuoloColore::primario, fatto);
        linea->setObjectName(QStringLiteral("risultato"));
        linea->imposta(r.riga);
        colonnaRisultati->addWidget(linea);
    }
}

namespace {

std::optional<ChiamateImportatore> chiamateDi(Dati& dati)
{
    if (!dati.importatore)
        return std::nullopt;
    return ChiamateImportatore::di(*dati.importatore);
}

} // namespace

// archivio is dereferenced even without an importatore, so it must be set. The callback keeps a
// plain pointer to pagine, which has to outlive the sheet.
FoglioImporta::FoglioImporta(Dati& dati, QWidget* finestra)
    : FoglioImporta(
        chiamateDi(dati), *dati.archivio,
        [pagine = dati.pagine.get()] { pagine->apri(PagineAgenda::accessiPromemoria); }, finestra)
{
    if (!dati.domande)
        return;
    // While an access question is on screen, the wait is for the user's answer, not the lists.
    const agenda::CodaDomande& coda = dati.domande->coda();
    auto* attesa = findChild<QLabel*>(QStringLiteral("testoAttesa"));
    const auto segui = [attesa, &coda] {
        attesa->setText(coda.vuota() ? Testi::testo("Leggo i nomi degli elenchi…")
                                     : Testi::testo("Aspetto la tua risposta alla domanda di accesso ai dati…"));
    };
    connect(&coda, &agenda::CodaDomande::cambiata, attesa, segui);
    connect(&coda, &agenda::CodaDomande::svuotata, attesa, segui);
    // The queue may already hold a question when the sheet opens, so the text is set once without
    // waiting for a signal.
    segui();
}

FoglioImporta::FoglioImporta(std::optional<ChiamateImportatore> importatore, Archivio& archivio,
                             std::function<void()> apriAccessi, QWidget* finestra)
    : QDialog(finestra)
{
    setObjectName(QStringLiteral("importa"));
    // The sheet deletes itself once closed, so it must be created with new and not used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(ModelloFinestra::titoloImporta());
    setFixedWidth(640);
    auto* colonnaFoglio = new QVBoxLayout(this);
    colonnaFoglio->setContentsMargins(0, 0, 0, 0);

    // The braces fill Azioni in the order of its fields: chiudi, then apriAccessi. The pages'
    // Close and Cancel buttons thus go through reject below and obey its check.
    contenuto_ = new Importa(std::move(importatore), archivio, {[this] { reject(); }, std::move(apriAccessi)}, this);
    contenuto_->setObjectName(QStringLiteral("contenutoImporta"));
    colonnaFoglio->addWidget(contenuto_);
    setMinimumHeight(altezzaMinima);
    // cambiato also makes Importa redraw. The queued call runs after that, back in the event loop,
    // when the new page is visible and can be measured.
    connect(&contenuto_->modello(), &ModelloImporta::cambiato, this,
            [this] { QMetaObject::invokeMethod(this, &FoglioImporta::adattaAltezza, Qt::QueuedConnection); });
    adattaAltezza();
}

// As tall as the page on show needs at the sheet's width, and never below the least height.
void FoglioImporta::adattaAltezza()
{
    const int serve =
        contenuto_->hasHeightForWidth() ? contenuto_->heightForWidth(width()) : contenuto_->sizeHint().height();
    // Just the least height is set, so the sheet can still be dragged taller. A page that needs
    // 200 gives 260, one that needs 410 gives 410.
    setMinimumHeight(std::max(altezzaMinima, serve));
}

// Nothing stops an import once begun, so nothing closes the sheet meanwhile.
void FoglioImporta::reject()
{
    // Escape, the window's close button and the pages' own buttons arrive here, since
    // QDialog::closeEvent calls reject too. Returning without the base call leaves the dialog
    // visible, and closeEvent then ignores the close.
    if (contenuto_->modello().fase() == ModelloImporta::Fase::importazione)
        return;
    QDialog::reject();
}
