/*
 * Shows one row and sends out edits without applying them: a change is made on a copy of the row
 * last shown and emitted, and riga_ moves on only when mostra is called. mostra stores the new row
 * before it fills the widgets, so a signal raised by the filling finds no difference and sends
 * nothing. The project picker reads a model shared with other rows and chooses its entry again
 * whenever that model is rebuilt.
 */
#include "Zelbrani/Viste/DaSmistare/CampiRiga.h"

#include "Zelbrani/ModelliVista/FormatoData.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Servizi/CampoTesto.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"
#include "Zelbrani/Viste/DaSmistare/ElencoSceglibili.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CampiRiga::CampiRiga(ElencoSceglibili& sceglibili, QWidget* genitore) : QWidget(genitore), sceglibili_(sceglibili)
{
    setObjectName(QStringLiteral("campiRiga"));
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(3);
    auto* fila = new QHBoxLayout;
    fila->setSpacing(8);
    colonna->addLayout(fila);

    titolo = CampoTesto::nuovo(this);
    titolo->setObjectName(QStringLiteral("titoloRiga"));
    titolo->setPlaceholderText(Testi::testo("Titolo del task"));
    titolo->setAccessibleName(Testi::testo("Titolo del task"));
    fila->addWidget(titolo, 1);

    progetto = new QComboBox(this);
    progetto->setObjectName(QStringLiteral("progettoRiga"));
    progetto->setAccessibleName(Testi::testo("Progetto"));
    progetto->setFixedWidth(190);
    // Its width is fixed: measuring every project's name would only cost time.
    progetto->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    progetto->setMinimumContentsLength(12);
    // The picker's indexes are the rows of this shared model, so posizione and progetto of the
    // list translate them to and from project ids.
    progetto->setModel(&sceglibili_);
    fila->addWidget(progetto);

    data = new QCheckBox(Testi::testo("Data"), this);
    data->setObjectName(QStringLiteral("dataRiga"));
    fila->addWidget(data);

    giorno = new QDateTimeEdit(this);
    giorno->setObjectName(QStringLiteral("giornoRiga"));
    giorno->setAccessibleName(Testi::testo("Giorno"));
    giorno->setCalendarPopup(true);
    giorno->setLocale(QLocale(LinguaApp::locale()));
    // Hidden without a deadline, yet holding its place so the row does not shift.
    QSizePolicy tenuto = giorno->sizePolicy();
    tenuto.setRetainSizeWhenHidden(true);
    giorno->setSizePolicy(tenuto);
    fila->addWidget(giorno);

    scadenza = TestoSemplice::etichetta(QString(), this);
    scadenza->setObjectName(QStringLiteral("scadenzaRiga"));
    scadenza->setFont(Tipografia::cifreFisse(Tipografia::font(StileTesto::richiamo, QFont::DemiBold)));
    scadenza->setMinimumWidth(70);
    scadenza->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    QSizePolicy etichettaTenuta = scadenza->sizePolicy();
    etichettaTenuta.setRetainSizeWhenHidden(true);
    scadenza->setSizePolicy(etichettaTenuta);
    fila->addWidget(scadenza);

    ora = new QCheckBox(Testi::testo("Ora"), this);
    ora->setObjectName(QStringLiteral("oraRiga"));
    ora->setToolTip(Testi::testo("Scadenza a un'ora precisa"));
    fila->addWidget(ora);

    nota = TestoSemplice::etichetta(QString(), this);
    nota->setObjectName(QStringLiteral("notaRiga"));
    nota->setFont(Tipografia::font(StileTesto::didascalia));
    nota->setWordWrap(true);
    tingi(*nota, RuoloColore::secondario);
    colonna->addWidget(nota);

    // textEdited, activated and clicked do not fire for setText, setCurrentIndex or setChecked, so
    // mostra can fill these fields without sending an edit back.
    connect(titolo, &QLineEdit::textEdited, this,
            [this](const QString& testo) { cambia([&](RigaSmistamento& r) { r.titolo = testo; }); });
    // Entry 0 is the prompt, for which the list gives no id: choosing it clears the row's project.
    connect(progetto, &QComboBox::activated, this,
            [this](int posto) { cambia([&](RigaSmistamento& r) { r.progettoID = sceglibili_.progetto(posto); }); });
    connect(data, &QCheckBox::clicked, this,
            [this](bool acceso) { cambia([&](RigaSmistamento& r) { r.conData = acceso; }); });
    connect(ora, &QCheckBox::clicked, this,
            [this](bool acceso) { cambia([&](RigaSmistamento& r) { r.haOra = acceso; }); });
    // Unlike the signals above, this one also fires when mostra sets the picker. A moment equal to
    // the row's is therefore dropped. The picker works in local time, the row gets UTC.
    connect(giorno, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& scelto) {
        if (!riga_ || scelto.toUTC() == riga_->giorno.toUTC())
            return;
        cambia([&](RigaSmistamento& r) { r.giorno = scelto.toUTC(); });
    });
    // The shared list was built again: every picker shows its row's project anew.
    connect(&sceglibili_, &ElencoSceglibili::ricostruito, this, &CampiRiga::mostraProgetto);
}

// Applies the edit to a copy and emits it only if something differs. riga_ stays as it was, so the
// next edit starts again from the last row shown. Before the first mostra there is no row and
// nothing goes out.
void CampiRiga::cambia(const std::function<void(RigaSmistamento&)>& modifica)
{
    if (!riga_)
        return;
    RigaSmistamento nuova = *riga_;
    modifica(nuova);
    if (nuova == *riga_)
        return;
    emit cambiata(nuova);
}

// A picker does not keep its choice across a reset of its model, so this also runs after each
// rebuild. No row, no project or an id not in the list all show entry 0; the row itself is not
// changed.
void CampiRiga::mostraProgetto()
{
    const int posto = riga_ ? sceglibili_.posizione(riga_->progettoID) : 0;
    if (progetto->currentIndex() != posto)
        progetto->setCurrentIndex(posto);
}

void CampiRiga::mostra(const RigaSmistamento& nuova, const QDateTime& adesso)
{
    // The clock counts too: the deadline's label and colour can change while the row stays the
    // same.
    if (riga_ == nuova && adesso_ == adesso)
        return;
    riga_ = nuova;
    adesso_ = adesso;
    // Setting even the same text would move the cursor to the end and drop the selection, in the
    // middle of typing.
    if (titolo->text() != nuova.titolo)
        titolo->setText(nuova.titolo);
    mostraProgetto();
    data->setChecked(nuova.conData);
    // The same short date as every other date picker of the program: the locale's.
    const QString breve = giorno->locale().dateFormat(QLocale::ShortFormat);
    // A short format of dd/MM/yy becomes dd/MM/yy HH:mm for a row with an hour.
    const QString formato = nuova.haOra ? breve + QStringLiteral(" HH:mm") : breve;
    if (giorno->displayFormat() != formato) {
        giorno->setDisplayFormat(formato);
        // The picker keeps the size it measured for the old format until its cache is
        // dropped, which setting its special text does; without it the hour stays cut off.
        giorno->setSpecialValueText(giorno->specialValueText());
        giorno->updateGeometry();
    }
    const QDateTime locale = nuova.giorno.toLocalTime();
    if (giorno->dateTime() != locale)
        giorno->setDateTime(locale);
    giorno->setVisible(nuova.conData);
    scadenza->setText(testoScadenza(nuova, adesso));
    scadenza->setAccessibleName(accessibileScadenza(nuova, adesso));
    scadenza->setVisible(nuova.conData);
    tingi(*scadenza, coloreScadenza(nuova.bozza().scadenza, nuova.haOra, adesso));
    ora->setChecked(nuova.haOra);
    // Without a date the switch still shows the row's haOra but cannot be pressed.
    ora->setEnabled(nuova.conData);
    nota->setText(nuova.nota);
    nota->setVisible(!nuova.nota.isEmpty());
}
