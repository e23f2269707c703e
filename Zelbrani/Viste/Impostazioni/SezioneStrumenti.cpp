#include "Zelbrani/Viste/Impostazioni/SezioneStrumenti.h"

#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Viste/Domande.h"
#include "Zelbrani/Viste/Impostazioni/Nota.h"
#include "Zelbrani/Viste/Impostazioni/RigaModello.h"
#include "Zelbrani/Viste/Impostazioni/Righe.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Attesa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

SezioneStrumenti::SezioneStrumenti(Dati& dati, QWidget* genitore) : QWidget(genitore), dati_(dati)
{
    setObjectName(QStringLiteral("sezioneStrumenti"));
    QVBoxLayout* righe = Righe::colonna(this);
    interruttore_ = new QCheckBox(localizza("Strumenti foto e video"));
    interruttore_->setObjectName(QStringLiteral("strumentiFotoVideo"));
    nota_ = new Nota;
    nota_->setObjectName(QStringLiteral("notaStrumenti"));
    righe->addWidget(interruttore_);
    righe->addWidget(nota_);

    altre_ = new QWidget;
    altre_->setObjectName(QStringLiteral("altreRigheStrumenti"));
    QVBoxLayout* colonna = Righe::colonna(altre_);
    sollecito_ = Righe::scelta(colonna, localizza("Sollecito dei pagamenti"), QStringLiteral("sollecitoPagamenti"));
    for (const int giorni : Attesa::scelteSollecitoPagamenti)
        sollecito_->addItem(localizza("dopo %lld giorni", {qint64(giorni)}), giorni);
    auto* notaSollecito = new Nota(localizza(
        "Quando spunti «Fattura inviata» di un lavoro nasce «Pagamento · nome del lavoro», già in «Aspetto…»: "
        "dopo questi giorni compare «sollecitare?». Si cambia anche sul singolo pagamento. Nessun importo, "
        "nessun invio."));
    notaSollecito->setObjectName(QStringLiteral("notaSollecito"));
    colonna->addWidget(notaSollecito);
    modelli_ = Righe::colonna(nullptr);
    colonna->addLayout(modelli_);
    nessunModello_ =
        new Nota(localizza("I miei modelli: nessuno. Da un lavoro, nel menu Progetto, scegli «Salva come modello…»."));
    nessunModello_->setObjectName(QStringLiteral("notaModelli"));
    modelli_->addWidget(nessunModello_);
    righe->addWidget(altre_);

    connect(interruttore_, &QCheckBox::clicked, this, &SezioneStrumenti::cambia);
    connect(sollecito_, &QComboBox::activated, this,
            [this](int indice) { dati_.vista->impostaSollecitoPagamenti(sollecito_->itemData(indice).toInt()); });
    connect(dati_.vista.get(), &PreferenzeVista::versioneCambiata, this, &SezioneStrumenti::aggiorna);
    aggiorna();
}

void SezioneStrumenti::cambia(bool attivi)
{
    dati_.vista->impostaStrumentiFotoVideo(attivi);
    // The pass adds or removes the key dates' events; it runs once this change is drawn.
    if (const std::weak_ptr<SincronizzatoreScadenze> specchio = dati_.scadenze; !specchio.expired())
        QTimer::singleShot(0, this, [specchio] {
            if (const auto s = specchio.lock())
                s->aggiorna();
        });
}

void SezioneStrumenti::aggiorna()
{
    const bool attivi = dati_.vista->strumentiFotoVideo();
    interruttore_->setChecked(attivi);
    nota_->imposta(attivi ? localizza("Quando aggiungi puoi scegliere Task, Foto o Video (Ctrl+1, Ctrl+2, Ctrl+3). "
                                      "Foto e Video diventano lavori con date di riprese e consegna e fasi da un "
                                      "modello. Spegnendo, i lavori restano progetti normali e non perdi niente.")
                          : localizza("Quando aggiungi potrai scegliere Task, Foto o Video. Foto e Video diventano "
                                      "lavori con date di riprese e consegna e fasi da un modello. Spento, Kolva è il "
                                      "task manager di sempre."));
    altre_->setVisible(attivi);
    sollecito_->setCurrentIndex(sollecito_->findData(dati_.vista->sollecitoPagamenti()));
    aggiornaModelli();
}

// Rows are made again only when the set of templates changed, so a field being edited keeps
// what the user typed.
void SezioneStrumenti::aggiornaModelli()
{
    const std::vector<ModelloLavoro> modelli = dati_.vista->modelliMiei();
    const bool stessi = std::equal(modelli.begin(), modelli.end(), righe_.begin(), righe_.end(),
                                   [](const ModelloLavoro& m, const RigaModello* r) { return m.id == r->id(); });
    if (!stessi) {
        for (RigaModello* riga : righe_)
            delete riga;
        righe_.clear();
        for (const ModelloLavoro& modello : modelli) {
            auto* riga = new RigaModello(modello, *dati_.vista, [this, modello] { chiediElimina(modello); });
            modelli_->addWidget(riga);
            righe_.push_back(riga);
        }
    }
    for (std::size_t i = 0; i < modelli.size(); ++i)
        righe_[i]->aggiorna(modelli[i]);
    nessunModello_->setVisible(modelli.empty());
}

void SezioneStrumenti::chiediElimina(const ModelloLavoro& modello)
{
    daEliminare_ = modello;
    delete conferma_;
    auto* domanda = Domande::nuova(this, "confermaEliminaModello");
    domanda->setIcon(QMessageBox::Warning);
    const QString titolo = localizza("Eliminare il modello «%@»?", {modello.nome});
    domanda->setWindowTitle(titolo);
    domanda->setText(titolo);
    domanda->setInformativeText(localizza("I lavori che lo hanno usato restano come sono."));
    TestoSemplice::semplice(*domanda);
    QPushButton* elimina = domanda->addButton(localizza("Elimina il modello"), QMessageBox::DestructiveRole);
    elimina->setObjectName(QStringLiteral("eliminaIlModello"));
    QPushButton* annulla = domanda->addButton(QMessageBox::Cancel);
    annulla->setText(Testi::testoDi(Testi::dialoghi, "Annulla"));
    Domande::conDistruttivo(*domanda, *elimina, *annulla);
    connect(domanda, &QMessageBox::finished, this, [this, domanda, elimina] {
        const std::optional<ModelloLavoro> scelto = std::exchange(daEliminare_, std::nullopt);
        if (domanda->clickedButton() == elimina && scelto)
            dati_.vista->eliminaModello(scelto->id);
    });
    conferma_ = domanda;
    domanda->open();
}
