#pragma once

#include <QUuid>
#include <QWidget>

class Dati;
class Navigazione;

// A task's checklist: its rows, the add field and the kits.
class SezioneChecklist : public QWidget {
public:
    SezioneChecklist(Dati& dati, Navigazione& navigazione, const QUuid& compito, QWidget* genitore = nullptr);

private:
    QUuid compito_;
};
