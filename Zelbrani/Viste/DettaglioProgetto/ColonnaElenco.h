#pragma once

#include <QWidget>

#include <vector>

// The content of a task list: its widgets stacked top to bottom, each as tall as it asks to
// be at the column's width, placed by hand. A box layout would ask every one of thousands of
// rows again whenever a single one changes.
class ColonnaElenco final : public QWidget {
    Q_OBJECT
public:
    explicit ColonnaElenco(QWidget* genitore = nullptr);

    // Shows these widgets, in this order; the others are the caller's.
    void imposta(std::vector<QWidget*> ordine);
    // The height they take at a width, margins included.
    int altezzaPer(int larghezza) const;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    static int altezzaDi(const QWidget& widget, int larghezza);
    void disponi();

    std::vector<QWidget*> ordine_;
};
