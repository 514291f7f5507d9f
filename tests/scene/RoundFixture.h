// A headless normal round for tests: the game scene, its play field and
// the world manager, the assets of the sample package, the tables of a
// tiny data script (tests/fixtures/app/round), fixed dt and a seeded
// lrand48. Helpers step frames, touch the field and read the world.
#pragma once

#include <string>

#include "engine/base/Vec2.h"
#include "script/ScriptFixture.h"

class Actor;
class GameLayer;
class GameObjManager;
class MyGame;

namespace testsupport {

class RoundFixture : public ScriptFixture {
protected:
    static constexpr float kDt = 1.f / 60.f;
    static constexpr long kSeed = 20240601;

    void SetUp() override;
    void TearDown() override;

    // Sets script values before the round is built: "renwu_t.tilizhi = 3".
    void script(const std::string& code) { exec(code); }
    // Builds the round through the game scene (as Start does) and runs
    // its first frame; the field is then in the running scene.
    MyGame* startRound(int linkMode = 1);
    // Skips the 4.5 s wait: the start signal now.
    void startSignal();
    void step(int frames = 1) { this->frames(frames, kDt); }

    MyGame* game() const { return m_Game; }
    GameLayer* field() const;
    Actor* hero() const;
    static GameObjManager* world();

    void touchBegan(const engine::Vec2& at);
    void touchEnded(const engine::Vec2& at);

    // Script hooks called since the round was built, by name ("go_UI") or
    // with their argument ("set_ti_li_zhi 2").
    int hookCalls(const std::string& call);
    void clearHookCalls() { exec("calls = {}"); }

    // Puts the world manager back to a fresh process's values.
    static void resetWorld();

private:
    MyGame* m_Game = nullptr;
};

}  // namespace testsupport
