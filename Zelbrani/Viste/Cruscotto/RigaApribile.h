#pragma once

#include <QWidget>

#include <functional>

class QMenu;

// A row of the dashboard's "ADESSO" strip or waiting section: a single click opens the
// task's project page, and so does its accessible action "Apri il progetto". The row is
// drawn with the hover highlight and, for the strip's cards, a thin rounded border.
class RigaApribile final : public QWidget {
    Q_OBJECT
public:
    RigaApribile(QWidget* contenuto, int raggio, bool bordo, QWidget* genitore = nullptr);

    std::function<void()> apri = [] {};
    // Builds the context menu for `genitore`; none shows nothing.
    std::function<QMenu*(QWidget* genitore)> menu = [](QWidget*) { return nullptr; };

    static QString azioneApri();
    // Makes every row offer its action to assistive technologies; installed once.
    static void installaAccessibilita();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    int raggio_;
    bool bordo_;
    bool premuto = false;
};
