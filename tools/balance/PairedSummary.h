// The short table per mode: for each variant the median survival, kills
// and coins per minute (each round's own rate, averaged), and the share of
// rounds reaching the time limit; for each variant but the baseline, its
// difference from the baseline with a 95 % bootstrap interval over the
// seeds both played.
#pragma once

#include <string>
#include <vector>

#include "tools/balance/Bootstrap.h"
#include "tools/balance/RoundResult.h"

namespace balance {

struct MetricSummary {
    double value = 0;     // over the variant's good rounds
    Interval difference;  // variant minus baseline over the paired seeds
};

struct VariantSummary {
    std::string variant, mode;
    int rounds = 0;       // good rounds
    int pairedSeeds = 0;  // seeds with a good round in both (0 for the baseline)
    bool baseline = false;
    MetricSummary metrics[4];  // in the order of kMetricNames
};

extern const char* const kMetricNames[4];

// baseline, variant: the good rounds of one mode.
VariantSummary summarize(const std::string& variant, const std::string& mode,
                         const std::vector<const RoundResult*>& baseline, const std::vector<const RoundResult*>& rounds,
                         bool isBaseline);

// The text table of one mode's summaries.
std::string summaryTable(const std::string& mode, const std::vector<VariantSummary>& summaries, int limit);
std::string summaryCsvHeader();
std::vector<std::string> summaryCsvRows(const VariantSummary& summary);

}  // namespace balance
