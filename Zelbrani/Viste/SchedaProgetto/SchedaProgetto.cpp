/*
 * Lays out a project card from a ModelloSchedaProgetto and paints its ground and border by hand.
 * costruisci() creates the child widgets; it runs in the constructor and again from imposta() when
 * the new data would look different. Painting goes in layers: the background from eventFilter(),
 * the highlight from its own filter, the border from paintEvent(), and the child widgets last.
 */
#include "Zelbrani/Viste/SchedaProgetto/SchedaProgetto.h"

#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"
#include "Zelbrani/Viste/HoverHighlight.h"
#include "Zelbrani/Viste/RigaCompito/Pallino.h"
#include "Zelbrani/Viste/SegnoLavoro.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QLabel* testo(const QString& nome, const QString& contenuto, const QFont& font, RuoloColore ruolo, QWidget* genitore)
{
    auto* etichetta = TestoSemplice::etichetta(contenuto, genitore);
    etichetta->setObjectName(nome);
    etichetta->setFont(font);
    tingi(*etichetta, ruolo);
    return etichetta;
}

QLabel* sezione(const QString& nome, const QString& contenuto, QWidget* genitore)
{
    auto* etichetta =
        testo(nome, contenuto, Tipografia::crenatura(Tipografia::font(StileTesto::didascalia2, QFont::Medium), 0.5),
              RuoloColore::secondario, genitore);
    etichetta->setContentsMargins(0, 9, 0, 2);
    return etichetta;
}

} // namespace

SchedaProgetto::SchedaProgetto(ModelloSchedaProgetto modello, QWidget* genitore)
    : QWidget(genitore)
    , modello_(std::move(modello))
{
    setObjectName("schedaProgetto");
    setMinimumHeight(altezzaMinima);
    evidenza = HoverHighlight::applica(this, raggio, true, modello_.dati().hoverForzato);
    // The highlight paints from its filter before paintEvent; the background must lie under
    // it, and a filter installed later runs first.
    installEventFilter(this);
    // costruisci() casts layout() to QVBoxLayout, so the layout must be in place before it runs
    // and must keep this type.
    new QVBoxLayout(this);
    costruisci();
}

void SchedaProgetto::imposta(ModelloSchedaProgetto modello)
{
    // Compared before the move below overwrites the old data. The model is replaced even when the
    // look is the same, so that modello() returns what was passed last.
    const bool stesso = modello.stessoAspetto(modello_);
    modello_ = std::move(modello);
    // Done before the early return, because the forced highlight lives in `evidenza` and
    // costruisci() does not touch it.
    evidenza->impostaForzato(modello_.dati().hoverForzato);
    if (stesso)
        return;
    auto* colonna = layout();
    // takeAt() detaches the item first, so deleting its widget leaves the layout nothing to clean
    // up. Spacings and stretches have no widget: widget() returns null, and deleting null does
    // nothing. The header row takes its own children with it.
    while (QLayoutItem* vecchio = colonna->takeAt(0)) {
        delete vecchio->widget();
        delete vecchio;
    }
    costruisci();
    update();
}

void SchedaProgetto::costruisci()
{
    auto* colonna = static_cast<QVBoxLayout*>(layout());
    colonna->setContentsMargins(12, 12, 12, 12);
    colonna->setSpacing(0);
    colonna->addWidget(intestazione());
    colonna->addWidget(sezione("etichettaProssima", ModelloSchedaProgetto::etichettaProssima(), this));
    auto* prossima = testo("prossimaCosa", modello_.prossimaCosa(), Tipografia::font(StileTesto::corpo),
                           modello_.prossimaSecondaria() ? RuoloColore::secondario : RuoloColore::primario, this);
    // Wrapped text beyond the second line does not fit the fixed height below. With a line spacing
    // of 17 px the label is 34 px tall, whether the text fills one line or three.
    prossima->setWordWrap(true);
    prossima->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two lines always, so that the cards of a row line up.
    prossima->setFixedHeight(2 * prossima->fontMetrics().lineSpacing());
    colonna->addWidget(prossima);
    if (modello_.mostraScadenza()) {
        colonna->addWidget(sezione("etichettaScadenza", ModelloSchedaProgetto::etichettaScadenza(), this));
        colonna->addWidget(
            testo("scadenza", modello_.testoScadenza(),
                  Tipografia::font(StileTesto::corpo, modello_.scadenzaMarcata() ? QFont::DemiBold : QFont::Normal),
                  modello_.coloreScadenza(), this));
    }
    // The gap above the footer is at least 8 px, and the stretch takes whatever is left, so in a
    // taller card the footer stays at the bottom.
    colonna->addSpacing(8);
    colonna->addStretch(1);
    colonna->addWidget(
        testo("piede", modello_.piede(), Tipografia::font(StileTesto::didascalia), RuoloColore::secondario, this));

    setAccessibleName(modello_.progetto().nome);
    setAccessibleDescription(ModelloSchedaProgetto::suggerimentoAccessibile());
    // setGraphicsEffect() deletes the effect it replaces, so rebuilding does not pile them up. At
    // full opacity, null removes an effect left by earlier data.
    if (modello_.opacita() < 1.0) {
        auto* velo = new QGraphicsOpacityEffect(this);
        velo->setOpacity(modello_.opacita());
        setGraphicsEffect(velo);
    } else {
        setGraphicsEffect(nullptr);
    }
}

QWidget* SchedaProgetto::intestazione()
{
    auto* riga = new QWidget(this);
    riga->setObjectName("intestazione");
    auto* fila = new QHBoxLayout(riga);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(6);
    const VistaProgetto& p = modello_.progetto();
    fila->addWidget(new Pallino(p.coloreHex, 9, riga), 0, Qt::AlignVCenter);
    auto* nome = testo("nome", p.nome, Tipografia::font(StileTesto::intestazione), RuoloColore::primario, riga);
    // Ignored keeps the length of the name out of the width calculation, so a long name does not
    // widen the card. The label takes the space the badges leave, but no less than three Ms: an M
    // of 11 px gives 33 px.
    nome->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    nome->setMinimumWidth(nome->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 3);
    fila->addWidget(nome, 1);
    if (const auto tipo = modello_.segnoLavoro())
        fila->addWidget(new SegnoLavoro(*tipo, riga), 0, Qt::AlignVCenter);
    if (p.condiviso) {
        auto* condiviso = new QLabel(riga);
        condiviso->setObjectName("condiviso");
        Icone::mostra(*condiviso, QStringLiteral("person.2.fill"), RuoloColore::secondario, 12);
        condiviso->setToolTip(ModelloSchedaProgetto::suggerimentoCondiviso());
        condiviso->setAccessibleName(ModelloSchedaProgetto::accessibileCondiviso());
        fila->addWidget(condiviso, 0, Qt::AlignVCenter);
    }
    fila->addSpacing(6);
    auto* posto = testo("posto", modello_.testoPosto(), Tipografia::font(StileTesto::didascalia, QFont::Medium),
                        RuoloColore::secondario, riga);
    posto->setAccessibleName(modello_.accessibilePosto());
    fila->addWidget(posto, 0, Qt::AlignVCenter);
    return riga;
}

bool SchedaProgetto::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == this && evento->type() == QEvent::Paint) {
        // The painter ends with this block, before the highlight and paintEvent() paint in their
        // turn: a widget takes one active painter at a time.
        QPainter pittore(this);
        pittore.setRenderHint(QPainter::Antialiasing);
        pittore.setPen(Qt::NoPen);
        pittore.setBrush(Tema::colore(RuoloColore::sfondoControllo, palette()));
        pittore.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), raggio, raggio);
    }
    // The base class returns false, so the paint event goes on to the next filter and to
    // paintEvent().
    return QWidget::eventFilter(oggetto, evento);
}

void SchedaProgetto::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    const int spessore = modello_.spessoreBordo();
    pittore.setPen(QPen(Tema::colore(modello_.coloreBordo(), palette()), spessore));
    pittore.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path moves in by half the pen's width to keep the
    // border inside the widget. A 2 px pen moves in 1 px and covers the pixels from 0 to 2.
    const qreal dentro = spessore / 2.0;
    pittore.drawRoundedRect(QRectF(rect()).adjusted(dentro, dentro, -dentro, -dentro), raggio, raggio);
}
