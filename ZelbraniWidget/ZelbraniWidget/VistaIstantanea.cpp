/*
 * Builds the widget tree for one view model and passes clicks on to the host environment. The
 * constructor stacks the now box, the project rows and the links that are set, each made by its
 * own helper. Ticks run an intent, links open their url; neither changes the tree here. Text
 * colours are read from the palette during construction, so the parent's palette has to be in
 * place by then.
 */
#include "ZelbraniWidget/ZelbraniWidget/VistaIstantanea.h"

#include "ZelbraniWidget/SpuntaIntent/SpuntaCompito.h"
#include "ZelbraniWidget/ZelbraniWidget/BottoneSpunta.h"
#include "ZelbraniWidget/ZelbraniWidget/Collegamento.h"
#include "ZelbraniWidget/ZelbraniWidget/Pallino.h"
#include "ZelbraniWidget/ZelbraniWidget/Stile.h"
#include "ZelbraniWidget/ZelbraniWidget/Testo.h"

#include <QBoxLayout>
#include <QPainter>

namespace {

// A rounded box on the fill one level fainter than the widget's own.
class Riquadro : public QWidget {
public:
    Riquadro(int raggio, QWidget* genitore) : QWidget(genitore), raggio_(raggio) { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pittore(this);
        pittore.setRenderHint(QPainter::Antialiasing);
        pittore.setPen(Qt::NoPen);
        // Read at every paint, so the fill follows a palette change, unlike the text colours fixed
        // at construction.
        pittore.setBrush(Stile::riempimentoQuaternario(palette()));
        pittore.drawRoundedRect(QRectF(rect()), raggio_, raggio_);
    }

private:
    int raggio_;
};

// Puts a dot in front of a text that takes the spare width. The layout comes back without an
// owner; both callers pass it to addLayout, which takes it over.
QHBoxLayout* rigaCon(QWidget* pallino, QWidget* testo, int spaziatura)
{
    auto* riga = new QHBoxLayout;
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(spaziatura);
    riga->addWidget(pallino, 0, Qt::AlignVCenter);
    riga->addWidget(testo, 1, Qt::AlignVCenter);
    return riga;
}

} // namespace

VistaIstantanea::VistaIstantanea(const ModelloVista::Istantanea& vista, widgethost::Ambiente& ambiente,
                                 QWidget* genitore)
    : QWidget(genitore)
    , modello(vista)
    , ambiente_(ambiente)
{
    setObjectName(QStringLiteral("istantanea"));
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(modello.spaziatura);
    // The helpers read `modello`, so it has to be initialised before this point, as the
    // initialiser list does.
    colonna->addWidget(riquadroAdesso());
    for (const ModelloVista::Riga& riga : modello.righe)
        colonna->addWidget(rigaProgetto(riga));
    if (modello.altri)
        colonna->addWidget(collegamento(*modello.altri, false));
    if (modello.inAttesa)
        colonna->addWidget(collegamento(*modello.inAttesa, true));
    // Takes up the spare height: what comes before stays together at the top, and the capture
    // field, if there is one, sits at the bottom edge.
    colonna->addStretch(1);
    if (modello.cattura)
        colonna->addWidget(campoCattura(*modello.cattura));
}

// Builds the now box in one of two forms: a single sentence when `vuoto` is set, otherwise tick,
// header, title and a line with the project's dot.
QWidget* VistaIstantanea::riquadroAdesso()
{
    const ModelloVista::Adesso& box = modello.adesso;
    const int margine = modello.grande ? 10 : 8;
    auto* riquadro = new Riquadro(10, this);
    riquadro->setObjectName(QStringLiteral("riquadroAdesso"));
    auto* riga = new QHBoxLayout(riquadro);
    riga->setContentsMargins(margine, margine, margine, margine);
    // Returns before a tick is made, because without a task its compitoID is empty and a click
    // would run the intent on no task.
    if (box.vuoto) {
        riga->addWidget(
            new Testo(*box.vuoto, Stile::font(Stile::Testo::subheadline), Stile::secondario(palette()), 1, riquadro));
        return riquadro;
    }
    riga->setSpacing(8);
    // Aligned to the top so the tick stays beside the header when the title wraps to a second
    // line.
    riga->addWidget(spunta(box.spunta), 0, Qt::AlignTop);
    auto* testi = new QVBoxLayout;
    testi->setSpacing(2);
    // Upper-cased just for this widget, the model keeps its spelling: \"Adesso · Oggi\" becomes
    // \"ADESSO · OGGI\". Testo takes its accessible name from the same string, so that is in
    // capitals too.
    auto* intestazione = new Testo(box.intestazione.toUpper(), Stile::font(Stile::Testo::caption2, QFont::Bold),
                                   Stile::tinta(box.tintaIntestazione, palette()), 1, riquadro);
    intestazione->setObjectName(QStringLiteral("intestazione"));
    testi->addWidget(intestazione);
    // Both forms come out semi-bold, at 14 pixels in the large widget and 12 in the other; for the
    // headline Stile::font supplies the weight.
    const QFont fontTitolo =
        modello.grande ? Stile::font(Stile::Testo::headline) : Stile::font(Stile::Testo::subheadline, QFont::DemiBold);
    auto* titolo = new Testo(box.titolo, fontTitolo, palette().color(QPalette::WindowText), 2, riquadro);
    titolo->setObjectName(QStringLiteral("titoloAdesso"));
    testi->addWidget(titolo);
    auto* sottotitolo =
        new Testo(box.sottotitolo, Stile::font(Stile::Testo::caption), Stile::secondario(palette()), 1, riquadro);
    sottotitolo->setObjectName(QStringLiteral("sottotitolo"));
    testi->addLayout(rigaCon(new Pallino(box.pallino, riquadro), sottotitolo, 4));
    riga->addLayout(testi, 1);
    return riquadro;
}

QWidget* VistaIstantanea::rigaProgetto(const ModelloVista::Riga& riga)
{
    auto* contenitore = new QWidget(this);
    // The project's identifier makes the name of a row distinct. The name \"scadenza\" further
    // down repeats in each row, so a search for a deadline has to start from its row.
    contenitore->setObjectName(QStringLiteral("riga-") + riga.id.toString(QUuid::WithoutBraces).toUpper());
    auto* orizzontale = new QHBoxLayout(contenitore);
    orizzontale->setContentsMargins(0, 0, 0, 0);
    orizzontale->setSpacing(8);
    orizzontale->addWidget(spunta(riga.spunta), 0, Qt::AlignVCenter);
    auto* testi = new QVBoxLayout;
    testi->setSpacing(0);
    testi->addLayout(rigaCon(
        new Pallino(riga.pallino, contenitore),
        new Testo(riga.nome, Stile::font(Stile::Testo::caption2), Stile::secondario(palette()), 1, contenitore), 4));
    testi->addWidget(new Testo(riga.titolo, Stile::font(Stile::Testo::subheadline),
                               palette().color(QPalette::WindowText), 1, contenitore));
    // The stretch gives the texts all the width the tick and the deadline leave; a title too long
    // for it is elided.
    orizzontale->addLayout(testi, 1);
    orizzontale->addSpacing(4);
    auto* scadenza = new Testo(
        riga.scadenza, Stile::cifreFisse(Stile::Testo::caption, riga.semigrassetto ? QFont::DemiBold : QFont::Normal),
        Stile::tinta(riga.tinta, palette()), 1, contenitore);
    scadenza->setObjectName(QStringLiteral("scadenza"));
    // Replaces the name set by Testo's constructor, which would be the bare dash for a task
    // without a deadline.
    scadenza->setAccessibleName(riga.scadenzaParlata);
    // Overrides the flexible policy that Testo sets for itself: the deadline keeps its natural
    // width, and the title gives way when space runs short.
    scadenza->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    orizzontale->addWidget(scadenza, 0, Qt::AlignVCenter);
    return contenitore;
}

// Makes a tick for the now box or for a row, the size being part of the model passed in.
QWidget* VistaIstantanea::spunta(const ModelloVista::Spunta& modelloSpunta)
{
    auto* bottone = new BottoneSpunta(modelloSpunta, this);
    // The identifier is copied into the lambda, so a later click does not depend on the argument
    // still existing. Each click runs a new SpuntaCompito.
    connect(bottone, &QAbstractButton::clicked, this,
            [this, id = modelloSpunta.compitoID] { ambiente_.esegui(std::make_shared<SpuntaCompito>(id)); });
    return bottone;
}

// Builds the line about further tasks or the one about waiting tasks. `clessidra` chooses both the
// hourglass and the object name, so a third kind of link made here would share a name with one of
// these two.
QWidget* VistaIstantanea::collegamento(const ModelloVista::Collegamento& modelloLink, bool clessidra)
{
    auto* contenitore = new QWidget(this);
    auto* riga = new QHBoxLayout(contenitore);
    riga->setContentsMargins(25, 0, 0, 0);
    auto* link = new Collegamento(modelloLink.testo, modelloLink.url, Stile::font(Stile::Testo::caption),
                                  Stile::secondario(palette()), clessidra, contenitore);
    link->setObjectName(clessidra ? QStringLiteral("inAttesa") : QStringLiteral("altri"));
    connect(link, &Collegamento::premuto, this, [this](const QString& url) { ambiente_.apri(url); });
    riga->addWidget(link);
    return contenitore;
}

// Looks like an input field but takes no typing: it is a link in a rounded box, and a click opens
// its url like the other links. The text is larger than theirs, 13 pixels against 11.
QWidget* VistaIstantanea::campoCattura(const ModelloVista::Collegamento& modelloLink)
{
    auto* riquadro = new Riquadro(8, this);
    auto* riga = new QHBoxLayout(riquadro);
    riga->setContentsMargins(10, 6, 10, 6);
    auto* link = new Collegamento(modelloLink.testo, modelloLink.url, Stile::font(Stile::Testo::callout),
                                  Stile::secondario(palette()), false, riquadro);
    link->setObjectName(QStringLiteral("cattura"));
    connect(link, &Collegamento::premuto, this, [this](const QString& url) { ambiente_.apri(url); });
    riga->addWidget(link);
    return riquadro;
}
