// One bot round of a balancing run: a variant, a mode and a seed, the
// player's command line for it, and where its report and log go.
#pragma once

#include <string>
#include <vector>

#include "tools/balance/BalanceOptions.h"
#include "tools/balance/Variant.h"

namespace balance {

struct RoundJob {
    size_t variant = 0;  // index into the run's variants
    std::string mode;
    long seed = 0;
    std::string report;  // <out>/runs/<variant>-<mode>-<seed>.csv
    std::string log;     // ... .log
    bool ok = false;     // the player exited 0 and wrote its report
};

// Every variant plays every mode and seed: variant-major, so rows of one
// variant stay together.
std::vector<RoundJob> planRounds(const BalanceOptions& options, const std::vector<Variant>& variants);

// The player's arguments (without the program) for one round. The values
// are passed through as given, so a caller may put placeholders in them.
std::vector<std::string> roundArguments(const BalanceOptions& options, const std::string& project,
                                        const std::string& mode, const std::string& seed, const std::string& loader,
                                        const std::string& dataDir, const std::string& report);

}  // namespace balance
