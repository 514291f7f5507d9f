/*
 * Parses a bot report's CSV into one round's figures: sample rows fill a map keyed by whole
 * second, and the first round row gives the end figures and decides success. Cells are cut at
 * plain commas, with no quoting.
 */
#include "tools/balance/RoundResult.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace balance {

namespace {

// Columns of the bot report (host/BotReport).
enum Column { kRecord = 0, kTime = 4, kKills = 5, kCoins = 12, kMonsters = 13, kProps = 14, kEnd = 16, kColumns = 18 };

std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    // getline gives no cell after a final comma: "a,b," yields two, and this adds the empty third.
    if (!line.empty() && line.back() == ',') cells.push_back("");
    return cells;
}

double number(const std::string& text) { return std::atof(text.c_str()); }

}  // namespace

// 30 kills in 90 s give 20 per minute; a length of 0 gives 0.
double perMinute(double count, double seconds) { return seconds > 0 ? count * 60.0 / seconds : 0.0; }

bool readRoundResult(const std::string& path, RoundResult& out, std::string& header)
{
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line)) return false;
    header = line;
    // Rows and samples are added to, not cleared, so out has to come in empty.
    out.ok = false;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const std::vector<std::string> c = split(line);
        // A row cut short is dropped before a column is indexed.
        if (c.size() < kColumns) continue;
        out.rows.push_back(line);
        if (c[kRecord] == "sample") {
            // Times 9.99 and 10.01 both land on key 10, where the later row overwrites.
            Sample& s = out.samples[static_cast<int>(std::lround(number(c[kTime])))];
            s.kills = number(c[kKills]);
            s.coins = number(c[kCoins]);
            s.monsters = number(c[kMonsters]);
            s.props = number(c[kProps]);
        } else if (c[kRecord] == "round" && !out.ok) {
            out.ok = true;
            out.survival = number(c[kTime]);
            out.reachedLimit = c[kEnd] == "time limit";
            out.kills = number(c[kKills]);
            out.coins = number(c[kCoins]);
        }
    }
    return out.ok;
}

}  // namespace balance
