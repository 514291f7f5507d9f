// Read-only views of the guided round for tools, automation and script
// authors: the tutorial step, the practice dash energy and which set
// pieces the practice spawner has staged. Bound to the scripts as
// "TutorialProbe" (tutorial/lua/Tutorial.pkg, docs/tutorial-probe.md).
#pragma once

struct lua_State;

// Generated from tutorial/lua/Tutorial.pkg: registers "TutorialProbe".
int luaopen_Tutorial(lua_State* L);

class TutorialProbe {
public:
    // GlobalObj's tutorial step (0-5) and whether the tutorial runs.
    static int step();
    static bool running();

    // The practice layer's dash, when it is the game scene's current
    // layer: energy (-1 otherwise), dash flag, frames of the dash.
    static float energy();
    static bool dashing();
    static int dashFrames();

    // The practice spawner's record of this tutorial's set pieces, a bit
    // each: 1 CTmoney, 2 CTxiaogui, 4 CTmonster5, 8 CTShiDaoJu,
    // 16 CTmonster6, 32 CTDaoju.
    static int setPieces();
    // Whether the set piece of that name has been staged ("CTmoney" ...);
    // false for another name.
    static bool staged(const char* name);

    // The coins collected on the tutorial's practice screens (counted
    // apart from the round's coins).
    static int coins();
};
