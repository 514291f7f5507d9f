// balance: unattended bot rounds for balancing. Plays N rounds over seeds
// 1..N per mode and per variant of the data scripts, without drawing, on
// this machine or through GNU parallel on many; writes one CSV of every
// round's figures, curves by game time, a table of each variant against
// the baseline with bootstrap intervals over the paired seeds, and SVG
// plots (docs/bot.md).
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "tools/balance/BalanceOptions.h"
#include "tools/balance/Curves.h"
#include "tools/balance/LocalRunner.h"
#include "tools/balance/PairedSummary.h"
#include "tools/balance/ParallelRunner.h"
#include "tools/balance/RoundJob.h"
#include "tools/balance/RoundResult.h"
#include "tools/balance/SvgPlot.h"
#include "tools/balance/Variant.h"

using namespace balance;

namespace {

// Makes one level only, so a parent has to be made before its children; a directory left by an
// earlier run counts as success.
bool makeDir(const std::string& path) { return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

// The log's lines that say what went wrong in the chunk.
std::string errorLines(const std::string& logPath)
{
    std::ifstream in(logPath);
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.find("[lua]") != std::string::npos || line.find("error") != std::string::npos ||
            line.find("failed") != std::string::npos) {
            out += "\n    " + line;
        }
    }
    // A log that cannot be opened yields no lines either, and ends in the same pointer to its
    // path.
    return out.empty() ? "\n    (no message; see " + logPath + ")" : out;
}

// Runs the variant's chunk once on a fresh store before any round: one
// that fails is reported and skipped, and costs no rounds.
bool checkVariant(const BalanceOptions& o, const Variant& v)
{
    const std::string dataDir = LocalRunner::makeScratchDir();
    const std::string log = o.out + "/runs/" + v.name + "-check.log";
    // Uses the same --exec-at argument as a real round, but without the bot and with a limit of 2
    // frames, so the check is short and meets the same loader.
    const int status = LocalRunner::runOnce(
        o.player,
        {"--no-draw", "--project", o.project, "--frames", "2", "--data-dir", dataDir, "--exec-at", "1:" + v.loader},
        log);
    // The scratch directory goes before the status is looked at, so it is removed on failure as
    // well.
    LocalRunner::removeTree(dataDir);
    if (status == 0) return true;
    std::fprintf(stderr, "balance: variant %s (%s) fails to run and is skipped:%s\n", v.name.c_str(), v.file.c_str(),
                 errorLines(log).c_str());
    return false;
}

// Picks one figure out of each point through a member pointer. With needsMeans, a point that has
// no means becomes NaN, which SvgPlot draws as a break in the line instead of a drop to 0. The
// result has one value per point and so matches the x values.
std::vector<double> column(const Curve& c, double CurvePoint::*field, bool needsMeans)
{
    std::vector<double> out;
    for (const CurvePoint& p : c.points) {
        out.push_back(needsMeans && !p.hasMeans ? std::numeric_limits<double>::quiet_NaN() : p.*field);
    }
    return out;
}

// Draws one figure per table entry, with a line for each variant and mode. Every curve's variant
// has to be in colorOf, since at() throws on a missing name.
void writePlots(const BalanceOptions& o, const std::vector<Curve>& curves, const std::map<std::string, size_t>& colorOf)
{
    struct Figure {
        const char* file;
        const char* title;
        const char* yLabel;
        double CurvePoint::*field;
        bool band;
    } figures[] = {
        {"survival.svg", "Survival: share of rounds still going (band: 95 % over seeds)", "share of rounds",
         &CurvePoint::aliveShare, true},
        {"kills.svg", "Kills over game time (mean of rounds still going)", "kills", &CurvePoint::kills, false},
        {"monsters.svg", "Monsters alive over game time (mean of rounds still going)", "monsters alive",
         &CurvePoint::monsters, false},
        {"coins.svg", "Coin income over game time (mean of rounds still going)", "coins", &CurvePoint::coins, false},
    };
    for (const Figure& f : figures) {
        SvgPlot plot(f.title, "game time (s)", f.yLabel);
        for (const Curve& c : curves) {
            std::vector<double> x;
            for (const CurvePoint& p : c.points) x.push_back(p.time);
            const std::string color = SvgPlot::color(colorOf.at(c.variant));
            // Colour depends on the variant alone, so dashes tell the modes apart; with a single
            // mode the line stays solid.
            const bool dashed = c.mode == "difficult" && o.modes.size() > 1;
            if (f.band)
                plot.addBand(color, x, column(c, &CurvePoint::aliveLow, false),
                             column(c, &CurvePoint::aliveHigh, false));
            // The survival share is taken at every point, while the mean figures get gaps where a
            // point has no means: hence !f.band.
            plot.addLine(c.variant + " (" + c.mode + ")", color, dashed, x, column(c, f.field, !f.band));
        }
        // A plot that cannot be written is reported, but the other plots go on and the exit status
        // stays as it was.
        if (!plot.write(o.out + "/" + f.file))
            std::fprintf(stderr, "balance: cannot write %s/%s\n", o.out.c_str(), f.file);
    }
}

}  // namespace

// Goes from options to directories, variants, rounds, results and tables, each step using what the
// one before left. Returns 2 for bad options and 1 when the directories or the runner fail.
int main(int argc, char** argv)
{
    BalanceOptions o;
    o.player = PLAYER_PATH;
    o.project = PLAYER_PROJECT;
    std::string error;
    if (!parseOptions(std::vector<std::string>(argv + 1, argv + argc), o, error)) {
        // False with an empty error is not a mistake but a request for the usage text, so it goes
        // to stdout with status 0.
        if (error.empty()) {
            std::printf("%s", usage().c_str());
            return 0;
        }
        std::fprintf(stderr, "balance: %s\n", error.c_str());
        return 2;
    }
    // The order matters: out is the parent of the other two, and runs/ has to exist before
    // checkVariant names its log there.
    if (!makeDir(o.out) || !makeDir(o.out + "/runs") || !makeDir(o.out + "/variants")) {
        std::fprintf(stderr, "balance: cannot create %s: %s\n", o.out.c_str(), std::strerror(errno));
        return 1;
    }

    // The variants that run: the baseline, then each that loads and runs.
    std::vector<Variant> variants{baselineVariant()};
    int skipped = 0;
    // A variant that cannot be read or fails its check is counted and left out; the others still
    // run.
    for (const VariantArgument& given : o.variants) {
        Variant v;
        if (!loadVariant(given.name, given.file, v, error)) {
            std::fprintf(stderr, "balance: variant %s is skipped: %s\n", given.name.c_str(), error.c_str());
            ++skipped;
            continue;
        }
        if (!checkVariant(o, v)) {
            ++skipped;
            continue;
        }
        std::ifstream from(given.file, std::ios::binary);
        std::ofstream(o.out + "/variants/" + v.name + ".lua", std::ios::binary) << from.rdbuf();
        // The place in this vector is the index that jobs and colours use, so the order must not
        // change once the rounds are planned.
        variants.push_back(v);
    }

    // Two variants besides the baseline, 2 modes and 50 rounds make 3 * 2 * 50 = 300 jobs.
    std::vector<RoundJob> jobs = planRounds(o, variants);
    // Without a hosts file the rounds run here. Both runners fill in each job's ok; false from
    // them means that the run as a whole is given up, not that a single round failed.
    if (o.hostsFile.empty()) {
        if (!LocalRunner(o, variants).run(jobs)) return 1;
    } else if (!ParallelRunner(o, variants).run(jobs, error)) {
        std::fprintf(stderr, "balance: %s\n", error.c_str());
        return 1;
    }

    // Every round's rows, in the plan's order whichever runner ran them.
    std::vector<RoundResult> results(jobs.size());
    std::string header;
    int failed = 0;
    for (size_t i = 0; i < jobs.size(); ++i) {
        RoundResult& r = results[i];
        r.variant = variants[jobs[i].variant].name;
        r.mode = jobs[i].mode;
        r.seed = jobs[i].seed;
        std::string roundHeader;
        // The report is read even when the job failed, and either one failing fails the round.
        if (!readRoundResult(jobs[i].report, r, roundHeader) || !jobs[i].ok) {
            // Reading may have set ok from the report of a job that failed; clearing it keeps the
            // round out of the CSV, the curves and the tables.
            r.ok = false;
            ++failed;
            std::fprintf(stderr, "balance: the %s %s round of seed %ld failed (see %s)\n", r.variant.c_str(),
                         r.mode.c_str(), r.seed, jobs[i].log.c_str());
            continue;
        }
        // The first good round supplies the header for the joined file; if there is none, "record"
        // takes its place below.
        if (header.empty()) header = roundHeader;
    }
    std::ofstream all(o.out + "/balance.csv");
    all << "variant," << (header.empty() ? "record" : header) << "\n";
    for (const RoundResult& r : results) {
        if (!r.ok) continue;
        // The variant's name goes in front of each row, matching the extra first column of the
        // header.
        for (const std::string& row : r.rows) all << r.variant << "," << row << "\n";
    }
    all.close();

    // Curves and the tables, per variant and mode.
    std::map<std::string, size_t> colorOf;
    // The baseline is first in the vector, so it has colour 0 in every figure.
    for (size_t v = 0; v < variants.size(); ++v) colorOf[variants[v].name] = v;
    std::vector<Curve> curves;
    std::ofstream curveFile(o.out + "/curves.csv");
    curveFile << curvesHeader() << "\n";
    std::ofstream summaryCsv(o.out + "/summary.csv");
    summaryCsv << summaryCsvHeader() << "\n";
    std::string table;
    for (const std::string& mode : o.modes) {
        // Selects the good rounds of one variant in this mode, in plan order and so by rising
        // seed. The pointers stay valid because results is not resized after it is filled.
        auto good = [&](const std::string& variant) {
            std::vector<const RoundResult*> out;
            for (const RoundResult& r : results) {
                if (r.ok && r.variant == variant && r.mode == mode) out.push_back(&r);
            }
            return out;
        };
        // Fetched once per mode: a variant is compared with the baseline rounds of the same mode
        // only.
        const auto baseline = good(kBaseline);
        std::vector<VariantSummary> summaries;
        // The baseline is in this list too, so it gets its own curve and summary, marked by the
        // last argument of summarize. A variant whose rounds all failed comes through with an
        // empty list.
        for (const Variant& v : variants) {
            const auto rounds = good(v.name);
            Curve c = makeCurve(v.name, mode, rounds, o.seconds);
            for (const std::string& row : curveRows(c)) curveFile << row << "\n";
            curves.push_back(c);
            summaries.push_back(summarize(v.name, mode, baseline, rounds, v.name == kBaseline));
            for (const std::string& row : summaryCsvRows(summaries.back())) summaryCsv << row << "\n";
        }
        table += summaryTable(mode, summaries, o.seconds) + "\n";
    }
    curveFile.close();
    summaryCsv.close();
    std::ofstream(o.out + "/summary.txt") << table;
    writePlots(o, curves, colorOf);

    std::printf("%s", table.c_str());
    // The baseline is taken off the count; skipped variants never entered the vector.
    std::printf("balance: %zu rounds (%d failed), %zu variant(s) besides the baseline (%d skipped); in %s: "
                "balance.csv, curves.csv, summary.txt, summary.csv, survival/kills/monsters/coins.svg\n",
                jobs.size(), failed, variants.size() - 1, skipped, o.out.c_str());
    // One failed round or skipped variant is enough for status 1, although the files above have
    // been written from the rest.
    return failed == 0 && skipped == 0 ? 0 : 1;
}
