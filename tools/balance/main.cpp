// balance: unattended bot rounds for balancing. Runs N headless `player
// --bot` rounds over seeds 1..N in the normal and the difficult mode, a
// few processes at a time, each up to a time limit or the hero's end;
// gathers their figures into one CSV, curves by game time, and PNG plots
// with gnuplot when it is installed (see docs/bot.md).
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Settings {
    std::string player = PLAYER_PATH;
    std::string out = "balance-out";
    int rounds = 8;
    int seconds = 300;
    int jobs = 4;
};

// One player process to run: its mode and seed, and the paths that belong to it alone, so that
// players running side by side do not write to the same files.
struct Run {
    std::string mode;
    long seed;
    std::string report, log, dataDir;
};

// These words are used as the --bot-mode argument, in the run file names, as keys of the curves
// and in the gnuplot filters, so a change here must be made in writePlots too.
const char* const kModes[] = {"normal", "difficult"};

// Every option takes a value, so a flag at the end of the line prints the usage just as --help
// does. False means that main should stop with exit code 2.
bool parse(int argc, char** argv, Settings& s)
{
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (flag == "--help" || i + 1 >= argc) {
            std::fprintf(stderr,
                         "usage: balance [--rounds N] [--seconds S] [--jobs J] [--out DIR] [--player PATH]\n"
                         "  N bot rounds per mode (seeds 1..N, default 8), each up to S seconds of game\n"
                         "  time (default 300), J players at once (default 4); writes DIR/balance.csv,\n"
                         "  DIR/curves.csv and, with gnuplot, DIR/*.png\n");
            return false;
        }
        std::string value = argv[++i];
        char* end = nullptr;
        long n = std::strtol(value.c_str(), &end, 10);
        // The whole value must be a number from 1 to 100000. One too large for long comes back
        // from strtol as its limit and fails the range test.
        const bool number = !value.empty() && *end == '\0' && n >= 1 && n <= 100000;
        if (flag == "--out") {
            s.out = value;
        } else if (flag == "--player") {
            s.player = value;
        } else if (number && flag == "--rounds") {
            s.rounds = static_cast<int>(n);
        } else if (number && flag == "--seconds") {
            s.seconds = static_cast<int>(n);
        } else if (number && flag == "--jobs") {
            s.jobs = static_cast<int>(n);
        } else {
            // Reached for unknown flags and also for known ones with a bad number, such as --jobs
            // 0.
            std::fprintf(stderr, "balance: bad option %s %s (see --help)\n", flag.c_str(), value.c_str());
            return false;
        }
    }
    return true;
}

// A path that already exists is accepted, so a run can reuse its output directory. Only the last
// level is created; parents must exist.
bool makeDir(const std::string& path) { return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

// Starts one player. The parent returns at once with the child's pid, or -1 when fork failed;
// everything after that test runs in the child only.
pid_t start(const Settings& s, const Run& run)
{
    pid_t pid = fork();
    if (pid != 0) return pid;
    FILE* log = std::freopen(run.log.c_str(), "w", stdout);
    // Points stderr at the same log, so the message below about a failed execv lands there too.
    if (log) dup2(fileno(stdout), STDERR_FILENO);
    // 60 frames for each second, matching the fixed step: 300 s gives 18000 frames of 0.016667 s.
    const std::string frames = std::to_string(s.seconds * 60);
    const std::string seed = std::to_string(run.seed);
    // Every argument is its own word: no shell reads the paths.
    const char* args[] = {s.player.c_str(), "--headless", "--fixed-dt", "0.016667", "--seed", seed.c_str(),
                          "--frames", frames.c_str(), "--data-dir", run.dataDir.c_str(), "--bot", "--bot-rounds",
                          "1", "--bot-mode", run.mode.c_str(), "--bot-report", run.report.c_str(), nullptr};
    execv(args[0], const_cast<char* const*>(args));
    std::fprintf(stderr, "balance: cannot run %s: %s\n", args[0], std::strerror(errno));
    // execv returns only on failure. _exit leaves without running the exit handlers and buffer
    // flushes inherited from the parent, and the nonzero code makes the parent count the round as
    // failed.
    _exit(127);
}

std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    // getline yields nothing after a final comma, so the last empty cell is added by hand: "a,b,"
    // gives three cells. Without it the row would look one column short.
    if (!line.empty() && line.back() == ',') cells.push_back("");
    return cells;
}

// Per mode and time step: rounds alive, and sums of the figures.
struct Step {
    int alive = 0;
    // Sums over the rounds, divided by alive only when the curves are written.
    double kills = 0, coins = 0, monsters = 0, props = 0;
};

bool gnuplotInstalled()
{
    // The shell's own lookup, silenced; the status is 0 only when the command is found.
    return std::system("command -v gnuplot >/dev/null 2>&1") == 0;
}

// Writes a gnuplot script and runs it. The functions normal(c) and difficult(c) give 1/0, which
// gnuplot treats as undefined, for rows of the other mode, so both lines come from the one
// curves.csv. The output path stands between single quotes in the script and in the shell command,
// which is why main refuses a path containing one.
void writePlots(const Settings& s)
{
    const std::string script = s.out + "/plots.gp";
    std::ofstream gp(script);
    gp << "set datafile separator ','\n"
          "set terminal pngcairo size 900,520 noenhanced\n"
          "set key outside right\n"
          "set grid\n"
          "set xlabel 'game time (s)'\n"
          "normal(c) = (stringcolumn(1) eq 'normal') ? column(c) : 1/0\n"
          "difficult(c) = (stringcolumn(1) eq 'difficult') ? column(c) : 1/0\n"
          "data = '"
       << s.out
       << "/curves.csv'\n";
    // One plot per figure, both modes in each.
    struct Plot {
        const char* file;
        // Column of curves.csv counted from 1: 3 is alive_share, 4 kills, 5 coins, 6 monsters. It
        // must follow the header that main writes.
        int column;
        const char* title;
    } plots[] = {{"survival.png", 3, "Survival: share of rounds still going"},
                 {"kills.png", 4, "Kills over game time (mean)"},
                 {"monsters.png", 6, "Monsters alive over game time (mean)"},
                 {"coins.png", 5, "Coin income over game time (mean)"}};
    for (const Plot& p : plots) {
        gp << "set output '" << s.out << "/" << p.file << "'\nset title '" << p.title << "'\n"
           << "plot data using 2:(normal(" << p.column << ")) with lines lw 2 title 'normal', "
           << "data using 2:(difficult(" << p.column << ")) with lines lw 2 title 'difficult'\n";
    }
    // Closed first so that the whole script is on disk when gnuplot reads it.
    gp.close();
    const std::string command = "gnuplot '" + script + "'";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "balance: gnuplot failed on %s\n", script.c_str());
    } else {
        std::printf("balance: plots in %s (survival, kills, monsters, coins .png)\n", s.out.c_str());
    }
}

}  // namespace

// Works in three stages: run all the players, merge their reports into balance.csv while summing
// by mode and time, then write the averaged curves and plot them. Returns 2 for bad options and 1
// when setting up or any round failed; a failed plot does not change the result.
int main(int argc, char** argv)
{
    Settings s;
    if (!parse(argc, argv, s)) return 2;
    if (s.out.find('\'') != std::string::npos) {
        std::fprintf(stderr, "balance: --out must not contain a quote\n");
        return 2;
    }
    if (!makeDir(s.out) || !makeDir(s.out + "/runs")) {
        std::fprintf(stderr, "balance: cannot create %s\n", s.out.c_str());
        return 1;
    }

    std::vector<Run> runs;
    for (const char* mode : kModes) {
        for (long seed = 1; seed <= s.rounds; ++seed) {
            const std::string base = s.out + "/runs/" + mode + "-" + std::to_string(seed);
            runs.push_back({mode, seed, base + ".csv", base + ".log", base + "-data"});
        }
    }

    // A few players at a time.
    int running = 0, failed = 0;
    // Maps each child's pid to its index in runs, so that wait can tell which round ended.
    std::map<pid_t, size_t> children;
    // Starts players until the limit is reached, then waits for one to end before starting
    // another. With the defaults there are 16 runs: 4 start at once and each one that ends makes
    // room for the next. After the last start the loop goes on until all have been waited for.
    for (size_t next = 0; next < runs.size() || running > 0;) {
        if (next < runs.size() && running < s.jobs) {
            pid_t pid = start(s, runs[next]);
            if (pid < 0) {
                std::fprintf(stderr, "balance: fork failed: %s\n", std::strerror(errno));
                return 1;
            }
            children[pid] = next++;
            ++running;
            continue;
        }
        int status = 0;
        pid_t pid = wait(&status);
        if (pid < 0) break;
        --running;
        const Run& run = runs[children[pid]];
        // A player killed by a signal has no exit code, so WIFEXITED is tested first and such a
        // round counts as failed.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++failed;
            std::fprintf(stderr, "balance: the %s round of seed %ld failed (see %s)\n", run.mode.c_str(), run.seed,
                         run.log.c_str());
        }
    }

    // Gather the rows; the curves: per mode and 10 s step.
    std::ofstream all(s.out + "/balance.csv");
    std::map<std::string, std::map<int, Step>> curves;
    std::map<std::string, int> roundsOf;
    bool header = false;
    for (const Run& run : runs) {
        std::ifstream in(run.report);
        std::string line;
        // A round whose report is missing or empty is left out of roundsOf as well, so the shares
        // are taken over rounds that reported.
        if (!std::getline(in, line)) continue;
        // Each report starts with a header line; only the first one goes into the merged file.
        if (!header) {
            all << line << "\n";
            header = true;
        }
        // Held back until the whole report is read, because the row that sets survival and limited
        // may come after the samples.
        std::vector<std::pair<int, std::vector<std::string>>> samples;
        double survival = 0;
        bool limited = false;  // still going at the time limit
        while (std::getline(in, line)) {
            all << line << "\n";
            std::vector<std::string> c = split(line);
            // Short rows are still copied to balance.csv but not evaluated; the length test keeps
            // the cell indices below in range.
            if (c.size() < 18) continue;
            if (c[0] == "round") {
                survival = std::atof(c[4].c_str());
                limited = c[16] == "time limit";
            }
            // Rounded to whole seconds so that a sample taken at 10.0003 falls on step 10.
            if (c[0] == "sample") samples.push_back({static_cast<int>(std::lround(std::atof(c[4].c_str()))), c});
        }
        ++roundsOf[run.mode];
        auto& curve = curves[run.mode];
        for (int t = 0; t <= s.seconds; t += 10) {
            // A round that survived 125 s counts at steps 0 to 120. One stopped by the time limit
            // counts at every step.
            if (t <= survival || limited) curve[t].alive += 1;
        }
        for (auto& [t, c] : samples) {
            if (t > survival) continue;
            Step& step = curve[t];
            step.kills += std::atof(c[5].c_str());
            step.coins += std::atof(c[12].c_str());
            step.monsters += std::atof(c[13].c_str());
            step.props += std::atof(c[14].c_str());
        }
    }
    all.close();

    std::ofstream out(s.out + "/curves.csv");
    out << "mode,time,alive_share,kills,coins,monsters,props_taken\n";
    for (const char* mode : kModes) {
        const int n = roundsOf[mode];
        // No round of this mode reported, so there is nothing to divide by.
        if (n == 0) continue;
        for (int t = 0; t <= s.seconds; t += 10) {
            auto it = curves[mode].find(t);
            Step step = it == curves[mode].end() ? Step() : it->second;
            // The figures are means over the rounds still going, not over all of them: with 6 of 8
            // alive and 90 kills in sum, the row shows a share of 0.750 and 15.00 kills. The 1
            // avoids dividing by zero once no round is left.
            const double alive = step.alive > 0 ? step.alive : 1;
            char line[200];
            std::snprintf(line, sizeof line, "%s,%d,%.3f,%.2f,%.2f,%.2f,%.2f\n", mode, t,
                          static_cast<double>(step.alive) / n, step.kills / alive, step.coins / alive,
                          step.monsters / alive, step.props / alive);
            out << line;
        }
    }
    // Closed here because gnuplot reads this file from another process.
    out.close();
    std::printf("balance: %zu rounds (%d failed); figures in %s/balance.csv, curves in %s/curves.csv\n", runs.size(),
                failed, s.out.c_str(), s.out.c_str());

    if (gnuplotInstalled()) {
        writePlots(s);
    } else {
        std::printf("balance: gnuplot is not installed: no plots (apt-get install gnuplot-nox); the CSV is written\n");
    }
    return failed == 0 ? 0 : 1;
}
