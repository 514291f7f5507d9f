/*
 * Passes a host's C settings to the project configuration; a null or empty script path selects the
 * default.
 */
#include "app/ProjectConfigBridge.h"

#include "app/ProjectConfig.h"

extern "C" {

void game_set_script_file(const char* path)
{
    ProjectConfig::shared().setScriptFile(path && *path ? path : ProjectConfig::kDefaultScriptFile);
}

void game_set_debugger_type(int type) { ProjectConfig::shared().setDebuggerType(type); }

}  // extern "C"
