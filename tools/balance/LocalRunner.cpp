/*
 * Starts player processes with fork and exec, keeps up to the chosen number going and collects
 * their results. run is a single loop that either fills a free slot or waits for a child to end,
 * with a map from process id to job as its only record of what is going. Each round gets its own
 * scratch directory, which is removed once its player has ended. The static helpers also serve
 * ParallelRunner.
 */
#include "tools/balance/LocalRunner.h"

#include <ftw.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace balance {

namespace {

// The parent returns at once with the child's id, or -1 if fork failed; the child never returns
// from here.
pid_t start(const std::string& player, const std::vector<std::string>& args, const std::string& logPath)
{
    pid_t pid = fork();
    if (pid != 0) return pid;
    FILE* log = std::freopen(logPath.c_str(), "w", stdout);
    // Sends stderr to the same log, so the message after a failed execv lands there too.
    if (log) dup2(fileno(stdout), STDERR_FILENO);
    // Every argument is its own word: no shell reads them.
    std::vector<char*> argv;
    // execv wants char* but does not change the strings; player and args outlive the call, so the
    // pointers stay good.
    argv.push_back(const_cast<char*>(player.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    std::fprintf(stderr, "balance: cannot run %s: %s\n", player.c_str(), std::strerror(errno));
    // _exit ends the child without running the exit handlers it inherited from the parent.
    _exit(127);
}

int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }

}  // namespace

std::string LocalRunner::makeScratchDir()
{
    std::string base = "/tmp";
    const char* tmp = std::getenv("TMPDIR");
    if (tmp && *tmp) base = tmp;
    // A writable /dev/shm wins even over TMPDIR.
    if (access("/dev/shm", W_OK) == 0) base = "/dev/shm";
    std::string pattern = base + "/balance-round-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return "";
    return buffer.data();
}

void LocalRunner::removeTree(const std::string& path)
{
    // FTW_DEPTH visits a folder's contents before the folder, which remove needs. FTW_PHYS keeps
    // links from being followed: ParallelRunner's stage links to the real project, and only the
    // links may be deleted.
    if (!path.empty()) nftw(path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

int LocalRunner::runOnce(const std::string& player, const std::vector<std::string>& args, const std::string& logPath)
{
    pid_t pid = start(player, args, logPath);
    if (pid < 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    // A player ended by a signal gives 128 plus its number, as in a shell: signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

bool LocalRunner::run(std::vector<RoundJob>& jobs)
{
    struct Child {
        size_t job;
        std::string dataDir;
    };
    std::map<pid_t, Child> children;
    for (size_t next = 0; next < jobs.size() || !children.empty();) {
        // With 10 jobs and 4 slots, four players start in a row; after that each one that ends
        // makes room for the next.
        if (next < jobs.size() && static_cast<int>(children.size()) < m_options.jobs) {
            RoundJob& job = jobs[next];
            const std::string dataDir = makeScratchDir();
            if (dataDir.empty()) {
                std::fprintf(stderr, "balance: cannot make a scratch directory: %s\n", std::strerror(errno));
                return false;
            }
            const auto args = roundArguments(m_options, m_options.project, job.mode, std::to_string(job.seed),
                                             m_variants[job.variant].loader, dataDir, job.report);
            // A report left by an earlier run would otherwise pass the isFile test below.
            std::remove(job.report.c_str());
            pid_t pid = start(m_options.player, args, job.log);
            if (pid < 0) {
                std::fprintf(stderr, "balance: fork failed: %s\n", std::strerror(errno));
                removeTree(dataDir);
                return false;
            }
            children[pid] = {next++, dataDir};
            continue;
        }
        int status = 0;
        pid_t pid = wait(&status);
        if (pid < 0) break;
        auto it = children.find(pid);
        if (it == children.end()) continue;
        RoundJob& job = jobs[it->second.job];
        removeTree(it->second.dataDir);
        children.erase(it);
        // A clean exit is not enough: the player must also have written its report.
        job.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && isFile(job.report);
    }
    return true;
}

bool LocalRunner::isFile(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string LocalRunner::absolute(const std::string& path)
{
    // With a null buffer realpath allocates the result, which is freed below.
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return path;
    std::string out(resolved);
    std::free(resolved);
    return out;
}

}  // namespace balance
