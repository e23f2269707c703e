#pragma once

#include <QDateTime>
#include <QList>

#include <memory>

namespace widgethost {

// One dated entry of a timeline; the widget's own entry type derives from it.
class VoceTimeline {
public:
    virtual ~VoceTimeline() = default;
    // From when the host shows the entry.
    virtual QDateTime data() const = 0;
};

using Voce = std::shared_ptr<const VoceTimeline>;

// When the host asks for the next timeline: `atEnd`, once the last entry's date has come.
enum class PoliticaRicarica { atEnd };

struct Timeline {
    QList<Voce> voci;
    PoliticaRicarica politica = PoliticaRicarica::atEnd;
};

} // namespace widgethost
