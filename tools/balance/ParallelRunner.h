// Hands the rounds to GNU parallel (--sshloginfile): one job per round,
// each printing its report and log on stdout between marker lines, which
// parallel brings back from whichever host ran it; they are split into the
// same files a local run writes. With --transfer the player, libgame.so
// and the package go to each host once (parallel's --basefile), otherwise
// the hosts run the same build at the same paths and only the command
// line travels.
#pragma once

#include <string>
#include <vector>

#include "tools/balance/BalanceOptions.h"
#include "tools/balance/RoundJob.h"
#include "tools/balance/Variant.h"

namespace balance {

class ParallelRunner {
public:
    ParallelRunner(const BalanceOptions& options, const std::vector<Variant>& variants)
        : m_options(options),
          m_variants(variants)
    {
    }
    // Sets each job's ok; false with a message when parallel could not run.
    bool run(std::vector<RoundJob>& jobs, std::string& error);

    // Splits parallel's output into the rounds' reports and logs.
    static void splitOutput(const std::string& outputPath, std::vector<RoundJob>& jobs,
                            const std::vector<Variant>& variants);

private:
    bool makePackage(std::string& error) const;
    std::string command() const;

    const BalanceOptions& m_options;
    const std::vector<Variant>& m_variants;
};

}  // namespace balance
