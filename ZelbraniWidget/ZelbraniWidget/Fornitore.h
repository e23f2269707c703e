#pragma once

#include "Piattaforma/WidgetHost/Fornitore.h"
#include "ZelbraniWidget/Dintorni/Dintorni.h"
#include "ZelbraniWidget/ZelbraniWidget/Voce.h"

// The widget's timeline provider: every request reads "istantanea.json" afresh and keeps
// nothing. Entries come at now, at the next midnight and one second after each shown
// timed deadline of today and tomorrow.
class Fornitore : public widgethost::Fornitore {
public:
    explicit Fornitore(Dintorni dintorni = Dintorni::sistema());

    widgethost::Voce placeholder(const widgethost::Contesto& contesto) const override;
    void getSnapshot(const widgethost::Contesto& contesto,
                     const std::function<void(widgethost::Voce)>& completion) const override;
    void getTimeline(const widgethost::Contesto& contesto,
                     const std::function<void(widgethost::Timeline)>& completion) const override;

private:
    // Never throws: a missing or unreadable file gives its sentence.
    Voce::Contenuto leggi() const;
    Istantanea esempio(const QDateTime& adesso) const;

    Dintorni dintorni_;
};
