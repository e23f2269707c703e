#include "Zelbrani/Viste/FasciaLavoro/ChipDataChiave.h"

#include "Zelbrani/ModelliVista/ModelloFasciaLavoro.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "ZelbraniKit/Vista/LinguaApp.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

PopoverDataChiave::PopoverDataChiave(ModelloFasciaLavoro& modello, DataChiave chiave, const QDate& scelta,
                                     QWidget* genitore)
    : QFrame(genitore, Qt::Popup)
    , modello_(modello)
    , chiave_(chiave)
{
    setObjectName("popoverDataChiave");
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(larghezza);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(14, 14, 14, 14);
    colonna->setSpacing(10);
    auto* titolo = TestoSemplice::etichetta(ModelloFasciaLavoro::nomeData(chiave), this);
    titolo->setFont(Tipografia::font(StileTesto::intestazione, QFont::DemiBold));
    colonna->addWidget(titolo);
    calendario_ = new QCalendarWidget(this);
    calendario_->setObjectName("calendarioDataChiave");
    calendario_->setAccessibleName(ModelloFasciaLavoro::nomeData(chiave));
    calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendario_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendario_->setLocale(QLocale(LinguaApp::locale()));
    calendario_->setSelectedDate(scelta);
    connect(calendario_, &QCalendarWidget::activated, this, &PopoverDataChiave::conferma);
    colonna->addWidget(calendario_);
    auto* fila = new QHBoxLayout;
    if (modello_.data(chiave)) {
        auto* togli = new QPushButton(Testi::testo("Togli la data"), this);
        togli->setObjectName("togliData");
        QPalette rosso = togli->palette();
        rosso.setColor(QPalette::ButtonText, Tema::colore(RuoloColore::rosso));
        togli->setPalette(rosso);
        connect(togli, &QPushButton::clicked, this, &PopoverDataChiave::togli);
        fila->addWidget(togli);
    }
    fila->addStretch();
    auto* annulla = new QPushButton(Testi::testoDi(Testi::dialoghi, "Annulla"), this);
    annulla->setObjectName("annullaData");
    connect(annulla, &QPushButton::clicked, this, &QWidget::close);
    fila->addWidget(annulla);
    auto* conferma = new QPushButton(modello_.testoConferma(chiave), this);
    conferma->setObjectName("confermaData");
    conferma->setDefault(true);
    connect(conferma, &QPushButton::clicked, this, &PopoverDataChiave::conferma);
    fila->addWidget(conferma);
    // Three buttons share 232 pixels: the controls' small size, each as wide as its text.
    fila->setSpacing(4);
    for (QPushButton* pulsante : findChildren<QPushButton*>()) {
        pulsante->setFont(Tipografia::font(StileTesto::sottotitolo));
        pulsante->setFixedWidth(pulsante->fontMetrics().horizontalAdvance(pulsante->text()) + 16);
    }
    colonna->addLayout(fila);
}

void PopoverDataChiave::conferma()
{
    modello_.metti(chiave_, calendario_->selectedDate());
    close();
}

void PopoverDataChiave::togli()
{
    modello_.togli(chiave_);
    close();
}

void PopoverDataChiave::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        conferma();
        return;
    }
    if (evento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(evento);
}

ChipDataChiave::ChipDataChiave(ModelloFasciaLavoro& modello, DataChiave chiave, QWidget* genitore)
    : QPushButton(genitore)
    , modello_(modello)
    , chiave_(chiave)
{
    setObjectName(chiave == DataChiave::riprese ? "chipRiprese" : "chipConsegna");
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(10, 2, 10, 2);
    fila->setSpacing(5);
    nome_ = TestoSemplice::etichetta(QString(), this);
    data_ = TestoSemplice::etichetta(QString(), this);
    data_->setFont(Tipografia::font(StileTesto::sottotitolo, QFont::DemiBold));
    nome_->setFont(Tipografia::font(StileTesto::sottotitolo));
    for (QLabel* etichetta : {nome_, data_}) {
        etichetta->setAttribute(Qt::WA_TransparentForMouseEvents);
        fila->addWidget(etichetta);
    }
    connect(this, &QPushButton::clicked, this, &ChipDataChiave::apri);
    aggiorna();
}

void ChipDataChiave::aggiorna()
{
    const bool impostata = modello_.data(chiave_).has_value();
    QPalette tavolozza = nome_->palette();
    tavolozza.setColor(QPalette::WindowText, Tema::colore(impostata ? RuoloColore::secondario : RuoloColore::primario));
    nome_->setPalette(tavolozza);
    nome_->setText(impostata ? ModelloFasciaLavoro::nomeData(chiave_) : ModelloFasciaLavoro::etichettaVuota(chiave_));
    data_->setText(modello_.testoData(chiave_));
    data_->setVisible(impostata);
    setToolTip(modello_.suggerimento(chiave_));
    setAccessibleName(testoMostrato());
    updateGeometry();
}

QString ChipDataChiave::testoMostrato() const
{
    return data_->isVisibleTo(this) ? nome_->text() + u' ' + data_->text() : nome_->text();
}

QSize ChipDataChiave::sizeHint() const
{
    const QSize contenuto = layout()->sizeHint();
    return {contenuto.width(), std::max(contenuto.height(), QPushButton::sizeHint().height())};
}

void ChipDataChiave::apri()
{
    if (popover_)
        return;
    popover_ = new PopoverDataChiave(modello_, chiave_, modello_.sceltaIniziale(chiave_), this);
    popover_->adjustSize();
    popover_->move(mapToGlobal(QPoint(0, height())));
    popover_->show();
}
