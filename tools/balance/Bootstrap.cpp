/*
 * Computes medians, means and percentile bootstrap intervals for the balance tables. bootstrap
 * knows nothing of the data: it hands lists of indices to the caller's statistic and sorts the
 * answers.
 */
#include "tools/balance/Bootstrap.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace balance {

// Taken by value because it is sorted here. {4, 1, 3} gives 3; {1, 2, 4, 10} gives (2 + 4) / 2 =
// 3.
double median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double mean(const std::vector<double>& values)
{
    if (values.empty()) return 0.0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

Interval bootstrap(size_t n, const std::function<double(const std::vector<size_t>&)>& statistic, int draws)
{
    Interval out;
    // Also keeps n - 1 below from wrapping around.
    if (n == 0) return out;
    std::vector<size_t> all(n);
    std::iota(all.begin(), all.end(), 0);
    out.estimate = statistic(all);
    // Seeded anew in each call, so calls with the same n and draws see the same resamples.
    std::mt19937_64 random(20270104);
    std::uniform_int_distribution<size_t> pick(0, n - 1);
    std::vector<double> values;
    values.reserve(static_cast<size_t>(draws));
    std::vector<size_t> indices(n);
    for (int d = 0; d < draws; ++d) {
        for (size_t& i : indices) i = pick(random);
        values.push_back(statistic(indices));
    }
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        // Rounds to the nearest rank: with 2000 draws, 0.025 * 1999 + 0.5 = 50.475 picks index 50
        // and 0.975 picks index 1949.
        const size_t k = static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
        return values[std::min(k, values.size() - 1)];
    };
    out.low = at(0.025);
    out.high = at(0.975);
    return out;
}

}  // namespace balance
