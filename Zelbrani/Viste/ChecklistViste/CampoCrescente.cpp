/*
 * Keeps a plain-text field as tall as its wrapped text, with one line as the least. The document
 * layout reports a new size, adatta turns it into a fixed height, and font and resize events run
 * the same step. Return becomes the signal invio, and silenzio holds back testoCambiato while
 * impostaTesto writes.
 */
#include "Zelbrani/Viste/ChecklistViste/CampoCrescente.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>

#include <cmath>

CampoCrescente::CampoCrescente(QWidget* genitore) : QTextEdit(genitore)
{
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
    // The viewport would paint the base colour: the field sits on its row's ground.
    viewport()->setAutoFillBackground(false);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &CampoCrescente::adatta);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!silenzio)
            emit testoCambiato(toPlainText());
    });
    adatta();
}

void CampoCrescente::impostaTesto(const QString& testo)
{
    // Writing equal text again would reset the cursor and the undo history for nothing.
    if (testo == toPlainText())
        return;
    // setPlainText emits textChanged before it returns, so the flag must be up around it.
    silenzio = true;
    setPlainText(testo);
    moveCursor(QTextCursor::End);
    silenzio = false;
}

int CampoCrescente::altezza() const
{
    const int testo = int(std::ceil(document()->size().height()));
    // With a line spacing of 17 and a margin of 2 the floor is 21; a document 33.2 high rounds up
    // to 34 and wins.
    const int riga = fontMetrics().lineSpacing() + 2 * int(document()->documentMargin());
    return std::max(testo, riga) + 2 * frameWidth();
}

void CampoCrescente::adatta()
{
    const int h = altezza();
    // setFixedHeight leads to resizeEvent, which calls adatta again; the second pass finds the
    // height already right and ends there.
    if (h != height() || minimumHeight() != h) {
        setFixedHeight(h);
        updateGeometry();
    }
}

QSize CampoCrescente::sizeHint() const
{
    return {QTextEdit::sizeHint().width(), altezza()};
}

QSize CampoCrescente::minimumSizeHint() const
{
    return {40, altezza()};
}

void CampoCrescente::keyPressEvent(QKeyEvent* evento)
{
    // Modifiers are not looked at, so Shift with Return submits too.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        evento->accept();
        emit invio();
        return;
    }
    QTextEdit::keyPressEvent(evento);
}

void CampoCrescente::focusInEvent(QFocusEvent* evento)
{
    QTextEdit::focusInEvent(evento);
    emit fuocoCambiato(true);
}

void CampoCrescente::focusOutEvent(QFocusEvent* evento)
{
    QTextEdit::focusOutEvent(evento);
    emit fuocoCambiato(false);
}

void CampoCrescente::changeEvent(QEvent* evento)
{
    QTextEdit::changeEvent(evento);
    if (evento->type() == QEvent::FontChange)
        adatta();
}

void CampoCrescente::resizeEvent(QResizeEvent* evento)
{
    QTextEdit::resizeEvent(evento);
    adatta();
}
