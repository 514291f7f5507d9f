/*
 * Expands the options into the flat list of rounds to play, and builds the player's command line
 * for one of them. The two halves share no state: the plan fixes the order and the output paths,
 * the arguments take the strings they are handed.
 */
#include "tools/balance/RoundJob.h"

namespace balance {

std::vector<RoundJob> planRounds(const BalanceOptions& options, const std::vector<Variant>& variants)
{
    std::vector<RoundJob> jobs;
    for (size_t v = 0; v < variants.size(); ++v) {
        for (const std::string& mode : options.modes) {
            // Seeds start at 1 for every variant and mode, so rounds can be compared seed by seed.
            for (long seed = 1; seed <= options.rounds; ++seed) {
                // Variant "fast", mode "easy", seed 3 give <out>/runs/fast-easy-3; variant names
                // must differ or two rounds would share files.
                const std::string base = options.out + "/runs/" + variants[v].name + "-" + mode + "-" +
                                         std::to_string(seed);
                jobs.push_back({v, mode, seed, base + ".csv", base + ".log", false});
            }
        }
    }
    return jobs;
}

std::vector<std::string> roundArguments(const BalanceOptions& options, const std::string& project,
                                        const std::string& mode, const std::string& seed, const std::string& loader,
                                        const std::string& dataDir, const std::string& report)
{
    // A minute of frames beyond the limit for the title, the start and the
    // revive dialog; the bot ends the run when the round reaches the limit.
    const std::string frames = std::to_string((options.seconds + 60) * 60);
    // With the fixed step of 0.016667 s, 60 frames make a second: a limit of 300 s gives (300 +
    // 60) * 60 = 21600 frames.
    return {"--no-draw",
            "--project",
            project,
            "--fixed-dt",
            "0.016667",
            "--seed",
            seed,
            "--frames",
            frames,
            "--data-dir",
            dataDir,
            "--bot",
            "--bot-rounds",
            "1",
            "--bot-seconds",
            std::to_string(options.seconds),
            "--bot-mode",
            mode,
            "--bot-report",
            report,
            "--exec-at",
            "1:" + loader};
}

}  // namespace balance
