// Runs the rounds on this machine: a few players at a time, each with its
// own throwaway data directory (on a memory file system where there is
// one: the settings store's commits then cost no disk syncs).
#pragma once

#include <vector>

#include "tools/balance/BalanceOptions.h"
#include "tools/balance/RoundJob.h"
#include "tools/balance/Variant.h"

namespace balance {

class LocalRunner {
public:
    LocalRunner(const BalanceOptions& options, const std::vector<Variant>& variants)
        : m_options(options),
          m_variants(variants)
    {
    }
    // Sets each job's ok; false when no player could be started at all.
    bool run(std::vector<RoundJob>& jobs);

    // Runs one player with these arguments, its output into logPath;
    // the exit status (-1: could not start).
    static int runOnce(const std::string& player, const std::vector<std::string>& args, const std::string& logPath);
    // A fresh directory for a round's settings store; empty on failure.
    static std::string makeScratchDir();
    static void removeTree(const std::string& path);
    static bool isFile(const std::string& path);
    // The path resolved (links followed), or as given when it does not exist.
    static std::string absolute(const std::string& path);

private:
    const BalanceOptions& m_options;
    const std::vector<Variant>& m_variants;
};

}  // namespace balance
