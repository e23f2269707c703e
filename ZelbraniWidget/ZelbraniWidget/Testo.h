#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A data text drawn as plain text: wrapped to at most `righe` lines, the last one elided.
class Testo : public QWidget {
    Q_OBJECT
public:
    Testo(const QString& testo, const QFont& font, const QColor& colore, int righe, QWidget* genitore = nullptr);

    const QString& testo() const { return contenuto; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int larghezza) const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    // The lines as drawn at `larghezza`.
    QStringList righeA(int larghezza) const;

    QString contenuto;
    QColor colore_;
    int righe_;
};
