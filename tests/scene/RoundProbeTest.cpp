// The round as scripts see it through RoundProbe: read-only, and what it
// reads is what the round holds.
#include <gtest/gtest.h>

#include "attacks/Shot.h"
#include "attacks/ShotBinding.h"
#include "engine/platform/AudioEngine.h"
#include "enemies/Monster.h"
#include "scene/RoundFixture.h"
#include "scene/RoundProbe.h"
#include "world/GameObjManager.h"

namespace {

// Registers the Round and Shot bindings in the script state once the base fixture is set up. The
// cases then do their checking in Lua asserts, so that what is tested is the view a script gets.
class RoundProbeTest : public testsupport::RoundFixture {
protected:
    void SetUp() override
    {
        RoundFixture::SetUp();
        luaopen_Round(L);
        luaopen_Shot(L);
    }
};

// Before any round the probe answers -1 for the game state, and after the start signal it answers
// 0. The monster and the shot are made after the signal, because the signal empties the world's
// lists.
TEST_F(RoundProbeTest, ScriptsReadTheSceneTheWorldAndItsObjects)
{
    exec("assert(RoundProbe:gameState() == -1)");
    startRound();
    startSignal();
    world()->setMonsterCreater(nullptr);  // its first wave would come in this frame
    Monster* m = world()->createMonster(6, 5);
    m->setPosition(300, 200);
    m->setMoveAngle(45.f);
    world()->createShot(17)->setPosition(100, 100);
    step();
    // The expected box runs from 20 to 834 across and from 20 to 460 up, so its centre is (427,
    // 240), the point where the hero starts. Lookups that find nothing are harmless: an unknown
    // list name counts 0, an index past the end gives nil, and so does asking for object data on
    // the layer.
    exec(R"(
        assert(RoundProbe:gameState() == 0 and RoundProbe:gameMode() == 1)
        assert(RoundProbe:shakeReady() and not RoundProbe:actorDead() and RoundProbe:jiaoChengStep() == 0)
        assert(RoundProbe:bosses() == 1 and RoundProbe:gameTime() > 0)
        assert(RoundProbe:propLimit() == 3)
        local box = RoundProbe:worldBox()
        assert(box.x == 20 and box.y == 20 and box.width == 814 and box.height == 440)
        local monsters = RoundProbe:list('monsters')
        assert(#monsters == 1 and RoundProbe:listCount('nothing') == 0 and RoundProbe:listAt('monsters', 5) == nil)
        local o = RoundProbe:object(monsters[1])
        assert(o.class == 'Monster' and o.x == 300 and o.y == 200 and o.moveAngle == 45, o.class)
        assert(o.bodyRadius == 70 and o.speed == 25 and o.state == 61, o.state)
        assert(RoundProbe:className(RoundProbe:hero()) == 'Actor')
        assert(RoundProbe:object(RoundProbe:curLayer()) == nil)
        -- Children come under their own class: a shot answers the Shot getters.
        local rings = 0
        for _, child in ipairs(RoundProbe:children(RoundProbe:curLayer())) do
            if RoundProbe:className(child) == 'Shot' then
                assert(tolua.type(child) == 'Shot' and child:getShotType() == 17 and child:getType() == 3)
                rings = rings + 1
            end
        end
        assert(rings == 1 and tolua.type(RoundProbe:hero()) ~= 'Shot')
    )");
}

// No start signal is sent, so the pictures, the bar and the music must all come from the build and
// its first frame.
TEST_F(RoundProbeTest, ScriptsReadTheHudPicturesTheBarAndTheAudioLog)
{
    startRound();
    // Children are sorted by what the probe answers: an empty file name means no picture, and a
    // negative percentage means no bar. Paths are cut to their last folder and file name, and the
    // searches are plain text, so dots are not taken as patterns. Exactly one bar, at 100, and one
    // looping request for the track must turn up. Indexes out of range give an empty string or
    // nil.
    exec(R"(
        local field = RoundProbe:curLayer()
        local pictures, bars = {}, {}
        for _, child in ipairs(RoundProbe:children(field)) do
            local file = RoundProbe:pictureFile(child)
            if file ~= '' then pictures[#pictures + 1] = file:match('[^/]+/[^/]+$') end
            if RoundProbe:percentage(child) >= 0 then bars[#bars + 1] = RoundProbe:percentage(child) end
        end
        local all = table.concat(pictures, ' ')
        assert(all:find('ui_R/yxz_an_stop_a.png', 1, true) and all:find('map/BG_', 1, true), all)
        assert(#bars == 1 and bars[1] == 100)
        local music = 0
        for _, r in ipairs(RoundProbe:audioRequests()) do
            if r.op == 'playMusic' and r.loop and r.path:find('youxizhong_A', 1, true) then music = music + 1 end
        end
        assert(music == 1)
        assert(RoundProbe:audioRequestOp(-1) == '' and RoundProbe:childAt(field, 9999) == nil)
    )");
}

}  // namespace
