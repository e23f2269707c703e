#pragma once

#include "Zelbrani/ModelliVista/ModelloElencoCompiti.h"

#include <QUuid>
#include <QWidget>

#include <optional>

class ElencoCompiti;
class HoverHighlight;

namespace viste {

// One row of a project's task list around the row it draws: the selection ground, the
// hover highlight while not selected, and the press, drag, double click and menu that the
// list acts on.
class RigaElenco final : public QWidget {
    Q_OBJECT
public:
    enum class Tipo { aperto, attesa, fatto };

    // What the row shows; an equal one needs no new row.
    struct Firma {
        Tipo tipo = Tipo::aperto;
        CompitoVista vista;
        CompitoFatto fatto;
        std::optional<ModoColore> modoColore;
        ModoNote note = ModoNote::niente;
        bool strumentiFotoVideo = false;
        int sollecitoPagamenti = 0;
        // What the date texts and colours follow: the day, and whether the deadline has passed.
        QDateTime oggi;
        bool scaduta = false;
        bool operator==(const Firma&) const = default;
    };

    RigaElenco(const QUuid& id, Firma firma, QWidget* dentro, ElencoCompiti& elenco, QWidget* genitore = nullptr);

    const QUuid& id() const { return id_; }
    Tipo tipo() const { return firma_.tipo; }
    const Firma& firma() const { return firma_; }
    QWidget* dentro() const { return dentro_; }
    bool scelta() const { return scelta_; }
    void impostaScelta(bool scelta);
    const HoverHighlight& evidenza() const { return *evidenza_; }

    // The row's accessible actions: its tick ("Segna fatto", or "Segna da fare" when done)
    // and, but for a done row, "Apri"; the tick presses the row's own button.
    static QString azioneSpunta(Tipo tipo);
    static QString azioneApri();
    void spunta();
    // Selects the row and gives its list the keyboard, as a press does.
    void prendiFuoco();

    // The section the row stands in, its place there, and whether it may be dragged; its
    // entry in the list.
    std::size_t indice = 0;
    std::size_t sezione = 0;
    qsizetype posto = 0;
    bool riordinabile = false;

    // The drawn row's measures, its height kept per width: a list of thousands of rows asks
    // them of every row at each layout pass, and a row never changes once made.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int larghezza) const override;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

signals:
    void aperta();

private:
    QPoint nelContenuto(const QPointF& punto) const;

    QUuid id_;
    Firma firma_;
    QWidget* dentro_;
    ElencoCompiti& elenco_;
    HoverHighlight* evidenza_;
    bool scelta_ = false;
    std::optional<QPoint> inizio;
    bool trascinando = false;
    mutable int larghezzaMisurata = -1;
    mutable int altezzaMisurata = 0;
};

} // namespace viste
