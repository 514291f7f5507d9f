/*
 * Finds the running executable through /proc and executes it in place of this process.
 */
#include "host/Relaunch.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace host {

std::string relaunchPlayer(const std::vector<std::string>& args)
{
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return std::string("cannot find the player's own executable: ") + std::strerror(errno);
    // readlink adds no terminator, hence the byte held back above.
    self[n] = '\0';
    std::vector<char*> argv;
    argv.push_back(self);
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(self, argv.data());
    // Reached only when execv failed, since success never returns.
    return std::string("cannot start the player again: ") + std::strerror(errno);
}

}  // namespace host
