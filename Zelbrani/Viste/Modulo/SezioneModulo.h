#pragma once

#include <QString>
#include <QWidget>

#include <initializer_list>

class QLabel;
class QVBoxLayout;

// One section of a grouped form: an optional header over a rounded box of rows.
class SezioneModulo final : public QWidget {
    Q_OBJECT
public:
    explicit SezioneModulo(const QString& intestazione, QWidget* genitore = nullptr);

    // Hidden while its text is empty.
    QLabel* intestazione() const { return intestazione_; }
    void impostaIntestazione(const QString& testo);

    // A row of its own; returns the widget itself.
    QWidget* aggiungi(QWidget* contenuto);
    // A labelled row: the label on the leading side, the control after it; returns the row.
    QWidget* aggiungi(const QString& etichetta, QWidget* controllo);
    // A row of buttons centred in the box, after a label when one is given; returns the row.
    QWidget* aggiungiAlCentro(std::initializer_list<QWidget*> pulsanti, const QString& etichetta = {});

private:
    QLabel* intestazione_;
    QVBoxLayout* righe_;
};
