/*
 * Turns the rounds of one variant and mode into points over game time and prints them as CSV rows.
 * For each time step makeCurve first marks which rounds are still going, takes the bootstrap band
 * of that share, then averages the sampled figures. curveRows writes the points in the column
 * order that curvesHeader names, so the two must change together.
 */
#include "tools/balance/Curves.h"

#include <cstdio>

#include "tools/balance/Bootstrap.h"

namespace balance {

namespace {

// A round still going at t (one ending at the limit is still going there).
bool running(const RoundResult& r, int t) { return r.survival >= t; }

}  // namespace

Curve makeCurve(const std::string& variant, const std::string& mode, const std::vector<const RoundResult*>& rounds,
                int limit)
{
    Curve curve{variant, mode, static_cast<int>(rounds.size()), {}};
    // The limit itself is included when it is a multiple of the step: 300 gives 31 points, and so
    // does 305, whose last point is at 300.
    for (int t = 0; t <= limit; t += kCurveStep) {
        CurvePoint p;
        p.time = t;
        std::vector<double> alive;
        // With 1 and 0 as values, the mean over any resample is the share alive: 6 of 8 rounds
        // going gives 0.75.
        for (const RoundResult* r : rounds) alive.push_back(running(*r, t) ? 1.0 : 0.0);
        for (double a : alive) p.running += a > 0 ? 1 : 0;
        // With no rounds bootstrap returns zeros without calling the lambda, so at.size() is never
        // 0 in the division.
        const Interval share = bootstrap(
            alive.size(),
            [&](const std::vector<size_t>& at) {
                double sum = 0;
                for (size_t i : at) sum += alive[i];
                return sum / static_cast<double>(at.size());
            },
            1000);
        p.aliveShare = share.estimate;
        p.aliveLow = share.low;
        p.aliveHigh = share.high;

        // Means over the rounds that were still going and sampled at t; at
        // 0 s every figure of a running round is 0.
        int n = 0;
        for (const RoundResult* r : rounds) {
            if (t == 0) {
                // No sample is looked up at 0 s; counting the round is enough, as the sums stay 0.
                n += running(*r, 0) ? 1 : 0;
                continue;
            }
            auto it = r->samples.find(t);
            // A round without a sample at exactly t is left out of the means but still counts in
            // p.running, so n can be the smaller of the two.
            if (it == r->samples.end() || !running(*r, t)) continue;
            ++n;
            p.kills += it->second.kills;
            p.coins += it->second.coins;
            p.monsters += it->second.monsters;
            p.props += it->second.props;
        }
        p.hasMeans = n > 0;
        if (n > 0) {
            // Until here these fields held sums; n > 0 guards the division.
            p.kills /= n;
            p.coins /= n;
            p.monsters /= n;
            p.props /= n;
        }
        curve.points.push_back(p);
    }
    return curve;
}

std::string curvesHeader()
{
    return "variant,mode,time,rounds_running,alive_share,alive_low,alive_high,kills,coins,monsters,props_taken";
}

std::vector<std::string> curveRows(const Curve& curve)
{
    std::vector<std::string> rows;
    for (const CurvePoint& p : curve.points) {
        char head[200];
        std::snprintf(head, sizeof head, "%s,%s,%d,%d,%.3f,%.3f,%.3f", curve.variant.c_str(), curve.mode.c_str(),
                      p.time, p.running, p.aliveShare, p.aliveLow, p.aliveHigh);
        // The four mean columns are built apart so that a row has eleven fields whether they hold
        // numbers or NA.
        char means[200];
        if (p.hasMeans) {
            std::snprintf(means, sizeof means, ",%.2f,%.2f,%.2f,%.2f", p.kills, p.coins, p.monsters, p.props);
        } else {
            std::snprintf(means, sizeof means, ",NA,NA,NA,NA");
        }
        rows.push_back(std::string(head) + means);
    }
    return rows;
}

}  // namespace balance
