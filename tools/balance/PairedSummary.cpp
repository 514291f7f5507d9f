/*
 * Condenses the rounds of a variant into four figures and compares them with the baseline's, seed
 * by seed. summarize fills a VariantSummary by running the same steps over the entries of
 * kMetrics; summaryTable and summaryCsvRows then print it for people and for programs. The metric
 * index ties everything together: kMetrics, kMetricNames, VariantSummary::metrics and the table's
 * headings share one order.
 */
#include "tools/balance/PairedSummary.h"

#include <cstdio>
#include <map>

namespace balance {

const char* const kMetricNames[4] = {"median_survival_s", "kills_per_min", "coins_per_min", "share_reaching_limit"};

namespace {

double survival(const RoundResult& r) { return r.survival; }
double killRate(const RoundResult& r) { return perMinute(r.kills, r.survival); }
double coinRate(const RoundResult& r) { return perMinute(r.coins, r.survival); }
double reached(const RoundResult& r) { return r.reachedLimit ? 1.0 : 0.0; }

// Column meaning: per-round figure, whether the metric is its median (else
// its mean).
struct Metric {
    // Called once per round; the results are then combined by over.
    double (*figure)(const RoundResult&);
    bool median;
};
// Index 3 must stay the share, because summaryTable prints that column as a percentage.
const Metric kMetrics[4] = {{survival, true}, {killRate, false}, {coinRate, false}, {reached, false}};

double over(const Metric& m, const std::vector<double>& values) { return m.median ? median(values) : mean(values); }

}  // namespace

VariantSummary summarize(const std::string& variant, const std::string& mode,
                         const std::vector<const RoundResult*>& baseline, const std::vector<const RoundResult*>& rounds,
                         bool isBaseline)
{
    VariantSummary s;
    s.variant = variant;
    s.mode = mode;
    s.rounds = static_cast<int>(rounds.size());
    s.baseline = isBaseline;
    // Keyed by seed, so a variant's round finds its partner whatever the order of the lists; if a
    // seed came twice, the later round would win.
    std::map<long, const RoundResult*> base;
    for (const RoundResult* r : baseline) base[r->seed] = r;
    std::vector<std::pair<const RoundResult*, const RoundResult*>> pairs;  // (baseline, variant) by seed
    for (const RoundResult* r : rounds) {
        auto it = base.find(r->seed);
        // Seeds that only one side has are dropped: baseline 1, 2, 3 and variant 2, 3, 4 leave the
        // pairs for 2 and 3.
        if (it != base.end()) pairs.push_back({it->second, r});
    }
    if (!isBaseline) s.pairedSeeds = static_cast<int>(pairs.size());
    for (int k = 0; k < 4; ++k) {
        const Metric& m = kMetrics[k];
        std::vector<double> values;
        for (const RoundResult* r : rounds) values.push_back(m.figure(*r));
        // Uses all of the variant's rounds, while the difference below uses only the pairs, so it
        // need not equal the gap between two values in the table.
        s.metrics[k].value = over(m, values);
        if (isBaseline || pairs.empty()) continue;
        // Each index picks a whole pair, so both sides are always resampled with the same seeds.
        s.metrics[k].difference = bootstrap(pairs.size(), [&](const std::vector<size_t>& at) {
            std::vector<double> a, b;
            for (size_t i : at) {
                a.push_back(m.figure(*pairs[i].second));
                b.push_back(m.figure(*pairs[i].first));
            }
            // For survival this is the difference of the medians, not the median of the
            // differences: variant 100, 200, 300 against baseline 90, 210, 250 gives 200 - 210 =
            // -10.
            return over(m, a) - over(m, b);
        });
    }
    return s;
}

std::string summaryTable(const std::string& mode, const std::vector<VariantSummary>& summaries, int limit)
{
    std::string text;
    char line[400];
    std::snprintf(line, sizeof line,
                  "%s mode, rounds of up to %d s; differences from the baseline over the paired "
                  "seeds, 95 %% bootstrap interval in brackets\n",
                  mode.c_str(), limit);
    text += line;
    std::snprintf(line, sizeof line, "%-14s %6s  %-28s %-26s %-26s %-26s\n", "variant", "rounds", "median survival (s)",
                  "kills per minute", "coins per minute", "reaching the limit");
    text += line;
    for (const VariantSummary& s : summaries) {
        std::string cells[4];
        for (int k = 0; k < 4; ++k) {
            const bool share = k == 3;
            // The share is stored as 0 to 1, so value, difference and bounds are all scaled: 0.75
            // prints as 75.0%, and a difference of 0.125 as +12.5, in percentage points.
            const double scale = share ? 100.0 : 1.0;
            const char* unit = share ? "%" : "";
            char cell[120];
            // Without pairs the difference was never computed and holds only zeros, so the value
            // stands alone.
            if (s.baseline || s.pairedSeeds == 0) {
                std::snprintf(cell, sizeof cell, "%.1f%s", s.metrics[k].value * scale, unit);
            } else {
                const Interval& d = s.metrics[k].difference;
                std::snprintf(cell, sizeof cell, "%.1f%s %+.1f [%+.1f, %+.1f]", s.metrics[k].value * scale, unit,
                              d.estimate * scale, d.low * scale, d.high * scale);
            }
            cells[k] = cell;
        }
        // The widths are minimums: a name longer than 14 characters pushes its row to the right.
        std::snprintf(line, sizeof line, "%-14s %6d  %-28s %-26s %-26s %-26s\n", s.variant.c_str(), s.rounds,
                      cells[0].c_str(), cells[1].c_str(), cells[2].c_str(), cells[3].c_str());
        text += line;
    }
    return text;
}

std::string summaryCsvHeader() { return "variant,mode,rounds,paired_seeds,metric,value,difference,low,high"; }

std::vector<std::string> summaryCsvRows(const VariantSummary& s)
{
    std::vector<std::string> rows;
    for (int k = 0; k < 4; ++k) {
        char line[300];
        if (s.baseline || s.pairedSeeds == 0) {
            // The three trailing commas leave difference, low and high empty, so the row keeps
            // nine fields. The share stays a fraction here, unlike in the text table.
            std::snprintf(line, sizeof line, "%s,%s,%d,%d,%s,%.4f,,,", s.variant.c_str(), s.mode.c_str(), s.rounds,
                          s.pairedSeeds, kMetricNames[k], s.metrics[k].value);
        } else {
            const Interval& d = s.metrics[k].difference;
            std::snprintf(line, sizeof line, "%s,%s,%d,%d,%s,%.4f,%.4f,%.4f,%.4f", s.variant.c_str(), s.mode.c_str(),
                          s.rounds, s.pairedSeeds, kMetricNames[k], s.metrics[k].value, d.estimate, d.low, d.high);
        }
        rows.push_back(line);
    }
    return rows;
}

}  // namespace balance
