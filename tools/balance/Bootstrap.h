// Percentile bootstrap over paired seeds: the seeds are resampled with
// replacement, each draw keeping a seed's baseline and variant rounds
// together, so a difference is judged against the spread between seeds.
// The draws come from a fixed stream: a run's table is repeatable.
#pragma once

#include <functional>
#include <vector>

namespace balance {

struct Interval {
    double estimate = 0, low = 0, high = 0;
};

double median(std::vector<double> values);
double mean(const std::vector<double>& values);

// statistic(indices) is computed on the seeds at those indices (0..n-1,
// repeats allowed); the estimate is statistic over all n.
Interval bootstrap(size_t n, const std::function<double(const std::vector<size_t>&)>& statistic, int draws = 2000);

}  // namespace balance
