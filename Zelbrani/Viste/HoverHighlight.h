#pragma once

#include <QObject>
#include <QPointer>

class QVariantAnimation;
class QWidget;

// The one hover effect of the program: a faint rounded background under a row or a card
// while the pointer is over it, and the pointing hand over it always. It paints before the
// widget's own content and lives as long as the widget.
class HoverHighlight final : public QObject {
    Q_OBJECT
public:
    static constexpr qreal opacitaPiena = 0.08;
    static constexpr int durataMs = 120;

    static HoverHighlight* applica(QWidget* vista, qreal cornerRadius, bool isEnabled = true, bool forzato = false);

    void impostaAbilitato(bool abilitato);
    void impostaForzato(bool forzatoOra);

    const qreal cornerRadius;
    bool isEnabled() const { return abilitato; }
    bool forzato() const { return forzatoOra; }
    bool isHovering() const { return sopra; }
    // The background's opacity now, between 0 and opacitaPiena.
    qreal opacita() const { return opacitaAttuale; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    HoverHighlight(QWidget* vista, qreal raggio, bool abilitato, bool forzato);

    void verso();
    void dipingi();

    QPointer<QWidget> vista;
    QVariantAnimation* dissolvenza;
    bool abilitato;
    bool forzatoOra;
    bool sopra = false;
    qreal opacitaAttuale = 0;
};
