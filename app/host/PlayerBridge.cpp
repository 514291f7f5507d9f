/*
 * Turns the host's plain C calls into calls on the engine's singletons, the Lua state and the
 * running round. Input, frame and lifecycle calls are passed straight on; the setters prepare
 * state that start-up or later frames use. Text goes back to the host through copyText, which cuts
 * it to the caller's buffer, and both Lua calls put the stack back to its old height.
 * game_round_view gathers the round's state from RoundProbe, the scene and the object manager into
 * one struct that holds plain values, so the host gets no pointers into the game.
 */
#include "app/host/PlayerBridge.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include <algorithm>
#include <cstring>
#include <string>

#include "app/StartupCall.h"
#include "app/host/PlayerArgsBuilder.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/GLContext.h"
#include "engine/render/ProgressTimer.h"
#include "engine/scene/KeypadDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/script/LuaEngine.h"
#include "engine/script/LuaStack.h"
#include "engine/script/ScriptErrors.h"
#include "engine/ui/ScriptErrorScreen.h"
#include "enemies/Monster.h"
#include "player/Actor.h"
#include "scene/GameLayer.h"
#include "scene/MyGame.h"
#include "scene/RoundProbe.h"
#include "script/LuaEx.h"
#include "world/GameObjManager.h"
#include "world/Money.h"
#include "world/Prop.h"

namespace {

// The kind is passed in because monsters, coins and props each keep it in a different place; the
// rest comes from the shared GameObj getters.
void viewObject(GameObj* obj, int kind, GameViewObject& out)
{
    out.kind = kind;
    out.state = obj->getState();
    out.x = obj->getPositionX();
    out.y = obj->getPositionY();
    out.radius = obj->getBodyRadius();
    out.moveAngle = obj->getMoveAngle();
    out.speed = obj->getSpeeed();
}

// Copies the living entries of a list that are of type T, with the kind
// kindOf gives (a negative one leaves the entry out); returns how many there
// were (more than the capacity when the array was too short).
template <typename T, typename KindOf>
int viewList(engine::ObjectArray* list, GameViewObject* out, int capacity, KindOf kindOf)
{
    // A null list counts as empty. Counting goes on after the array is full, so 300 living
    // monsters with a capacity of 256 fill 256 entries and return 300. A reader must therefore
    // stop at the smaller of count and capacity.
    if (!list) return 0;
    int count = 0;
    for (size_t i = 0; i < list->count(); ++i) {
        T* obj = dynamic_cast<T*>(list->objectAt(i));
        // The cast gives null for an entry of another type, so mixed lists are filtered here
        // rather than trusted to hold only T.
        if (!obj || obj->getIsDead()) continue;
        const int kind = kindOf(obj);
        if (kind < 0) continue;
        if (count < capacity) viewObject(obj, kind, out[count]);
        ++count;
    }
    return count;
}

void copyText(const std::string& text, char* out, int size)
{
    if (!out || size <= 0) return;
    // One byte is kept for the terminator: with size 8 a text of 10 bytes gives n = 7 and the NUL
    // lands in out[7]. With size 1 only the terminator is written. The cut counts bytes, so it can
    // split a multi-byte character.
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

}  // namespace

extern "C" {

int game_bridge_version(void) { return GAME_PLAYER_BRIDGE_VERSION; }

void game_set_project_dir(const char* dir)
{
    engine::FileUtils::getInstance()->setResourceRoot(dir ? dir : "");
}

void game_set_data_dir(const char* dir)
{
    std::string d = dir ? dir : "";
    engine::FileUtils::getInstance()->setWritablePath(d);
    // The store opens lazily in the new place on its next use.
    engine::SettingsStore::getInstance()->close();
}

void game_set_audio_silent(int silent) { engine::AudioEngine::getInstance()->setForceSilent(silent != 0); }

void game_set_player_args(int argc, const char* const* argv, int field_count, const GamePlayerArg* fields)
{
    // The Lua state may not exist yet: asking for it makes it.
    lua_State* L = engine::LuaEngine::getInstance()->getLuaStack()->getLuaState();
    PlayerArgsBuilder::build(L, argc, argv, field_count, fields);
}

void game_set_audio_recording(int on)
{
    // Kept for the process: the audio engine holds on to it until replaced.
    static engine::RecordingAudioBackend recorder;
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // Turning the log on again empties it first, so each recording starts fresh. Turning it off
    // removes the backend only if it is this recorder, which leaves a backend installed by someone
    // else in place.
    if (on) {
        recorder.clearRequests();
        recorder.setMaxRequests(GAME_AUDIO_LOG_MAX);
        audio->installBackend(&recorder);
    } else if (audio->getInstalledBackend() == &recorder) {
        audio->installBackend(nullptr);
    }
}

void game_set_gl_available(int available) { engine::GLContext::setAvailable(available != 0); }

void game_set_drawing_disabled(int disabled) { engine::GLContext::setDrawingDisabled(disabled != 0); }

void game_main_loop(float dt) { engine::Director::getInstance()->mainLoop(dt); }

// Each call carries a single finger as one-element lists; the id is what ties its began, moved and
// ended events together.
void game_touch_began(int id, float x, float y) { engine::Director::getInstance()->handleTouchesBegin({id}, {x}, {y}); }
void game_touch_moved(int id, float x, float y) { engine::Director::getInstance()->handleTouchesMove({id}, {x}, {y}); }
void game_touch_ended(int id, float x, float y) { engine::Director::getInstance()->handleTouchesEnd({id}, {x}, {y}); }
void game_touch_cancelled(int id, float x, float y)
{
    engine::Director::getInstance()->handleTouchesCancel({id}, {x}, {y});
}

void game_accelerate(double x, double y, double z, double timestamp)
{
    engine::Acceleration a;
    a.x = x;
    a.y = y;
    a.z = z;
    a.timestamp = timestamp;
    engine::Director::getInstance()->deliverAcceleration(a);
}

void game_enter_background(void)
{
    // Without an application delegate yet, the event is dropped instead of failing.
    if (engine::Application* app = engine::Application::getInstance()) app->applicationDidEnterBackground();
}

void game_enter_foreground(void)
{
    if (engine::Application* app = engine::Application::getInstance()) app->applicationWillEnterForeground();
}

void game_key_back(void) { engine::KeypadDispatcher::getInstance()->dispatch(engine::KeypadDispatcher::Key::Back); }

int game_quit_requested(void) { return engine::Director::getInstance()->isQuitRequested() ? 1 : 0; }

int game_startup_error(char* out, int size)
{
    const std::string& error = StartupCall::mainScriptError();
    // A null out is allowed: nothing is copied, and the return value still tells whether the
    // script failed.
    copyText(error, out, size);
    return error.empty() ? 0 : 1;
}

void game_set_script_error_banners(int on)
{
    // There is a single listener slot, so switching banners off clears whatever listener was set.
    // The lambda captures nothing and so has no lifetime to look after.
    if (on)
        engine::ScriptErrors::getInstance()->setListener(
            [](const std::string& error) { engine::ScriptErrorScreen::showBanner(error); });
    else
        engine::ScriptErrors::getInstance()->setListener(nullptr);
}

int game_settings_value(const char* key, char* out, int size)
{
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    // A null key counts as absent and never reaches the store. The empty string copied in that
    // case keeps out terminated, so old buffer contents are not mistaken for a value.
    const bool found = key && store->hasKey(key);
    copyText(found ? store->getStringForKey(key) : std::string(), out, size);
    return found ? 1 : 0;
}

int game_exec_lua(const char* code)
{
    if (!code) return 1;
    lua_State* L = engine::LuaEngine::getInstance()->getLuaStack()->getLuaState();
    // The height is remembered because a failed load or call leaves its error message on the
    // stack; lua_settop below drops it, so repeated failures do not pile up.
    int top = lua_gettop(L);
    int status = luaL_loadbuffer(L, code, std::strlen(code), "player --exec-at");
    if (status == 0) status = lua_pcall(L, 0, 0, 0);
    // lua_tostring gives null for an error value that is neither string nor number, such as a
    // table, and "?" is logged instead.
    if (status != 0) engine::log("app", "Lua chunk failed: %s", lua_tostring(L, -1) ? lua_tostring(L, -1) : "?");
    lua_settop(L, top);
    return status;
}

int game_query_lua(const char* code, char* out, int size)
{
    if (!code || !out || size <= 0) return 1;
    // Cleared before the chunk runs, so a failed query or a nil result leaves "" and not the text
    // of an earlier query.
    out[0] = '\0';
    lua_State* L = engine::LuaEngine::getInstance()->getLuaStack()->getLuaState();
    int top = lua_gettop(L);
    int status = luaL_loadbuffer(L, code, std::strlen(code), "player query");
    // Exactly one result is asked for: Lua drops extra ones and supplies nil when the chunk
    // returns nothing, so index -1 is valid either way.
    if (status == 0) status = lua_pcall(L, 0, 1, 0);
    if (status != 0) {
        engine::log("app", "Lua query failed: %s", lua_tostring(L, -1) ? lua_tostring(L, -1) : "?");
    } else if (!lua_isnil(L, -1)) {
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        // The text belongs to Lua and is sure to live only while its value is on the stack, so it
        // is copied before lua_settop.
        if (text) copyText(std::string(text, length), out, size);
    }
    lua_settop(L, top);
    return status;
}

long game_node_count(void)
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? static_cast<long>(scene->countNodes()) : 0;
}

unsigned long game_frame_count(void) { return engine::Director::getInstance()->getTotalFrames(); }

void game_frame_timing(double* logic_ms, double* draw_ms, unsigned* draw_calls)
{
    const engine::FrameTiming& t = engine::Director::getInstance()->getLastFrameTiming();
    if (logic_ms) *logic_ms = t.logicMs;
    if (draw_ms) *draw_ms = t.drawMs;
    if (draw_calls) *draw_calls = t.drawCalls;
}

void game_round_view(GameRoundView* view)
{
    if (!view) return;
    *view = GameRoundView();
    // These fields and the window size are filled before the check for a live round, so they hold
    // good even when hasRound stays 0.
    view->gameState = RoundProbe::gameState();
    view->gameMode = RoundProbe::gameMode();
    view->actorDead = RoundProbe::actorDead() ? 1 : 0;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    view->winWidth = win.width;
    view->winHeight = win.height;
    // Set ahead of the early return, so -1 also stands when there is no round; 0 would read as an
    // empty bar.
    view->stamina = -1.f;

    MyGame* scene = MyGame::getInstance();
    GameObjManager* world = GameObjManager::getInstance();
    Actor* hero = world->getActor();
    // A hero left over from an earlier round is no longer on the field.
    if (!scene || engine::Director::getInstance()->getRunningScene() != scene || !hero || !hero->getParent()) return;
    view->hasRound = 1;
    view->heroMode = hero->getMode();
    view->heroX = hero->getPositionX();
    view->heroY = hero->getPositionY();
    view->heroRadius = hero->getBodyRadius();
    view->heroMoveAngle = hero->getMoveAngle();
    engine::Rect box;
    world->getWorldBox(box);
    view->boxX = box.origin.x;
    view->boxY = box.origin.y;
    view->boxWidth = box.size.width;
    view->boxHeight = box.size.height;
    // A current layer of another type, or none, gives null here and leaves stamina at -1.
    if (GameLayer* field = dynamic_cast<GameLayer*>(scene->getCurLayer())) {
        if (field->getTiLiBar()) view->stamina = field->getTiLiBar()->getPercentage();
    }
    view->dashOwned = LuaEx::getInt("renwu_t", "linboweibu") == 1 ? 1 : 0;

    view->gameTime = RoundProbe::gameTime();
    view->killMonster = RoundProbe::killMonster();
    view->killShiSheng = RoundProbe::killShiSheng();
    view->killNanGuaGuai = RoundProbe::killNanGuaGuai();
    view->killShiTouRen = RoundProbe::killShiTouRen();
    view->killZuoGui = RoundProbe::killZuoGui();
    view->coins = RoundProbe::coins();

    view->monsterCount = viewList<Monster>(world->getMonsters(), view->monsters, GAME_VIEW_MAX_MONSTERS,
                                           [](Monster* m) { return m->m_Kind; });
    // A collected coin is given kind -1, which viewList neither copies nor counts.
    view->coinCount = viewList<Money>(world->getMoneys(), view->coinList, GAME_VIEW_MAX_COINS,
                                      [](Money* m) { return m->m_Collected ? -1 : m->m_Kind; });
    view->propCount = viewList<Prop>(world->getProps(), view->props, GAME_VIEW_MAX_PROPS,
                                     [](Prop* p) { return p->getPropId(); });
}

}  // extern "C"
