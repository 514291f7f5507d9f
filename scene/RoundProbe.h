// Read-only views of a round for tools, automation and script authors:
// the game scene's state and mode, GlobalObj's flags, the round's
// counters, the world manager's lists, prop limit and arena box, every
// game object's class, state and motion, and a few engine views (a node's
// children, a sprite's picture file, a progress bar, the audio request
// log). Nothing here changes the round. Bound to the scripts as
// "RoundProbe" (scene/lua/Round.pkg, docs/round-probe.md).
#pragma once

#include <string>

struct lua_State;
namespace engine {
class Node;
}

// Generated from scene/lua/Round.pkg: registers "RoundProbe".
int luaopen_Round(lua_State* L);

class RoundProbe {
public:
    // The game scene: MyGameState / MyGameMode, -1 without a game scene.
    static int gameState();
    static int gameMode();

    static int jiaoChengStep();
    static bool actorDead();
    static bool inJiaoCheng();
    static bool shakeReady();
    static bool qianNiaoReady();

    static float gameTime();
    static int killMonster();
    static int coins();
    static int bosses();
    static int killShiSheng();
    static int killNanGuaGuai();
    static int killShiTouRen();
    static int killZuoGui();
    static float dashTime();
    static float yueTuTime();

    static int propLimit();
    static float worldBoxX();
    static float worldBoxY();
    static float worldBoxWidth();
    static float worldBoxHeight();
    // "monsters", "props", "moneys" or "rabbits"; 0 / null for another name
    // or an index outside the list (0-based).
    static int listCount(const char* list);
    static engine::Node* listAt(const char* list, int index);
    static engine::Node* hero();
    static engine::Node* curLayer();

    // Of a game object; "" / -1 / 0 for anything else.
    static std::string className(engine::Node* node);
    static int state(engine::Node* node);
    static float speed(engine::Node* node);
    static float moveAngle(engine::Node* node);
    static float bodyRadius(engine::Node* node);

    static int childCount(engine::Node* node);
    static engine::Node* childAt(engine::Node* node, int index);
    // The file a sprite's (or an animated sprite's) texture was read from.
    static std::string pictureFile(engine::Node* node);
    // A progress bar's percentage, -1 for another node.
    static float percentage(engine::Node* node);

    // The audio engine's request log, oldest first.
    static int audioRequestCount();
    static std::string audioRequestOp(int index);
    static std::string audioRequestPath(int index);
    static bool audioRequestLoop(int index);
};
