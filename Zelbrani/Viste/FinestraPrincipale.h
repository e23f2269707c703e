#pragma once

#include <QMainWindow>

// The main window; its pages arrive with the shell.
class FinestraPrincipale : public QMainWindow {
    Q_OBJECT
public:
    explicit FinestraPrincipale(const QString& avviso = {}, QWidget* genitore = nullptr);
};
