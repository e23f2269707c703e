#pragma once

#include <QWidget>

#include <utility>
#include <vector>

// The content of a task list: its entries stacked top to bottom, each as tall as it asks to
// be at the column's width, placed by hand. An entry may have no widget: it then takes the
// height it had when it last had one, or an estimate, so a list of any length needs widgets
// only where it is seen.
class ColonnaElenco final : public QWidget {
    Q_OBJECT
public:
    explicit ColonnaElenco(QWidget* genitore = nullptr);

    // The entries, in this order: their widgets (null where none is made yet) and the heights
    // known for the others (0 for none); the widgets are the caller's.
    void imposta(std::vector<QWidget*> widget, std::vector<int> altezze);
    // Gives an entry its widget, or takes it away (null); the height it had is kept. True
    // when the entry's height changed: the others move at the next disponi().
    bool metti(std::size_t indice, QWidget* widget);
    // Places every widget where its entry stands.
    void disponi();
    QWidget* widget(std::size_t indice) const { return widget_[indice]; }
    std::size_t quante() const { return widget_.size(); }
    // What an entry without a widget is thought to take.
    void impostaStima(std::size_t indice, int altezza);

    // The height they take at a width, margins included.
    int altezzaPer(int larghezza) const;
    // Where an entry stands in the column.
    QRect posto(std::size_t indice) const;
    // The entries that reach into [da, a), as a half-open range of indices.
    std::pair<std::size_t, std::size_t> tra(int da, int a) const;
    int altezza(std::size_t indice) const { return altezze_[indice]; }

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    static int altezzaDi(const QWidget& widget, int larghezza);
    int larghezzaDentro() const;
    void ricalcola();
    void colloca(std::size_t indice);

    std::vector<QWidget*> widget_;
    std::vector<int> altezze_;
    // The top of every entry, and the bottom of the last one at the end.
    std::vector<int> cime;
    int larghezzaMisurata = -1;
};
