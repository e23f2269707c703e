#pragma once

#include <QTextEdit>

// A plain-text field that grows with its text instead of scrolling. Return submits instead
// of breaking the line; a pasted block keeps its line breaks, which the owner may read as
// several entries at once.
class CampoCrescente final : public QTextEdit {
    Q_OBJECT
public:
    explicit CampoCrescente(QWidget* genitore = nullptr);

    QString testo() const { return toPlainText(); }
    // Replaces the text without announcing it as typed.
    void impostaTesto(const QString& testo);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void invio();
    // Typed or pasted, never for impostaTesto.
    void testoCambiato(const QString& testo);
    void fuocoCambiato(bool dentro);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    int altezza() const;
    void adatta();

    bool silenzio = false;
};
