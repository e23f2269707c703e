/*
 * Builds and paints the row of an open task. The constructor reads the view model once to create
 * the tick, the column of lines and the deadline as child widgets, leaving out optional parts the
 * model does not give. The paint handler asks the model again for the background and the bar,
 * which lie beneath the children. Colours of texts made here are set through callbacks that look
 * up the theme role when they run.
 */
#include "Zelbrani/Viste/RigaCompito/RigaCompito.h"

#include "Zelbrani/Stile/ColoriSeguiti.h"
#include "Zelbrani/Stile/EtichettaTroncata.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/RigaCompito/Pallino.h"
#include "Zelbrani/Viste/RigaCompito/PulsanteSpunta.h"
#include "Zelbrani/Viste/RigaCompito/Segni.h"
#include "Zelbrani/Viste/RigaCompito/SegnoProgetto.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using viste::RigaCompito;

namespace {

void colora(QWidget& w, RuoloColore ruolo)
{
    coloraSeguendoTema(w, [ruolo](QPalette& p) { p.setColor(QPalette::WindowText, Tema::colore(ruolo)); });
}

// The click handler keeps a reference to `m`, not a copy, so `m` must live as long as `genitore`.
// The constructor meets this by passing its own member together with the row itself.
QToolButton* spunta(const ModelloRigaCompito& m, QWidget* genitore)
{
    auto* pulsante = new PulsanteSpunta(genitore);
    pulsante->setIcon(Icone::icona(m.iconaSpunta(), m.coloreSpunta(), 18,
                                   m.spuntaMarcata() ? Icone::Peso::semigrassetto : Icone::Peso::regolare));
    pulsante->setIconSize({18, 18});
    pulsante->setToolTip(m.suggerimentoSpunta());
    pulsante->setAccessibleName(m.accessibileSpunta());
    QObject::connect(pulsante, &QToolButton::clicked, genitore, [&m] { m.spunta(); });
    return pulsante;
}

QLabel* scadenza(const ModelloRigaCompito& m, QWidget* genitore)
{
    auto* testo = new QLabel(genitore);
    testo->setObjectName("scadenza");
    testo->setTextFormat(Qt::PlainText);
    testo->setText(m.testoScadenza());
    testo->setFont(Tipografia::cifreFisse(
        Tipografia::font(StileTesto::richiamo, m.scadenzaMarcata() ? QFont::DemiBold : QFont::Normal)));
    // Unlike the waiting row's deadline, this one takes its colour and weight from the model.
    colora(*testo, m.coloreScadenza());
    testo->setAccessibleName(m.accessibileScadenza());
    testo->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Comes after the font is set, because the offset depends on the label's ascent.
    RigaCompito::sullaBaseDelTitolo(*testo);
    return testo;
}

// A wrapping title that asks for the width of its text on one line: what follows it on the
// title line stands right after the text, and it wraps only when the row is too narrow.
class TitoloRiga final : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override
    {
        // Measured as the label measures when it wraps, so the width it asks for holds the line.
        const QRect riga = fontMetrics().boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                                      int(Qt::AlignLeft | Qt::TextWordWrap), text());
        // The margin counts on both sides, and one pixel is spare against wrapping: a text 120 px
        // wide with no margin asks for 121.
        const int largo = riga.width() + 2 * margin() + 1;
        return {largo, QLabel::sizeHint().height()};
    }
};

} // namespace

RigaCompito::RigaCompito(ModelloRigaCompito modello, QWidget* genitore)
    : QWidget(genitore)
    , modello_(std::move(modello))
{
    setObjectName("rigaCompito");
    // Makes Qt repaint the row when the pointer enters or leaves it.
    setAttribute(Qt::WA_Hover);
    setAccessibleName(modello_.titolo());
    setAccessibleDescription(modello_.valoreAccessibile());

    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(margineSinistro, 4, 8, 4);
    fila->setSpacing(9);
    // The member has to be passed, not the parameter: the parameter has been moved from and dies
    // with the constructor, while the tick keeps the reference.
    fila->addWidget(spunta(modello_, this), 0, Qt::AlignTop);

    auto* colonna = new QVBoxLayout;
    colonna->setSpacing(2);
    colonna->addWidget(rigaTitolo());
    if (const auto relativo = modello_.relativo())
        colonna->addWidget(riga("relativo", *relativo, RuoloColore::viola));
    if (const auto nota = modello_.testoNota()) {
        QLabel* testo = nullptr;
        if (modello_.notaSuUnaRiga()) {
            // Set up by hand because riga() makes a plain QLabel, which cannot stand in for the
            // eliding label. Name, font and colour match those of the wrapped note below.
            testo = new EtichettaTroncata(*nota, this);
            testo->setObjectName("nota");
            testo->setFont(Tipografia::font(StileTesto::didascalia));
            colora(*testo, RuoloColore::secondario);
        } else {
            testo = riga("nota", *nota, RuoloColore::secondario);
            testo->setWordWrap(true);
        }
        colonna->addWidget(testo);
    }
    if (const auto& chip = modello_.progetto())
        colonna->addWidget(new SegnoProgetto(*chip, this));
    // Only the column stretches, so the deadline keeps its own width at the trailing edge.
    fila->addLayout(colonna, 1);
    fila->addSpacing(6);
    fila->addWidget(scadenza(modello_, this), 0, Qt::AlignTop);
}

// Works out the offset once, so call it after the label has its final font, and again if that font
// changes. With ascents of 14 for the title and 11 for the text, the text goes 3 px down; for a
// larger text the difference is negative and becomes 0. The call replaces all four contents
// margins of the label, so earlier ones are lost.
void RigaCompito::sullaBaseDelTitolo(QLabel& testo)
{
    // Both stand at the top of the row: the smaller text goes lower by the difference.
    const int scarto = QFontMetrics(Tipografia::font(StileTesto::corpo)).ascent() - testo.fontMetrics().ascent();
    testo.setContentsMargins(0, std::max(0, scarto), 0, 0);
}

QWidget* RigaCompito::rigaTitolo()
{
    auto* contenitore = new QWidget(this);
    contenitore->setObjectName("rigaTitolo");
    auto* fila = new QHBoxLayout(contenitore);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(6);
    auto* titolo = new TitoloRiga(contenitore);
    titolo->setObjectName("titolo");
    titolo->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    titolo->setTextFormat(Qt::PlainText);
    titolo->setText(modello_.titolo());
    titolo->setWordWrap(true);
    titolo->setFont(Tipografia::font(StileTesto::corpo));
    // Allows two lines plus 2 px: a line spacing of 17 gives 36. It reads the label's metrics, so
    // it must stay after setFont().
    titolo->setMaximumHeight(2 * titolo->fontMetrics().lineSpacing() + 2);
    // Added without a stretch factor: the title gets the width it asks for and the badges follow
    // the text directly. A factor here would push them towards the deadline.
    fila->addWidget(titolo);
    if (const auto tinta = modello_.pallino()) {
        auto* punto = new Pallino(*tinta, 8, contenitore);
        punto->setObjectName("pallinoColore");
        fila->addWidget(punto, 0, Qt::AlignVCenter);
    }
    if (const auto conto = modello_.checklist())
        fila->addWidget(new SegnoChecklist(conto->fatte, conto->totali, contenitore), 0, Qt::AlignVCenter);
    if (modello_.mostraFattura()) {
        fila->addWidget(new SegnoFattura(contenitore), 0, Qt::AlignVCenter);
        // The envelope depends on the invoice badge: without the badge the link is not even asked
        // for.
        if (const auto link = modello_.linkMail())
            fila->addWidget(new SegnoMail(*link, contenitore), 0, Qt::AlignVCenter);
    }
    // Collects the width left over after the title and its badges.
    fila->addStretch(1);
    return contenitore;
}

// Makes one secondary line of the column, parented to the row; the caller still has to add it to a
// layout. Plain text format keeps markup in a task's text from being interpreted.
QLabel* RigaCompito::riga(const QString& nome, const QString& testo, RuoloColore colore)
{
    auto* etichetta = new QLabel(this);
    etichetta->setObjectName(nome);
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setText(testo);
    etichetta->setFont(Tipografia::font(StileTesto::didascalia));
    colora(*etichetta, colore);
    return etichetta;
}

// Runs before the children paint, so the tint and the bar stay behind the texts. The tint goes
// first, otherwise it would cover the bar.
void RigaCompito::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    if (const auto fondo = modello_.sfondo()) {
        QColor tinta = Tema::colore(*fondo);
        // Replaces the role colour's own alpha, leaving a light wash under the text.
        tinta.setAlphaF(0.14f);
        pittore.fillRect(rect(), tinta);
    }
    if (const auto barra = modello_.barra()) {
        pittore.setPen(Qt::NoPen);
        pittore.setBrush(Tema::colore(*barra));
        // With a left margin of 10 the bar covers x from 3 to 6, clear of the tick that starts at
        // 10. The radius is half the width of 3, which rounds the ends fully.
        pittore.drawRoundedRect(QRectF(margineSinistro - 7, 0, 3, height()), 1.5, 1.5);
    }
}
