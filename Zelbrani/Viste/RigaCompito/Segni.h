#pragma once

#include "Zelbrani/ModelliVista/ModelloRigaCompito.h"

#include <QLabel>
#include <QToolButton>

// The small badges of a task's title line.

// "3/5" in a capsule: green with white digits once every row is done.
class SegnoChecklist final : public QLabel {
    Q_OBJECT
public:
    SegnoChecklist(int fatte, int totali, QWidget* genitore = nullptr);
    bool completa() const { return conto.completa(); }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    ContoChecklist conto;
};

// "FATTURA" in blue on a light blue rounded rectangle.
class SegnoFattura final : public QLabel {
    Q_OBJECT
public:
    explicit SegnoFattura(QWidget* genitore = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;
};

// The envelope button that opens the linked Mail message. Only a "message" link is ever
// shown or opened: a link of another scheme could start a program.
class SegnoMail final : public QToolButton {
    Q_OBJECT
public:
    explicit SegnoMail(const QString& url, QWidget* genitore = nullptr);
    // Whether the link may be shown at all; otherwise the caller leaves the button out.
    static bool mostrabile(const QString& url);
    const QString& link() const { return url_; }

private:
    QString url_;
};
