// Wall time of whole bot rounds through the player, as a designer runs
// them: one 180-second round of seed 1 drawn headless (every frame through
// the software rasterizer) and without drawing (--no-draw); and the
// balancing tool's 200 rounds of 180 s (100 seeds in each mode) without
// drawing, at 4 players at a time by default (BOT_ROUNDS_JOBS sets it).
// The rounds are the same in every repetition; only the time varies.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int run(const std::vector<std::string>& args)
{
    pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(126);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string scratch()
{
    char dir[] = "/tmp/bot-rounds-bench-XXXXXX";
    return mkdtemp(dir) ? dir : "/tmp";
}

void BM_BotRound(benchmark::State& state)
{
    const bool draw = state.range(0) != 0;
    const std::string dir = scratch();
    for (auto _ : state) {
        const std::string data = dir + "/data-" + std::to_string(state.iterations());
        const int status = run({PLAYER_PATH, draw ? "--headless" : "--no-draw", "--fixed-dt", "0.016667", "--seed", "1",
                                "--frames", "15000", "--data-dir", data, "--bot", "--bot-rounds", "1", "--bot-seconds",
                                "180"});
        if (status != 0) state.SkipWithError("the player failed");
    }
    state.SetLabel(draw ? "drawn" : "no draw");
    std::system(("rm -rf '" + dir + "'").c_str());
}
BENCHMARK(BM_BotRound)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_BalanceRounds(benchmark::State& state)
{
    const char* jobs = std::getenv("BOT_ROUNDS_JOBS");
    const std::string jobCount = jobs && *jobs ? jobs : "4";
    const std::string dir = scratch();
    for (auto _ : state) {
        const int status = run({BALANCE_PATH, "--rounds", "100", "--seconds", "180", "--jobs", jobCount, "--out",
                                dir + "/out-" + std::to_string(state.iterations())});
        if (status != 0) state.SkipWithError("balance failed");
    }
    state.SetLabel("200 rounds, " + jobCount + " at a time");
    std::system(("rm -rf '" + dir + "'").c_str());
}
BENCHMARK(BM_BalanceRounds)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
