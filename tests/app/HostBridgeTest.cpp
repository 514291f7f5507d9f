// The C calls a host makes into the library before native init: the
// player's arguments for the scripts, and the overrides of the project
// configuration.
#include <gtest/gtest.h>

#include "app/ProjectConfig.h"
#include "app/host/PlayerBridge.h"
#include "script/ScriptFixture.h"

namespace {

class HostBridgeTest : public testsupport::ScriptFixture {};

TEST_F(HostBridgeTest, PlayerArgumentsReachTheScriptsByteForByte)
{
    // Quotes, backslashes, a line break and a carriage return (a chunk
    // pasted from a file with CRLF line ends) must not end the table early.
    const char* const argv[] = {"--exec-at", "5:print(\"a\\\\b\")\r\nx = 1", "", "--headless"};
    game_set_player_args(4, argv);
    EXPECT_EQ(number("#PLAYER_ARGS"), 4);
    EXPECT_EQ(text("PLAYER_ARGS[1]"), "--exec-at");
    EXPECT_EQ(text("PLAYER_ARGS[2]"), "5:print(\"a\\\\b\")\r\nx = 1");
    EXPECT_EQ(text("PLAYER_ARGS[3]"), "");
    EXPECT_EQ(text("PLAYER_ARGS[4]"), "--headless");
    EXPECT_EQ(stackTop(), 0);

    // Set again: the new command line replaces the old one.
    const char* const shorter[] = {"--frames"};
    game_set_player_args(1, shorter);
    EXPECT_EQ(number("#PLAYER_ARGS"), 1);
    game_set_player_args(0, nullptr);
    EXPECT_EQ(text("type(PLAYER_ARGS)"), "table");
    EXPECT_EQ(number("#PLAYER_ARGS"), 0);

    // A script that guards its globals cannot make the call raise.
    exec("setmetatable(_G, { __newindex = function() error('no new globals') end }) PLAYER_ARGS = nil");
    game_set_player_args(1, shorter);
    EXPECT_EQ(text("PLAYER_ARGS[1]"), "--frames");
    exec("setmetatable(_G, nil)");
}

TEST_F(HostBridgeTest, AHostOverridesTheScriptPathAndTheDebugger)
{
    game_set_script_file("$PROJDIR/other/start.lua");
    game_set_debugger_type(2);
    EXPECT_EQ(ProjectConfig::getInstance()->getScriptFile(), "$PROJDIR/other/start.lua");
    EXPECT_EQ(ProjectConfig::getInstance()->getDebuggerType(), 2);
    // No path (or an empty one) is the default again.
    for (const char* none : {static_cast<const char*>(nullptr), ""}) {
        game_set_script_file("x.lua");
        game_set_script_file(none);
        EXPECT_EQ(ProjectConfig::getInstance()->getScriptFile(), ProjectConfig::kDefaultScriptFile);
    }
    game_set_debugger_type(ProjectConfig::kDebuggerNone);
}

}  // namespace
