/*
 * Builds a quiet, repeatable round around the hero and lets tests place objects and read back what
 * happened. SetUp resets the shared globals and replaces the script hooks with recorders;
 * normalHero then starts the round, and the placing helpers need it first because they measure
 * from the hero's position. Settings for levels and missions go in as script text, while results
 * come back from the field's children, the audio request list and the script table of calls.
 */
#include "player/HeroFixture.h"

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "attacks/Shot.h"
#include "enemies/Monster.h"
#include "engine/platform/AudioEngine.h"
#include "player/Actor.h"
#include "scene/GameLayer.h"
#include "toolkit/HxAccelerateManager.h"
#include "world/ActorMode.h"
#include "world/GameObjManager.h"
#include "world/Money.h"
#include "world/MoveAI.h"
#include "world/ObjectState.h"
#include "world/Prop.h"

namespace testsupport {

void HeroFixture::SetUp()
{
    // The base comes first because exec needs the script state, and the globals below are then set
    // for this test whatever an earlier one left in them.
    RoundFixture::SetUp();
    tilt(0.0, 0.0);
    GlobalObj* global = GlobalObj::getInstance();
    global->m_JiaoChengStep = 0;
    global->m_ShakeReady = true;
    global->m_QianNiaoReady = true;
    s_PracticePropCount = 0;
    s_PracticeHintReady = true;
    // Each listed hook becomes a function that appends its name, plus a space and the argument if
    // there is one, to calls. A nil or false argument records the name alone.
    exec(R"(
        for _, name in ipairs({ 'set_B_killMonster', 'set_B_Time', 'set_B_JinBiNum', 'set_B_KillSiShen',
                                'set_B_NanGuaGuai', 'set_B_Kill_ShiTouRen', 'set_B_ZuoGui', 'TongJiScene',
                                'fadazhao_dugujiujian_UI', 'fadazhao_paishandaohai_UI',
                                'fadazhao_rulaishengzhang_UI' }) do
            _G[name] = function(arg)
                calls[#calls + 1] = arg and (name .. ' ' .. tostring(arg)) or name
            end
        end
        renwu_t.JiNeng_6_Lv = 0
    )");
}

Actor* HeroFixture::normalHero()
{
    world()->clean();  // nothing left over from an earlier round of the test
    startRound();
    // The tests place their own monsters and pickups; no waves, coins or
    // props come on their own.
    world()->setMonsterCreater(nullptr);
    world()->setMoneyCreater(nullptr);
    world()->setPropCreater(nullptr);
    Actor* h = hero();
    h->setPosition(427.f, 240.f);
    h->setMode(ActorMode::Normal);
    // Last, so that hooks called while the round starts or the mode changes do not count in the
    // test.
    clearHookCalls();
    return h;
}

void HeroFixture::tilt(double x, double y)
{
    engine::Acceleration a;
    a.x = x;
    a.y = y;
    HxAccelerateManager::getInstance()->didAccelerate(a);
}

void HeroFixture::level(int n, int value)
{
    exec("renwu_t.JiNeng_" + std::to_string(n) + "_Lv = " + std::to_string(value));
}

// Replaces the whole data row of the mission, so fields other than renwu_Type and num_3 are nil. A
// test that needs another limit changes it afterwards.
void HeroFixture::mission(int slot, int id)
{
    exec("renwu_t.RenWu_" + std::to_string(slot) + " = " + std::to_string(id) + "; RenWuData_t[" +
         std::to_string(id) + "] = { renwu_Type = 1, num_3 = 100 }");
}

// Compares just the start of each record, since the hook's argument may follow: "renwu_1_jin_du 1"
// counts for slot 1.
int HeroFixture::credits(int slot)
{
    int n = 0;
    const std::string prefix = "renwu_" + std::to_string(slot) + "_jin_du";
    for (const std::string& c : calls())
        if (c.rfind(prefix, 0) == 0) ++n;
    return n;
}

Monster* HeroFixture::monsterAt(int kind, float dx, float dy)
{
    Monster* m = world()->createMonster(kind, MoveAI::idleAI);
    m->setPosition(hero()->getPosition().x + dx, hero()->getPosition().y + dy);
    m->setState(ObjectState::Run);
    return m;
}

Money* HeroFixture::coinAt(float dx, float dy)
{
    Money* c = world()->createMoney(1);
    c->setPosition(hero()->getPosition().x + dx, hero()->getPosition().y + dy);
    return c;
}

Prop* HeroFixture::propAt(int propId, float dx, float dy)
{
    Prop* p = world()->createProp(propId);
    p->setPosition(hero()->getPosition().x + dx, hero()->getPosition().y + dy);
    // A fixed radius keeps the contact distance the same for each prop id.
    p->setBodyRadius(40.f);
    return p;
}

// Dead shots can still be children of the field, so they are left out. The pointers are borrowed
// and do not keep the shots alive.
std::vector<Shot*> HeroFixture::shots() const
{
    std::vector<Shot*> out;
    for (engine::Node* child : field()->getChildren())
        if (auto* shot = dynamic_cast<Shot*>(child))
            if (!shot->getIsDead()) out.push_back(shot);
    return out;
}

std::vector<Shot*> HeroFixture::shotsOfType(int type) const
{
    std::vector<Shot*> out;
    for (Shot* shot : shots())
        if (shot->m_ShotType == type) out.push_back(shot);
    return out;
}

int HeroFixture::soundsPlayed(const std::string& part) const
{
    int n = 0;
    for (const engine::AudioRequest& r : engine::AudioEngine::instance().requests())
        if (r.op == "playEffect" && r.path.find(part) != std::string::npos) ++n;
    return n;
}

std::vector<std::string> HeroFixture::calls()
{
    std::vector<std::string> out;
    // Script arrays start at 1, so calls[1] becomes element 0 of the result.
    const int n = static_cast<int>(number("#calls"));
    for (int i = 1; i <= n; ++i) out.push_back(text(("calls[" + std::to_string(i) + "]").c_str()));
    return out;
}

}  // namespace testsupport
