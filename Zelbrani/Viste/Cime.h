#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Cime {

// The rows that reach into [da, a), as a half-open range of indices: `cime` holds each row's
// top, in order, and then the end of the last one.
std::pair<std::size_t, std::size_t> tra(const std::vector<int>& cime, int da, int a);

} // namespace Cime
