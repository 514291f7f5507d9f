/*
 * Holds the script settings and turns placeholder paths into real ones. Paths are stored as given
 * and resolved on each request, so a project directory or resource root changed later still takes
 * effect. Construction and reset() share one set of defaults, in which the project directory is
 * empty and so falls back to the resource root.
 */
#include "app/ProjectConfig.h"

#include <cstring>

#include "engine/platform/FileUtils.h"

namespace {

// The script engine's default key (7 characters) and signature (2).
const char kDefaultXXTEAKey[] = "owLuaK7";
const char kDefaultXXTEASign[] = "OW";

}  // namespace

ProjectConfig* ProjectConfig::getInstance()
{
    static ProjectConfig config;
    return &config;
}

ProjectConfig::ProjectConfig() { reset(); }

void ProjectConfig::reset()
{
    m_ProjectDir.clear();
    m_ScriptFile = kDefaultScriptFile;
    m_DebuggerType = kDebuggerNone;
    m_LoadPrecompiledFramework = true;
    m_PrecompiledFrameworkPath = kDefaultPrecompiledFramework;
    m_XXTEAKey = kDefaultXXTEAKey;
    m_XXTEASign = kDefaultXXTEASign;
}

std::string ProjectConfig::getProjectDir() const
{
    return m_ProjectDir.empty() ? engine::FileUtils::getInstance()->getResourceRoot() : m_ProjectDir;
}

// Copies the text between placeholders and puts the directory in place of each. With the directory
// "/game/", trimmed to "/game", "$PROJDIR/scripts/main.lua" becomes "/game/scripts/main.lua"; with
// no directory it becomes "scripts/main.lua". The search runs over path, not out, so a directory
// that itself contains the placeholder is not expanded again.
std::string ProjectConfig::resolve(const std::string& path) const
{
    const size_t placeholderLength = std::strlen(kProjectDirPlaceholder);
    // A lone "/" is kept below, because trimming it to nothing would mean the working directory.
    std::string dir = getProjectDir();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    std::string out;
    size_t from = 0;
    for (size_t at = path.find(kProjectDirPlaceholder); at != std::string::npos;
         at = path.find(kProjectDirPlaceholder, from)) {
        out.append(path, from, at - from);
        from = at + placeholderLength;
        if (dir.empty()) {
            // No directory: the rest stays relative to the working directory.
            if (from < path.size() && (path[from] == '/' || path[from] == '\\')) ++from;
        } else {
            out += dir;
        }
    }
    out.append(path, from, std::string::npos);
    return out;
}

std::string ProjectConfig::getScriptFileRealPath() const { return resolve(m_ScriptFile); }

std::string ProjectConfig::getPrecompiledFrameworkPath() const { return resolve(m_PrecompiledFrameworkPath); }

void ProjectConfig::setXXTEAKeyAndSign(const std::string& key, const std::string& sign)
{
    m_XXTEAKey = key;
    m_XXTEASign = sign;
}
