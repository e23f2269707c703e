/*
 * Lets the user rename or delete one job template and shows how many phases it has. Return sends
 * the field's text to vista_ under id_, which stays fixed for the row's life, and the delete
 * button runs the callback handed in. Stored values come back through aggiorna, which uses
 * nomeSalvato_ to tell a changed stored name from text still being typed.
 */
#include "Zelbrani/Viste/Impostazioni/RigaModello.h"

#include "Zelbrani/Servizi/CampoTesto.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Viste/Impostazioni/Nota.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

RigaModello::RigaModello(const ModelloLavoro& modello, PreferenzeVista& vista, std::function<void()> elimina,
                         QWidget* genitore)
    : QWidget(genitore)
    , id_(modello.id)
    , vista_(vista)
{
    setObjectName(QStringLiteral("rigaModello"));
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    nome_ = CampoTesto::nuovo();
    nome_->setObjectName(QStringLiteral("nomeModello"));
    nome_->setPlaceholderText(localizza("Nome del modello"));
    nome_->setAccessibleName(localizza("Nome del modello"));
    passi_ = new Nota;
    passi_->setObjectName(QStringLiteral("passiModello"));
    passi_->setWordWrap(false);
    elimina_ = new QToolButton;
    elimina_->setObjectName(QStringLiteral("eliminaModello"));
    elimina_->setAutoRaise(true);
    elimina_->setIcon(Icone::icona(QStringLiteral("trash"), RuoloColore::rosso, 14));
    elimina_->setProperty("icona", QStringLiteral("trash"));
    elimina_->setToolTip(localizza("Elimina il modello"));
    fila->addWidget(nome_, 1);
    fila->addWidget(passi_);
    fila->addWidget(elimina_);
    connect(nome_, &QLineEdit::returnPressed, this, [this] { vista_.rinominaModello(id_, nome_->text()); });
    connect(elimina_, &QToolButton::clicked, this, std::move(elimina));
    nome_->setText(modello.nome);
    // Recorded before aggiorna, which then finds equal names and fills in just the count and the
    // button's accessible name.
    nomeSalvato_ = modello.nome;
    aggiorna(modello);
}

void RigaModello::aggiorna(const ModelloLavoro& modello)
{
    // Compared with the last stored name, not with the field: with "A" stored and "Ab" typed, an
    // update carrying "A" keeps "Ab", while one carrying "C" replaces it.
    if (modello.nome != nomeSalvato_) {
        nomeSalvato_ = modello.nome;
        nome_->setText(modello.nome);
    }
    const qint64 quanti = qint64(modello.passi.size());
    passi_->setText(quanti == 1 ? localizza("1 passo") : localizza("%lld passi", {quanti}));
    elimina_->setAccessibleName(localizza("Elimina il modello «%@»", {modello.nome}));
}
