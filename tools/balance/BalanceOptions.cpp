/*
 * Turns the words of the command line into a BalanceOptions and refuses values the run could not
 * use. parseOptions walks the words once and writes each value straight into the caller's struct,
 * so an option that is not named keeps what the struct already held. readCount and goodName check
 * single values; the rules that span two options wait until the walk is over. On a false return
 * the struct may be partly filled.
 */
#include "tools/balance/BalanceOptions.h"

#include <cstdlib>

namespace balance {

// The extern declaration in the header gives this const external linkage; without it the
// definition would be private to this file. goodName reserves the word, so no variant can share
// the baseline's rows.
const char* const kBaseline = "baseline";

namespace {

// strtol stops at the first character it cannot use, so "12x" leaves end at the 'x' and is
// refused. A number too big for a long comes back as the largest long and fails the range check,
// which also keeps the cast to int lossless. out is untouched on failure.
bool readCount(const std::string& value, int low, int high, int& out)
{
    char* end = nullptr;
    long n = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || n < low || n > high) return false;
    out = static_cast<int>(n);
    return true;
}

// The name later becomes a CSV field, a tab-separated column and part of a blank-separated key, so
// commas, tabs and blanks must stay out. 40 characters pass, 41 do not.
bool goodName(const std::string& name)
{
    if (name.empty() || name.size() > 40 || name == kBaseline) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

std::string usage()
{
    return "usage: balance [--rounds N] [--seconds S] [--mode normal|difficult|both] [--jobs J] [--out DIR]\n"
           "               [--variant NAME=FILE ...] [--hosts FILE [--transfer]] [--player PATH] [--project DIR]\n"
           "  Plays N bot rounds (seeds 1..N) per mode and variant without drawing, each up to S seconds\n"
           "  of game time (default 8 rounds, 300 s, both modes), J players at a time (default 4).\n"
           "  --variant NAME=FILE  a Lua chunk run after the data scripts (repeatable); the baseline\n"
           "                       runs none, and every variant plays the baseline's seeds\n"
           "  --hosts FILE         hand the rounds to GNU parallel (--sshloginfile FILE; ':' is this\n"
           "                       machine); the hosts share this build at the same paths, or with\n"
           "  --transfer           the player, libgame.so and the package go to them\n"
           "  Writes DIR/balance.csv, DIR/curves.csv, DIR/summary.txt, DIR/summary.csv and the plots\n"
           "  DIR/survival.svg, kills.svg, monsters.svg, coins.svg (docs/bot.md).\n";
}

bool parseOptions(const std::vector<std::string>& args, BalanceOptions& o, std::string& error)
{
    error.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // error was cleared on entry, so this false reads as a request for help. A bad word before
        // it is reported first.
        if (flag == "--help" || flag == "-h") return false;
        if (flag == "--transfer") {
            o.transfer = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = flag + " needs a value (see --help)";
            return false;
        }
        const std::string& value = args[++i];
        // The options that merely store their text rely on this test; the others replace or
        // tighten it.
        bool ok = !value.empty();
        if (flag == "--out") {
            o.out = value;
        } else if (flag == "--player") {
            o.player = value;
        } else if (flag == "--project") {
            o.project = value;
        } else if (flag == "--hosts") {
            o.hostsFile = value;
        } else if (flag == "--rounds") {
            ok = readCount(value, 1, 100000, o.rounds);
        } else if (flag == "--seconds") {
            ok = readCount(value, 10, 100000, o.seconds);
        } else if (flag == "--jobs") {
            ok = readCount(value, 1, 1000, o.jobs);
            // ParallelRunner hands a job count on only when this is set, so the default of 4 does
            // not limit the hosts.
            o.jobsGiven = true;
        } else if (flag == "--mode") {
            if (value == "both") {
                o.modes = {"normal", "difficult"};
            } else if (value == "normal" || value == "difficult") {
                o.modes = {value};
            } else {
                ok = false;
            }
        } else if (flag == "--variant") {
            // The split is at the first '=': "fast=a=b.lua" gives the name "fast" and the file
            // "a=b.lua". Without a '=' v stays empty and ok is false.
            const size_t eq = value.find('=');
            VariantArgument v;
            if (eq != std::string::npos) v = {value.substr(0, eq), value.substr(eq + 1)};
            ok = eq != std::string::npos && goodName(v.name) && !v.file.empty();
            // Names must be unique, because results are matched to their jobs by variant, mode and
            // seed.
            for (const VariantArgument& other : o.variants) ok = ok && other.name != v.name;
            if (!ok) {
                error = "--variant: expected NAME=FILE with a new NAME of letters, digits, '-' or '_' (not '" +
                        std::string(kBaseline) + "'), got '" + value + "'";
                return false;
            }
            o.variants.push_back(v);
        } else {
            error = "unknown option " + flag + " (see --help)";
            return false;
        }
        if (!ok) {
            error = "bad value for " + flag + ": '" + value + "' (see --help)";
            return false;
        }
    }
    // Checked after the loop so that --transfer may come before or after --hosts.
    if (o.transfer && o.hostsFile.empty()) {
        error = "--transfer goes with --hosts";
        return false;
    }
    if (o.out.find('\n') != std::string::npos) {
        error = "--out must not contain a line break";
        return false;
    }
    return true;
}

}  // namespace balance
