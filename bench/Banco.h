#pragma once

// What every benchmark reports its samples with.
#include <algorithm>
#include <cmath>
#include <vector>

namespace banco {

// The sample below which 95 in 100 fall, by rank.
inline double p95(std::vector<double> v)
{
    if (v.empty())
        return std::nan("");
    std::sort(v.begin(), v.end());
    return v[std::size_t(double(v.size() - 1) * 0.95)];
}

inline double mediana(std::vector<double> v)
{
    if (v.empty())
        return std::nan("");
    std::sort(v.begin(), v.end());
    const std::size_t meta = v.size() / 2;
    return v.size() % 2 == 1 ? v[meta] : (v[meta - 1] + v[meta]) / 2;
}

} // namespace banco
