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

#define GAME_PLAYER_BRIDGE_VERSION 4

int game_bridge_version(void);

/* A named field of the scripts' global table "PLAYER_ARGS", beside the
 * argument list: path names it, its parts joined by dots, a part of digits
 * being a list position ("screenshots.1.frame"); tables on the way are made. */
enum { GAME_ARG_TEXT, GAME_ARG_NUMBER, GAME_ARG_FLAG, GAME_ARG_TABLE };
typedef struct GamePlayerArg {
    const char* path;
    int kind;          /* GAME_ARG_TEXT, _NUMBER, _FLAG or _TABLE (an empty one) */
    const char* text;  /* TEXT */
    double number;     /* NUMBER; FLAG: 0 is false */
} GamePlayerArg;

/* Before native init: the package directory ("" keeps the working
 * directory), where the settings store lives, whether audio stays silent,
 * and "PLAYER_ARGS": the player's command line as given (PLAYER_ARGS[1..n])
 * and the named fields saying what it means. */
void game_set_project_dir(const char* dir);
void game_set_data_dir(const char* dir);
void game_set_audio_silent(int silent);
void game_set_player_args(int argc, const char* const* argv, int field_count, const GamePlayerArg* fields);

/* Before native init: keep (1) or stop keeping (0) a log of what the audio
 * engine is asked, which the scripts read through RoundProbe.audioRequests
 * (the newest GAME_AUDIO_LOG_MAX requests). Sound stays silent meanwhile. */
#define GAME_AUDIO_LOG_MAX 4096
void game_set_audio_recording(int on);

/* The host has made a GL ES 2.0 context current (1) or lost it (0). */
void game_set_gl_available(int available);

/* Before native init: the host will never make a GL context (1): pictures
 * are read for their sizes only, never decoded (the player's --no-draw). */
void game_set_drawing_disabled(int disabled);

/* One frame of dt seconds: scheduler, scene swap, draw, pool drain. */
void game_main_loop(float dt);

/* Touches in frame pixels, origin at the top-left corner; a cancelled touch
 * ends without acting (the finger left the screen some other way). */
void game_touch_began(int id, float x, float y);
void game_touch_moved(int id, float x, float y);
void game_touch_ended(int id, float x, float y);
void game_touch_cancelled(int id, float x, float y);

/* An accelerometer reading in g, time stamp in seconds. */
void game_accelerate(double x, double y, double z, double timestamp);

void game_enter_background(void);
void game_enter_foreground(void);

/* The phone's Back key: the scripts decide what it means on their screen. */
void game_key_back(void);
/* Whether the scripts asked to leave the application (Director requestQuit). */
int game_quit_requested(void);

/* When the main script failed at start-up: 1, and its error with the
 * traceback copied into out (at most size - 1 bytes, NUL-terminated);
 * 0 when it ran. */
int game_startup_error(char* out, int size);
/* Whether a script error raised later (from a frame or a touch) is shown as
 * a small banner over the running scene, besides its log line. */
void game_set_script_error_banners(int on);

/* A value of the settings store as text: 1 and the value in out, or 0 when
 * the key is absent (out is then ""). */
int game_settings_value(const char* key, char* out, int size);

/* Runs a Lua chunk on the game's Lua state; 0 on success. */
int game_exec_lua(const char* code);
/* Runs a Lua chunk that only looks (a query) and copies the string form of
 * its first result into out (at most size - 1 bytes, NUL-terminated; ""
 * when it returns nil); 0 on success. */
int game_query_lua(const char* code, char* out, int size);

/* Nodes under the running scene (0 without one). */
long game_node_count(void);
/* Total frames run by the director. */
unsigned long game_frame_count(void);
/* The split of the director's last frame: logic and drawing in ms, draw calls. */
void game_frame_timing(double* logic_ms, double* draw_ms, unsigned* draw_calls);

/* A read-only snapshot of the running round, for an autopilot's
 * perception: what a player sees on the screen plus the round's counters.
 * Positions are play-field points (y up), angles degrees counter-clockwise
 * from +x. Lists longer than their arrays are cut; the counts say how many
 * there were. Objects whose dead flag is set are left out. */
#define GAME_VIEW_MAX_MONSTERS 256
#define GAME_VIEW_MAX_COINS 256
#define GAME_VIEW_MAX_PROPS 16

typedef struct GameViewObject {
    int kind;      /* monster kind 1-6, coin kind, prop id */
    int state;     /* object state (monsters: 61, 21, 31, 1, 43, 42) */
    float x, y;
    float radius;  /* body radius */
    float moveAngle;
    float speed;
} GameViewObject;

typedef struct GameRoundView {
    int hasRound;     /* a game scene is running and has a hero */
    int gameState;    /* 0 running, 1 starting, 2 halted; -1 without a game scene */
    int gameMode;     /* 0 difficult, 1 normal, 2 tutorial; -1 without a game scene */
    int actorDead;    /* GlobalObj's flag: the hero is down */
    int heroMode;
    float heroX, heroY, heroRadius, heroMoveAngle;
    float boxX, boxY, boxWidth, boxHeight; /* the arena */
    float winWidth, winHeight;             /* the window, in points */
    float stamina;    /* the stamina bar, percent; -1 without a play field */
    int dashOwned;    /* "linboweibu" of "renwu_t" is 1 */
    float gameTime;
    int killMonster, killShiSheng, killNanGuaGuai, killShiTouRen, killZuoGui;
    int coins;
    int monsterCount, coinCount, propCount;
    GameViewObject monsters[GAME_VIEW_MAX_MONSTERS];
    GameViewObject coinList[GAME_VIEW_MAX_COINS];
    GameViewObject props[GAME_VIEW_MAX_PROPS];
} GameRoundView;

/* Fills the view; changes nothing in the game. */
void game_round_view(GameRoundView* view);

#ifdef __cplusplus
}
#endif

#endif
