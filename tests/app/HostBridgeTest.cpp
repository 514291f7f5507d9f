// The C calls a host makes into the library before native init: the
// player's arguments for the scripts and the audio request log.
#include <gtest/gtest.h>

#include "app/host/PlayerBridge.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "support/RecordedAudio.h"
#include "script/ScriptFixture.h"

namespace {

class HostBridgeTest : public testsupport::ScriptFixture {};

TEST_F(HostBridgeTest, PlayerArgumentsReachTheScriptsByteForByte)
{
    // Quotes, backslashes, a line break and a carriage return (a chunk
    // pasted from a file with CRLF line ends) must not end the table early.
    const char* const argv[] = {"--exec-at", "5:print(\"a\\\\b\")\r\nx = 1", "", "--headless"};
    game_set_player_args(4, argv, 0, nullptr);
    EXPECT_EQ(number("#PLAYER_ARGS"), 4);
    EXPECT_EQ(text("PLAYER_ARGS[1]"), "--exec-at");
    EXPECT_EQ(text("PLAYER_ARGS[2]"), "5:print(\"a\\\\b\")\r\nx = 1");
    EXPECT_EQ(text("PLAYER_ARGS[3]"), "");
    EXPECT_EQ(text("PLAYER_ARGS[4]"), "--headless");
    EXPECT_EQ(stackTop(), 0);

    // Set again: the new command line replaces the old one.
    const char* const shorter[] = {"--frames"};
    game_set_player_args(1, shorter, 0, nullptr);
    EXPECT_EQ(number("#PLAYER_ARGS"), 1);
    game_set_player_args(0, nullptr, 0, nullptr);
    EXPECT_EQ(text("type(PLAYER_ARGS)"), "table");
    EXPECT_EQ(number("#PLAYER_ARGS"), 0);

    // A script that guards its globals cannot make the call raise.
    exec("setmetatable(_G, { __newindex = function() error('no new globals') end }) PLAYER_ARGS = nil");
    game_set_player_args(1, shorter, 0, nullptr);
    EXPECT_EQ(text("PLAYER_ARGS[1]"), "--frames");
    exec("setmetatable(_G, nil)");
}

TEST_F(HostBridgeTest, NamedFieldsSitBesideTheListNestedWhereThePathSays)
{
    std::string all;  // every byte a command line can carry
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    const GamePlayerArg fields[] = {
        {"headless", GAME_ARG_FLAG, nullptr, 1.0},
        {"stats", GAME_ARG_FLAG, nullptr, 0.0},
        {"fixed_dt", GAME_ARG_NUMBER, nullptr, 1.0 / 60.0},
        {"data_dir", GAME_ARG_TEXT, all.c_str(), 0.0},
        {"screenshots", GAME_ARG_TABLE, nullptr, 0.0},
        {"screenshots.1.frame", GAME_ARG_NUMBER, nullptr, 300.0},
        {"screenshots.1.path", GAME_ARG_TEXT, "a\"]] .. os.exit() .. [[\\", 0.0},
        {"later.2", GAME_ARG_TEXT, "made on the way", 0.0},
        // Left out: a path with an empty part, a value in the way, no path.
        {"a..b", GAME_ARG_TEXT, "x", 0.0},
        {"headless.x", GAME_ARG_TEXT, "x", 0.0},
        {nullptr, GAME_ARG_TEXT, "x", 0.0},
    };
    const char* const argv[] = {"--headless"};
    logLines.clear();
    game_set_player_args(1, argv, 11, fields);
    EXPECT_EQ(text("PLAYER_ARGS[1]"), "--headless");
    EXPECT_EQ(text("PLAYER_ARGS.headless"), "true");
    EXPECT_EQ(text("PLAYER_ARGS.stats"), "false");
    EXPECT_EQ(text("PLAYER_ARGS.fixed_dt == 1/60"), "true");
    EXPECT_EQ(text("PLAYER_ARGS.data_dir"), all);
    EXPECT_EQ(number("#PLAYER_ARGS.screenshots"), 1);
    EXPECT_EQ(number("PLAYER_ARGS.screenshots[1].frame"), 300);
    EXPECT_EQ(text("PLAYER_ARGS.screenshots[1].path"), "a\"]] .. os.exit() .. [[\\");
    EXPECT_EQ(text("PLAYER_ARGS.later[2]"), "made on the way");
    EXPECT_EQ(text("PLAYER_ARGS.a"), "nil");
    EXPECT_EQ(logLines.size(), 3u);
    EXPECT_EQ(stackTop(), 0);
}

TEST_F(HostBridgeTest, TheAudioLogIsKeptWhileRecordingIsOn)
{
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    engine::AudioBackend* before = audio->getInstalledBackend();
    game_set_audio_recording(1);
    auto* log = dynamic_cast<engine::RecordingAudioBackend*>(audio->getInstalledBackend());
    ASSERT_NE(log, nullptr);
    EXPECT_NE(log, before);
    for (int i = 0; i < GAME_AUDIO_LOG_MAX + 5; ++i) audio->preloadEffect("a.mp3");
    EXPECT_EQ(log->requests().size(), static_cast<size_t>(GAME_AUDIO_LOG_MAX));
    EXPECT_TRUE(audio->isSilent());
    game_set_audio_recording(0);
    EXPECT_EQ(audio->getInstalledBackend(), nullptr);
    audio->installBackend(&testsupport::recordedAudio());  // the fixtures' own again
}

}  // namespace
