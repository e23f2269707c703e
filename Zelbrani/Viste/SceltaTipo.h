#pragma once

#include "ZelbraniKit/Lavori/SceltaAggiunta.h"

#include <QButtonGroup>
#include <QWidget>

// The segmented choice of the kind to add: the first segment is labelled `primo` ("Task" in the
// capture form, "Progetto" in the new-project sheet), then "Foto" and "Video". Takes no focus.
class SceltaTipo final : public QWidget {
    Q_OBJECT
public:
    explicit SceltaTipo(const QString& primo, QWidget* genitore = nullptr);

    SceltaAggiunta scelta() const;
    // From the owner's side: tells nobody.
    void impostaScelta(SceltaAggiunta scelta);

signals:
    // The user picked a segment.
    void sceltaCambiata(SceltaAggiunta scelta);

private:
    QButtonGroup gruppo;
};
