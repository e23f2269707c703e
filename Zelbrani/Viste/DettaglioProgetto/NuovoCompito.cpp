/*
 * Lays out a one-line form for a new task: a title, an optional day, an optional time and a
 * button. Each edit goes straight to the model, and mostra then reads the model back to decide
 * which fields are visible and whether the button is enabled. The button and the Return key both
 * end in aggiungi, which leaves the keyboard in the title so that several tasks can be typed in a
 * row.
 */
#include "Zelbrani/Viste/DettaglioProgetto/NuovoCompito.h"

#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Servizi/CampoTesto.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tema.h"
#include "ZelbraniKit/Vista/LinguaApp.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTimeEdit>

// The model is built before the widgets because the day and time fields take their first values
// from it. It reads the clock and calendar through the store at each call, so the store must
// outlive this row.
NuovoCompito::NuovoCompito(Dati& dati, Navigazione& navigazione, const QUuid& progetto, QWidget* genitore)
    : QWidget(genitore)
    , modello_(
          *dati.archivio, progetto, [archivio = dati.archivio.get()] { return archivio->orologio(); },
          [archivio = dati.archivio.get()] { return archivio->calendario(); })
{
    setObjectName(QStringLiteral("nuovoCompito"));
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(16, 10, 16, 10);
    fila->setSpacing(10);
    auto* segno = new QLabel(this);
    Icone::mostra(*segno, QStringLiteral("plus.circle"), RuoloColore::secondario, 16);
    fila->addWidget(segno);

    titolo_ = CampoTesto::nuovo(this);
    titolo_->setObjectName("titoloNuovo");
    titolo_->setPlaceholderText(Testi::testo("Aggiungi un task"));
    titolo_->setAccessibleName(Testi::testo("Aggiungi un task"));
    titolo_->setFrame(false);
    // textEdited fires for typing only, not for setText: the code that empties the field after an
    // addition doesn't come through here.
    connect(titolo_, &QLineEdit::textEdited, this, [this](const QString& testo) {
        modello_.impostaTitolo(testo);
        mostra();
    });
    connect(titolo_, &QLineEdit::returnPressed, this, &NuovoCompito::aggiungi);
    fila->addWidget(titolo_, 1);

    conData_ = new QCheckBox(Testi::testo("Data"), this);
    conData_->setObjectName("conData");
    connect(conData_, &QCheckBox::toggled, this, [this](bool attiva) {
        modello_.impostaConData(attiva);
        mostra();
    });
    fila->addWidget(conData_);
    giorno_ = new QDateEdit(modello_.giornoScelto(), this);
    giorno_->setLocale(QLocale(LinguaApp::locale()));
    giorno_->setObjectName("giornoNuovo");
    giorno_->setAccessibleName(Testi::testo("Giorno"));
    giorno_->setCalendarPopup(true);
    // A change of day or time goes to the model without a call to mostra.
    connect(giorno_, &QDateEdit::dateChanged, this, [this](const QDate& giorno) { modello_.scegliGiorno(giorno); });
    fila->addWidget(giorno_);
    conOra_ = new QCheckBox(Testi::testo("Ora"), this);
    conOra_->setObjectName("conOraNuovo");
    connect(conOra_, &QCheckBox::toggled, this, [this](bool attiva) {
        modello_.impostaConOra(attiva);
        mostra();
    });
    fila->addWidget(conOra_);
    ora_ = new QTimeEdit(modello_.oraScelta(), this);
    ora_->setLocale(QLocale(LinguaApp::locale()));
    ora_->setObjectName("oraNuova");
    ora_->setAccessibleName(Testi::testo("Ora"));
    ora_->setDisplayFormat(QStringLiteral("HH:mm"));
    connect(ora_, &QTimeEdit::timeChanged, this, [this](const QTime& ora) { modello_.scegliOra(ora); });
    fila->addWidget(ora_);

    aggiungi_ = new QPushButton(Testi::testo("Aggiungi"), this);
    aggiungi_->setObjectName("aggiungi");
    connect(aggiungi_, &QPushButton::clicked, this, &NuovoCompito::aggiungi);
    fila->addWidget(aggiungi_);

    // The request brings the keyboard to the title from elsewhere in the window; the title must
    // already exist when this is connected.
    connect(&navigazione, &Navigazione::richiestaNuovoTaskCambiata, this,
            [this] { titolo_->setFocus(Qt::ShortcutFocusReason); });
    mostra();
}

void NuovoCompito::aggiungi()
{
    // Return in the title gets here even while the button is disabled, so the check is made again.
    if (!modello_.puoAggiungere())
        return;
    // setText, unlike clear, also empties the field's own undo steps: Ctrl+Z then cannot bring
    // the added title back into the field for the next one to be typed onto.
    if (modello_.aggiungi())
        titolo_->setText(QString());
    // After a click the button would keep the keyboard. The title takes it back whether or not the
    // addition worked; if it failed, the typed text is still there.
    titolo_->setFocus(Qt::OtherFocusReason);
    mostra();
}

void NuovoCompito::mostra()
{
    giorno_->setVisible(modello_.conData());
    conOra_->setVisible(modello_.conData());
    // The time needs both switches: with Ora ticked and Data then unticked, the time field goes
    // away with the day.
    ora_->setVisible(modello_.conData() && modello_.conOra());
    aggiungi_->setEnabled(modello_.puoAggiungere());
}

void NuovoCompito::paintEvent(QPaintEvent* evento)
{
    QWidget::paintEvent(evento);
    QPainter pittore(this);
    pittore.fillRect(rect(), Tema::colore(Materiale::regolare));
    pittore.setPen(Tema::colore(RuoloColore::separatore));
    // The line runs along the top edge, where this row meets what is above it.
    pittore.drawLine(0, 0, width(), 0);
}
