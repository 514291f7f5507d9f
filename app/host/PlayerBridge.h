/* The calls a host makes into libgame.so besides JNI_OnLoad and native init:
 * the frame, input and lifecycle events that the phone's Java side would
 * deliver. Plain C so a host can dlsym them; the engine's singletons live
 * inside the library, so a host must reach them only through these calls
 * (a host that linked the engine itself would drive a second, empty copy). */
#ifndef GAME_PLAYER_BRIDGE_H
#define GAME_PLAYER_BRIDGE_H

#ifdef __cplusplus
extern "C" {
#endif

#define GAME_PLAYER_BRIDGE_VERSION 1

int game_bridge_version(void);

/* Before native init: the package directory ("" keeps the working
 * directory), where the settings store lives, whether audio stays silent,
 * and the player's arguments for the scripts' global table "PLAYER_ARGS". */
void game_set_project_dir(const char* dir);
void game_set_data_dir(const char* dir);
void game_set_audio_silent(int silent);
void game_set_player_args(int argc, const char* const* argv);

/* Before native init, overrides of the project configuration (see
 * ProjectConfig): the main script's path ("$PROJDIR" stands for the project
 * directory; "" or null restores the default) and the script debugger type
 * (0 none). */
void game_set_script_file(const char* path);
void game_set_debugger_type(int type);

/* The host has made a GL ES 2.0 context current (1) or lost it (0). */
void game_set_gl_available(int available);

/* One frame of dt seconds: scheduler, scene swap, draw, pool drain. */
void game_main_loop(float dt);

/* Touches in frame pixels, origin at the top-left corner. */
void game_touch_began(int id, float x, float y);
void game_touch_moved(int id, float x, float y);
void game_touch_ended(int id, float x, float y);
void game_touch_cancelled(int id, float x, float y);

/* An accelerometer reading in g, time stamp in seconds. */
void game_accelerate(double x, double y, double z, double timestamp);

void game_enter_background(void);
void game_enter_foreground(void);

/* Runs a Lua chunk on the game's Lua state; 0 on success. */
int game_exec_lua(const char* code);

/* Nodes under the running scene (0 without one). */
long game_node_count(void);
/* Total frames run by the director. */
unsigned long game_frame_count(void);
/* The split of the director's last frame: logic and drawing in ms, draw calls. */
void game_frame_timing(double* logic_ms, double* draw_ms, unsigned* draw_calls);

#ifdef __cplusplus
}
#endif

#endif
