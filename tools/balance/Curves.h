// Figures by game time, per variant and mode, every 10 s: the share of
// rounds still going (with a 95 % bootstrap band over the seeds), and
// means of kills, coins, monsters alive and props taken over the rounds
// still going at that time. Where no round is still going the means are
// missing ("NA"), not zero.
#pragma once

#include <string>
#include <vector>

#include "tools/balance/RoundResult.h"

namespace balance {

struct CurvePoint {
    int time = 0;
    int running = 0;  // rounds still going
    double aliveShare = 0, aliveLow = 0, aliveHigh = 0;
    bool hasMeans = false;
    double kills = 0, coins = 0, monsters = 0, props = 0;
};

struct Curve {
    std::string variant, mode;
    int rounds = 0;
    std::vector<CurvePoint> points;
};

constexpr int kCurveStep = 10;

// rounds: the good rounds of one variant and mode; limit: the time limit.
Curve makeCurve(const std::string& variant, const std::string& mode, const std::vector<const RoundResult*>& rounds,
                int limit);

std::string curvesHeader();
std::vector<std::string> curveRows(const Curve& curve);

}  // namespace balance
