#pragma once

#include <QStackedWidget>
#include <QStringList>

#include <functional>
#include <vector>

// The navigation stack: the root page under a path of pages, each named by a key. It follows
// the path it is given as the platform's stack does: a page still at its place in the path
// keeps its widget (and what the user left in it), the others are made afresh.
class PilaPagine final : public QStackedWidget {
    Q_OBJECT
public:
    using Fabbrica = std::function<QWidget*(const QString& chiave)>;

    PilaPagine(QWidget* radice, Fabbrica crea, QWidget* genitore = nullptr);

    void segui(const QStringList& percorso);
    QStringList percorso() const;
    QWidget* radice() const { return widget(0); }

private:
    struct Pagina {
        QString chiave;
        QWidget* vista;
    };
    Fabbrica crea_;
    std::vector<Pagina> pagine;
};
