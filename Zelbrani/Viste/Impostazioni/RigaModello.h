#pragma once

#include "ZelbraniKit/Lavori/ModelloLavoro.h"

#include <QWidget>

#include <functional>

class Nota;
class PreferenzeVista;
class QLineEdit;
class QToolButton;

// One of the user's own job templates: its name, renamed with Return, the number of its
// phases and a button that asks to delete it.
class RigaModello final : public QWidget {
    Q_OBJECT
public:
    RigaModello(const ModelloLavoro& modello, PreferenzeVista& vista, std::function<void()> elimina,
                QWidget* genitore = nullptr);

    const QString& id() const { return id_; }
    // The template as now stored: the field takes a name that changed there.
    void aggiorna(const ModelloLavoro& modello);

private:
    const QString id_;
    PreferenzeVista& vista_;
    QString nomeSalvato_;
    QLineEdit* nome_;
    Nota* passi_;
    QToolButton* elimina_;
};
