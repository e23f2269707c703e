#pragma once

#include <QUuid>
#include <QWidget>

class Dati;
class Navigazione;

// The row at the bottom of a project page that adds a task to that project.
class NuovoCompito : public QWidget {
public:
    NuovoCompito(Dati& dati, Navigazione& navigazione, const QUuid& progetto, QWidget* genitore = nullptr);

private:
    QUuid progetto_;
};
