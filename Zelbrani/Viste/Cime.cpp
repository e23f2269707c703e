/*
 * Finds, by binary search, the rows that a vertical band touches.
 */
#include "Zelbrani/Viste/Cime.h"

#include <algorithm>

namespace Cime {

// With tops {0, 10, 30, 60}, the band [12, 30) gives {1, 2}, row 1 alone. The last entry is an
// end, not a row, so `cime` must never be empty.
std::pair<std::size_t, std::size_t> tra(const std::vector<int>& cime, int da, int a)
{
    const auto fine = cime.end() - 1;
    const auto primo = std::upper_bound(cime.begin(), fine, da);
    const std::size_t inizio = primo == cime.begin() ? 0 : std::size_t(primo - cime.begin()) - 1;
    const std::size_t dopo = std::size_t(std::lower_bound(cime.begin(), fine, a) - cime.begin());
    return {std::min(inizio, dopo), dopo};
}

} // namespace Cime
