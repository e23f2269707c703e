#include "ZelbraniKit/Date/FusoIcu.h"

#include <unicode/rbtz.h>
#include <unicode/tzrule.h>

#include <algorithm>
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

int32_t totale(const Scarti& s)
{
    return s.first + s.second;
}

struct Passo {
    UDate inizio;
    Scarti scarti;
};

// Offsets in seconds as Qt gives them; a zone that knows no standard offset has none.
Scarti scarti(int offset, int standard)
{
    if (standard == std::numeric_limits<int>::min())
        standard = offset;
    return {standard * 1000, (offset - standard) * 1000};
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
std::vector<Passo> transizioni(const QTimeZone& fuso, Scarti iniziali)
{
    std::vector<Passo> passi;
    QDateTime dopo = inizioRegole;
    for (auto t = fuso.nextTransition(dopo); t.atUtc.isValid() && t.atUtc >= dopo && t.atUtc < fineRegole;
         t = fuso.nextTransition(dopo)) {
        const Scarti nuovi = scarti(t.offsetFromUtc, t.standardTimeOffset);
        if (nuovi != (passi.empty() ? iniziali : passi.back().scarti))
            passi.push_back({double(t.atUtc.toMSecsSinceEpoch()), nuovi});
        dopo = t.atUtc.addSecs(1);
    }
    return passi;
}

// ICU's rule-based zone finds an offset by walking its transitions back from the
// last one, some microseconds for each calendar operation over two centuries of
// rules; the same offsets come here from a binary search. The rules stay in the
// base for everything else ICU asks of a zone.
class FusoDiSistema final : public icu::RuleBasedTimeZone {
public:
    FusoDiSistema(const QTimeZone& fuso, Scarti iniziali, std::vector<Passo> passi)
        : RuleBasedTimeZone(icu::UnicodeString::fromUTF8(fuso.id().toStdString()),
                            new icu::InitialTimeZoneRule(nome(iniziali), iniziali.first, iniziali.second))
        , iniziali_(iniziali)
        , passi_(std::move(passi))
    {
    }

    FusoDiSistema* clone() const override { return new FusoDiSistema(*this); }

    using icu::RuleBasedTimeZone::getOffset;
    void getOffset(UDate data, UBool locale, int32_t& standard, int32_t& legale, UErrorCode& stato) const override
    {
        if (U_FAILURE(stato))
            return;
        // ICU's own reading of a local time here: a skipped one before the change,
        // a repeated one after it.
        const Scarti s = locale ? daLocale(data, UCAL_TZ_LOCAL_FORMER, UCAL_TZ_LOCAL_LATTER) : daUtc(data);
        standard = s.first;
        legale = s.second;
    }

    void getOffsetFromLocal(UDate data, UTimeZoneLocalOption saltata, UTimeZoneLocalOption ripetuta, int32_t& standard,
                            int32_t& legale, UErrorCode& stato) const override
    {
        if (U_FAILURE(stato))
            return;
        const Scarti s = daLocale(data, saltata, ripetuta);
        standard = s.first;
        legale = s.second;
    }

private:
    Scarti prima(size_t i) const { return i == 0 ? iniziali_ : passi_[i - 1].scarti; }

    Scarti daUtc(UDate data) const
    {
        const auto dopo =
            std::upper_bound(passi_.begin(), passi_.end(), data, [](UDate d, const Passo& p) { return d < p.inizio; });
        return prima(size_t(dopo - passi_.begin()));
    }

    // The first change whose skipped or repeated local hours do not lie wholly
    // before `data` decides: before them its old offsets, inside them the option's.
    Scarti daLocale(UDate data, UTimeZoneLocalOption saltata, UTimeZoneLocalOption ripetuta) const
    {
        const auto cambio = std::partition_point(passi_.begin(), passi_.end(), [&](const Passo& p) {
            const size_t i = size_t(&p - passi_.data());
            return p.inizio + std::max(totale(prima(i)), totale(p.scarti)) <= data;
        });
        const size_t i = size_t(cambio - passi_.begin());
        if (cambio == passi_.end())
            return prima(i);
        const Scarti vecchi = prima(i);
        const Scarti nuovi = cambio->scarti;
        if (data < cambio->inizio + std::min(totale(vecchi), totale(nuovi)))
            return vecchi;
        return scegli(vecchi, nuovi, totale(nuovi) > totale(vecchi) ? saltata : ripetuta);
    }

    // ICU's options: standard or daylight time first when one side is each, else
    // the offsets before or after the change.
    static Scarti scegli(const Scarti& vecchi, const Scarti& nuovi, UTimeZoneLocalOption opzione)
    {
        const int tipo = opzione & 0x03;
        if ((vecchi.second == 0) != (nuovi.second == 0) && (tipo == 0x01 || tipo == 0x03)) {
            const bool vuoleLegale = tipo == 0x03;
            return (vecchi.second != 0) == vuoleLegale ? vecchi : nuovi;
        }
        return (opzione & UCAL_TZ_LOCAL_LATTER) == UCAL_TZ_LOCAL_LATTER ? nuovi : vecchi;
    }

    Scarti iniziali_;
    std::vector<Passo> passi_;
};

} // namespace

std::unique_ptr<icu::BasicTimeZone> fusoIcu(const QTimeZone& fuso)
{
    // Fixed-offset zones give no offset data, only their offset.
    const Scarti iniziali = scarti(fuso.offsetFromUtc(inizioRegole), fuso.standardTimeOffset(inizioRegole));
    std::vector<Passo> passi = transizioni(fuso, iniziali);
    std::map<Scarti, std::vector<UDate>> inizi;
    for (const Passo& p : passi)
        inizi[p.scarti].push_back(p.inizio);
    auto zona = std::make_unique<FusoDiSistema>(fuso, iniziali, std::move(passi));
    UErrorCode stato = U_ZERO_ERROR;
    for (const auto& [s, tempi] : inizi)
        zona->addTransitionRule(new icu::TimeArrayTimeZoneRule(nome(s), s.first, s.second, tempi.data(),
                                                               int32_t(tempi.size()), icu::DateTimeRule::UTC_TIME),
                                stato);
    zona->complete(stato);
    if (U_FAILURE(stato))
        return nullptr;
    return zona;
}
