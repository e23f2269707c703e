/*
 * Offers the colours for the deadlines calendar and passes the chosen one to the calendar adapter.
 * A choice runs cambia, which keeps either success or an explained failure in problema_ and
 * puoRicreare_; aggiorna then draws picker, warning and button from those fields. Each show takes
 * the chosen colour from the adapter again.
 */
#include "Zelbrani/Viste/Impostazioni/SezioneCalendario.h"

#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Viste/Impostazioni/Nota.h"
#include "Zelbrani/Viste/Impostazioni/Righe.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Widget/Colore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A filled dot in the entry's colour, read as the widget's snapshot reads project colours.
QIcon pallino(const QString& hex)
{
    const Colore c = Colore::esadecimale(hex);
    // The circle is 10 wide in a 12 by 12 image, which leaves a pixel on each side for its
    // smoothed edge.
    QPixmap immagine(12, 12);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(QColor::fromRgbF(float(c.rosso), float(c.verde), float(c.blu), float(c.opacita)));
    pittore.drawEllipse(QRectF(1, 1, 10, 10));
    return QIcon(immagine);
}

} // namespace

SezioneCalendario::SezioneCalendario(Dati& dati, QWidget* genitore)
    : QWidget(genitore)
    , dati_(dati)
    , scelto_(AgendaEventKit::coloreHex)
{
    setObjectName(QStringLiteral("sezioneCalendario"));
    QVBoxLayout* righe = Righe::colonna(this);
    if (!dati_.agenda) {
        auto* sola = new Nota(localizza("Con i dati di prova il calendario «Scadenze» non si tocca."));
        sola->setObjectName(QStringLiteral("notaCalendario"));
        righe->addWidget(sola);
        // Leaves scelta_, nota_ and ricrea_ null, which is why aggiorna tests scelta_ before it
        // draws.
        return;
    }
    scelta_ = Righe::scelta(righe, localizza("Colore del calendario «Scadenze»"), QStringLiteral("coloreCalendario"));
    for (const ColoreTavolozza& voce : colori()) {
        // The hex travels as the item's data: cambia receives it from there, and aggiorna finds
        // the row by it.
        scelta_->addItem(pallino(voce.hex), voce.nome, voce.hex);
        scelta_->setItemData(scelta_->count() - 1, QStringLiteral("circle.fill"), Qt::UserRole + 1);
    }
    nota_ = new Nota;
    nota_->setObjectName(QStringLiteral("problemaCalendario"));
    ricrea_ = new QPushButton(localizza("Ricrea «Scadenze»"));
    ricrea_->setObjectName(QStringLiteral("ricreaScadenze"));
    righe->addWidget(nota_);
    auto* fila = new QHBoxLayout;
    fila->addWidget(ricrea_);
    fila->addStretch();
    righe->addLayout(fila);
    connect(scelta_, &QComboBox::activated, this,
            [this](int indice) { cambia(scelta_->itemData(indice).toString(), *dati_.agenda); });
    connect(ricrea_, &QPushButton::clicked, this, &SezioneCalendario::ricrea);
    aggiorna();
}

const std::vector<ColoreTavolozza>& SezioneCalendario::colori()
{
    // Built at the first call and kept, so the localized names stay those of that moment. Row 0 is
    // the calendar's own colour, and the first palette colour is row 1.
    static const std::vector<ColoreTavolozza> tutti = [] {
        std::vector<ColoreTavolozza> voci{{localizza("Arancio scadenza"), AgendaEventKit::coloreHex.toUpper()}};
        for (const ColoreTavolozza& c : Tavolozza::colori())
            voci.push_back({c.nome, c.hex.toUpper()});
        return voci;
    }();
    return tutti;
}

void SezioneCalendario::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Raised to upper case like the entries in colori, since findData has to match the text:
    // "#ff9500" would miss "#FF9500".
    scelto_ = (dati_.agenda ? dati_.agenda->coloreHexScelto() : AgendaEventKit::coloreHex).toUpper();
    aggiorna();
}

void SezioneCalendario::cambia(const QString& hex, AgendaEventKit& agenda)
{
    // Set before the attempt, so after a failure the picker still shows what the user chose, next
    // to the reason it was not applied.
    scelto_ = hex;
    try {
        agenda.cambiaColore(hex);
        problema_.reset();
        puoRicreare_ = false;
    } catch (const std::exception& errore) {
        problema_ = spiega(errore, AmbitoErrore::colore);
        const auto* delCalendario = dynamic_cast<const ErroreAgenda*>(&errore);
        // Recreating is offered just when the error says the calendar was deleted; another agenda
        // error, or an exception of another type, for which the cast gives null, shows its
        // explanation alone.
        puoRicreare_ = delCalendario && delCalendario->caso() == CasoErroreAgenda::calendarioCancellato;
    }
    aggiorna();
}

void SezioneCalendario::ricrea()
{
    if (dati_.scadenze)
        dati_.scadenze->ricreaCalendario();
    problema_.reset();
    puoRicreare_ = false;
    aggiorna();
}

void SezioneCalendario::aggiorna()
{
    if (!scelta_)
        return;
    // A colour missing from the list gives index -1, and the picker then shows no selection.
    scelta_->setCurrentIndex(scelta_->findData(scelto_));
    nota_->imposta(problema_.value_or(QString()), true);
    nota_->setVisible(problema_.has_value());
    ricrea_->setVisible(puoRicreare_);
}
