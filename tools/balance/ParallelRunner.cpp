/*
 * Hands the rounds to GNU parallel, which runs them on the listed hosts, and sorts the combined
 * output back into one report and log per job. run writes the job list, packs the player if it
 * must travel, starts parallel in the output folder and waits for it. command builds the shell
 * line run for each job; it prints the report and log between marker lines, and splitOutput reads
 * those markers. The two form a small protocol and must change together.
 */
#include "tools/balance/ParallelRunner.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/balance/LocalRunner.h"

namespace balance {

namespace {

const char kPackage[] = "package.tar.gz";
const char kJobList[] = "jobs.tsv";
const char kOutput[] = "parallel-output.txt";

// A word the shell takes as it is.
std::string quoted(const std::string& word)
{
    // Inside single quotes the shell leaves everything alone but the quote itself, which has to
    // close, be escaped and reopen: it's becomes 'it'\''s'.
    std::string out = "'";
    for (char c : word) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

std::string directoryOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    // "/opt/bin/player" gives "/opt/bin", "/player" gives "/" and a bare "player" gives ".".
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

}  // namespace

bool ParallelRunner::makePackage(std::string& error) const
{
    // package/bin/player finds package/libgame.so beside its folder.
    const std::string player = LocalRunner::absolute(m_options.player);
    std::string library = directoryOf(player) + "/libgame.so";
    // The library may lie beside the player or one folder up.
    if (!LocalRunner::isFile(library)) library = directoryOf(directoryOf(player)) + "/libgame.so";
    if (!LocalRunner::isFile(library)) {
        error = "no libgame.so beside " + player + " or in its parent folder";
        return false;
    }
    const std::string stage = m_options.out + "/package";
    // mkdir fails on an existing folder, so remains of an earlier run go first.
    LocalRunner::removeTree(stage);
    // The stage holds only links, so nothing big is copied. Their targets are made absolute
    // because a relative one would be looked up from inside the stage. The chain stops at the
    // first failure, so errno belongs to that step.
    bool ok = mkdir(stage.c_str(), 0755) == 0 && mkdir((stage + "/bin").c_str(), 0755) == 0 &&
              symlink(player.c_str(), (stage + "/bin/player").c_str()) == 0 &&
              symlink(library.c_str(), (stage + "/libgame.so").c_str()) == 0 &&
              symlink(LocalRunner::absolute(m_options.project).c_str(), (stage + "/project").c_str()) == 0;
    if (!ok) {
        error = "cannot stage the package in " + stage + ": " + std::strerror(errno);
        return false;
    }
    const std::string tarLog = m_options.out + "/package.log";
    // -h packs the files behind the links. -C makes the names in the archive start with package/,
    // the paths command() uses after unpacking.
    const int status = LocalRunner::runOnce(
        "/bin/tar", {"-chzf", m_options.out + "/" + kPackage, "-C", m_options.out, "package"}, tarLog);
    LocalRunner::removeTree(stage);
    if (status != 0) {
        error = "tar could not pack the player and the package (see " + tarLog + ")";
        return false;
    }
    return true;
}

std::string ParallelRunner::command() const
{
    // Runs in the host's working folder; {1} {2} {3} {4} are the job's
    // variant, mode, seed and loader, quoted by parallel.
    std::string player = quoted(LocalRunner::absolute(m_options.player));
    std::string project = quoted(LocalRunner::absolute(m_options.project));
    // Each job works in its own folder, in memory where the host allows it, and gives up if none
    // can be made.
    std::string text = "d=$(mktemp -d -p /dev/shm balance-round-XXXXXX 2>/dev/null || mktemp -d) || exit 1; ";
    if (m_options.transfer) {
        text += std::string("tar -xzf ") + kPackage + " -C \"$d\" || exit 1; ";
        // Double quotes, unlike those from quoted, let the host's shell fill in $d.
        player = "\"$d/package/bin/player\"";
        project = "\"$d/package/project\"";
    }
    // The @ words are markers, swapped below for paths that are known only on the host.
    const auto args = roundArguments(m_options, "@PROJECT@", "{2}", "{3}", "{4}", "@DATA@", "@REPORT@");
    text += player;
    for (const std::string& a : args) {
        if (a == "@PROJECT@") {
            text += " " + project;
        } else if (a == "@DATA@") {
            text += " \"$d/data\"";
        } else if (a == "@REPORT@") {
            text += " \"$d/report.csv\"";
        } else if (a == "{2}" || a == "{3}" || a == "1:{4}") {
            // These stay bare because parallel quotes the values it puts in; a second pair of
            // quotes would make its escapes part of the text.
            text += " " + a;
        } else {
            text += " " + quoted(a);
        }
    }
    // The player's status is saved before echo overwrites $?. The line ends with rm, so a failed
    // round reaches the caller through the @@round line and not through parallel's own status.
    text += " >\"$d/log\" 2>&1; s=$?; echo @@round {1} {2} {3} $s; cat \"$d/report.csv\" 2>/dev/null; "
            "echo @@log; cat \"$d/log\"; echo @@end; rm -rf \"$d\"";
    return text;
}

bool ParallelRunner::run(std::vector<RoundJob>& jobs, std::string& error)
{
    if (m_options.transfer && !makePackage(error)) return false;
    {
        // The inner block closes the list, and so flushes it, before parallel reads it. The
        // columns become {1} to {4} in this order, so no field may hold a tab or a line break.
        std::ofstream list(m_options.out + "/" + kJobList);
        for (const RoundJob& job : jobs) {
            list << m_variants[job.variant].name << '\t' << job.mode << '\t' << job.seed << '\t'
                 << m_variants[job.variant].loader << '\n';
        }
        if (!list) {
            error = "cannot write " + m_options.out + "/" + kJobList;
            return false;
        }
    }
    // The hosts file is made absolute because the child changes folder before parallel opens it.
    std::vector<std::string> args = {"--will-cite", "--sshloginfile", LocalRunner::absolute(m_options.hostsFile),
                                     "--colsep",     "\t",           "--joblog",
                                     "parallel-joblog.txt"};
    if (m_options.jobsGiven) {
        args.push_back("--jobs");
        args.push_back(std::to_string(m_options.jobs));
    }
    if (m_options.transfer) {
        // --basefile copies the package to each host before its first job; --cleanup removes it
        // afterwards.
        args.push_back("--basefile");
        args.push_back(kPackage);
        args.push_back("--cleanup");
    }
    args.push_back(command());
    args.push_back("::::");
    args.push_back(kJobList);

    // parallel runs in the output folder: the job list, the package and
    // its logs are relative to it.
    const std::string outputPath = m_options.out + "/" + kOutput;
    pid_t pid = fork();
    if (pid == 0) {
        // Only the child changes folder, so the parent's relative paths, outputPath among them,
        // keep their meaning.
        if (chdir(m_options.out.c_str()) != 0) _exit(126);
        FILE* out = std::freopen(kOutput, "w", stdout);
        if (!out) _exit(126);
        std::vector<char*> argv{const_cast<char*>("parallel")};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp("parallel", argv.data());
        std::fprintf(stderr, "balance: cannot run GNU parallel: %s (apt-get install parallel)\n", std::strerror(errno));
        _exit(127);
    }
    if (pid < 0) {
        error = std::string("fork failed: ") + std::strerror(errno);
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // parallel uses 1 to 101 to say that some jobs failed, which is judged per job later. 126 and
    // 127 come from the child above, and 255 is parallel's own error.
    if (!WIFEXITED(status) || WEXITSTATUS(status) >= 126) {
        error = "GNU parallel did not run (see the lines above)";
        return false;
    }
    splitOutput(outputPath, jobs, m_variants);
    return true;
}

void ParallelRunner::splitOutput(const std::string& outputPath, std::vector<RoundJob>& jobs,
                                 const std::vector<Variant>& variants)
{
    // The keys are spelled like the words of an @@round line, such as "baseline normal 3". The
    // pointers hold as long as jobs is not resized.
    std::map<std::string, RoundJob*> byKey;
    for (RoundJob& job : jobs) {
        byKey[variants[job.variant].name + " " + job.mode + " " + std::to_string(job.seed)] = &job;
    }
    std::ifstream in(outputPath);
    std::string line;
    RoundJob* job = nullptr;
    int exitStatus = -1;
    std::ofstream report, log;
    std::ofstream* into = nullptr;
    while (std::getline(in, line)) {
        // Blocks are read one after another, which works because parallel prints the output of a
        // job in one piece by default.
        if (line.rfind("@@round ", 0) == 0) {
            std::istringstream words(line.substr(8));
            std::string variant, mode, seed;
            words >> variant >> mode >> seed >> exitStatus;
            auto it = byKey.find(variant + " " + mode + " " + seed);
            // An unknown key leaves job and into null, so its lines are skipped until the next
            // @@round.
            job = it == byKey.end() ? nullptr : it->second;
            into = nullptr;
            if (job) {
                report.close();
                // Closing a stream that was not open sets its fail bit; clear resets it before the
                // next file.
                report.clear();
                report.open(job->report);
                into = &report;
            }
        } else if (line == "@@log" && job) {
            report.close();
            log.close();
            log.clear();
            log.open(job->log);
            into = &log;
        } else if (line == "@@end" && job) {
            log.close();
            // Set only at the end marker, so a job whose block is missing or cut short keeps the
            // ok it came with.
            job->ok = exitStatus == 0;
            job = nullptr;
            into = nullptr;
        } else if (into) {
            *into << line << '\n';
        }
    }
}

}  // namespace balance
