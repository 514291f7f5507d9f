/* C calls a host makes before native init to override the project
 * configuration (see ProjectConfig): the main script's path ("$PROJDIR"
 * stands for the project directory) and the script debugger type (0 none). */
#ifndef GAME_PROJECT_CONFIG_BRIDGE_H
#define GAME_PROJECT_CONFIG_BRIDGE_H

#ifdef __cplusplus
extern "C" {
#endif

void game_set_script_file(const char* path);
void game_set_debugger_type(int type);

#ifdef __cplusplus
}
#endif

#endif
