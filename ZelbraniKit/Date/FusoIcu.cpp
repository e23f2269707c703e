#include "ZelbraniKit/Date/FusoIcu.h"

#include <unicode/rbtz.h>
#include <unicode/tzrule.h>

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The years whose transitions are copied; later instants keep the last offset.
const QDateTime inizioRegole(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC);
const QDateTime fineRegole(QDate(2101, 1, 1), QTime(0, 0), Qt::UTC);

// Standard offset and daylight saving, in milliseconds.
using Scarti = std::pair<int32_t, int32_t>;

Scarti scarti(const QTimeZone::OffsetData& dati)
{
    const int standard = dati.standardTimeOffset == std::numeric_limits<int>::min()
        ? dati.offsetFromUtc : dati.standardTimeOffset;
    return {standard * 1000, (dati.offsetFromUtc - standard) * 1000};
}

// ICU skips a transition between two rules of the same name and offsets, so the
// name is the pair itself.
icu::UnicodeString nome(const Scarti& s)
{
    return icu::UnicodeString::fromUTF8(std::to_string(s.first) + "/" + std::to_string(s.second));
}

// Qt 6.4 loses the transitions past the end of a zone file's table, where the zone's
// closing rule takes over, in a range query and when asked for the transition after
// the table's last one; asking from a second later finds them.
std::map<Scarti, std::vector<UDate>> transizioni(const QTimeZone& fuso)
{
    std::map<Scarti, std::vector<UDate>> inizi;
    QDateTime dopo = inizioRegole;
    for (auto t = fuso.nextTransition(dopo); t.atUtc.isValid() && t.atUtc >= dopo && t.atUtc < fineRegole;
         t = fuso.nextTransition(dopo)) {
        inizi[scarti(t)].push_back(double(t.atUtc.toMSecsSinceEpoch()));
        dopo = t.atUtc.addSecs(1);
    }
    return inizi;
}

} // namespace

std::unique_ptr<icu::BasicTimeZone> fusoIcu(const QTimeZone& fuso)
{
    const Scarti iniziali = scarti(fuso.offsetData(inizioRegole));
    auto zona = std::make_unique<icu::RuleBasedTimeZone>(
        icu::UnicodeString::fromUTF8(fuso.id().toStdString()),
        new icu::InitialTimeZoneRule(nome(iniziali), iniziali.first, iniziali.second));
    UErrorCode stato = U_ZERO_ERROR;
    for (const auto& [s, inizi] : transizioni(fuso))
        zona->addTransitionRule(new icu::TimeArrayTimeZoneRule(nome(s), s.first, s.second, inizi.data(),
                                    int32_t(inizi.size()), icu::DateTimeRule::UTC_TIME), stato);
    zona->complete(stato);
    if (U_FAILURE(stato))
        return nullptr;
    return zona;
}
