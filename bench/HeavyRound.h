// What the round benchmarks share: a fresh round of the sample package on
// the round fixture's data script, monsters by share of move-AI, and the
// heavy scene of every attack at once.
#pragma once

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "app/LinkBinding.h"
#include "attacks/Shot.h"
#include "enemies/Monster.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/script/LuaEngine.h"
#include "engine/base/ScriptEngine.h"
#include "player/Actor.h"
#include "scene/MyGame.h"
#include "world/ActorMode.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/MonsterKind.h"
#include "world/MoveAI.h"
#include "world/ObjectState.h"
#include "world/PropGroup.h"
#include "world/ShotType.h"

namespace bench {

constexpr float kRoundDt = 1.f / 60.f;

inline std::string sourceDir()
{
    std::string file = __FILE__;
    return file.substr(0, file.rfind("/bench/"));
}

// The sample package beside the benchmark in the build tree.
inline std::string packageDir()
{
    char exe[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    std::string path = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string();
    path = path.substr(0, path.rfind('/'));
    return path.substr(0, path.rfind('/')) + "/demo-package";
}

// The round's data script, then `extra` (more script settings, may be
// null), then a fresh round past its start delay. With a GL context made
// current beforehand the round's pictures are uploaded into it.
inline MyGame* startRound(const char* extra = nullptr)
{
    engine::setLogSink([](const std::string&, const std::string&) {});
    engine::GLView* view = engine::GLView::create();
    view->setFrameSize(854, 480);
    view->setDesignResolutionSize(854, 480, engine::ResolutionPolicy::ExactFit);
    engine::Director::getInstance()->setOpenGLView(view);
    engine::AudioEngine::getInstance()->setForceSilent(true);
    engine::FileUtils::getInstance()->addSearchPath(packageDir());
    engine::ScriptEngineManager::getInstance()->setScriptEngine(engine::LuaEngine::getInstance());
    lua_State* L = engine::LuaEngine::getInstance()->getLuaState();
    luaopen_Link(L);
    std::ifstream in(sourceDir() + "/tests/fixtures/app/round/round_data.lua");
    std::stringstream data;
    data << in.rdbuf();
    std::string code = data.str();
    if (extra) code += std::string("\n") + extra;
    if (luaL_loadbuffer(L, code.data(), code.size(), "round_data") != 0 || lua_pcall(L, 0, 0, 0) != 0)
        std::fprintf(stderr, "round_frame: the round's data script failed\n");
    lua_settop(L, 0);

    srand48(1);
    MyGame* game = MyGame::create();
    engine::Director::getInstance()->runWithScene(game);
    engine::Director::getInstance()->mainLoop(kRoundDt);
    game->unschedule("setKaiShiYouYi");
    game->setKaiShiYouYi(0.f);
    return game;
}

// Monsters by share: mostly chasers, some fleeing (with and without the
// bounce), a few idle. Kinds cycle through all six.
const int kMonsterAIs[] = {
    MoveAI::moveToPlayerAI, MoveAI::moveToPlayerAI, MoveAI::moveToPlayerAI, MoveAI::moveToPlayerAI,
    MoveAI::moveToPlayerAI, MoveAI::getAwayAI_2,    MoveAI::getAwayAI_2,    MoveAI::getAwayAI,
    MoveAI::idleAI,         MoveAI::lineMoveAi,
};

// The heavy scene: 200 monsters of mixed kinds and move-AIs after the hero
// in the gatling gun's mode, a DuGuJiuJian's 50 swords over the arena, the
// XiXinDaFa vortex at the hero and the two staffs around her, all at once.
// Monsters need four hits (no hit changes them, so every test stays a full
// one and the field stays full); the ZuoGui, which shields the rest of the
// list from shots, come last. The gatling mode is taken again whenever its
// five seconds run out; the swords and the vortex last the whole run.
inline const char* const kHeavyLevels =
    "renwu_t.baodongjiaya = 1 renwu_t.JiNeng_23_Lv = 2 renwu_t.JiNeng_22_Lv = 2 renwu_t.JiNeng_21_Lv = 3";

class HeavyScene {
public:
    explicit HeavyScene(int monsters) : m_Game(startRound(kHeavyLevels))
    {
        GameObjManager* world = GameObjManager::getInstance();
        world->setMonsterCreater(nullptr);
        world->setPropCreater(nullptr);
        const int kinds[] = {MonsterKind::ShiSheng, MonsterKind::NanGuaGuai, MonsterKind::TwoHitA,
                             MonsterKind::TwoHitB, MonsterKind::ShiTouRen};
        const int zuoGui = monsters / 20;
        for (int i = 0; i < monsters; ++i) {
            const int kind = i < monsters - zuoGui ? kinds[i % 5] : MonsterKind::ZuoGui;
            Monster* m = world->createMonster(kind, kMonsterAIs[i % 10]);
            m->setPosition(static_cast<float>(60 + lrand48() % 734), static_cast<float>(80 + lrand48() % 320));
            m->setMoveAngle(static_cast<float>(lrand48() % 360));
            m->setScale(1.f);
            m->setState(ObjectState::Run);
            m->m_Hits = 4;
        }
        m_Hero = world->getActor();
        m_Hero->eatProp(PropGroup::XiXinDaFa * 3);
        if (auto* vortex = dynamic_cast<Shot*>(world->getCurLayer()->getChildByTag(ChildTag::Vortex)))
            vortex->setLifeTime(1e9f);
        m_Swords = world->createShot(ShotType::DuGuJiuJian);
        if (m_Swords) m_Swords->setLifeTime(1e9f);
        m_Hero->eatProp(PropGroup::GeLinJiQiang * 3);
        m_Game->getCurLayer()->sortAllChildren();
    }

    // Takes the gatling gun again where its mode ran out in the last frame.
    void keepGatling()
    {
        if (m_Hero->getMode() != ActorMode::GeLinJiQiang) m_Hero->eatProp(PropGroup::GeLinJiQiang * 3);
    }
    // One whole frame through the director: the actions (the gatling's
    // wind-up and firing, the swords' growth) step there, not in the
    // scene's own update. Returns the frame's logic milliseconds.
    double step()
    {
        keepGatling();
        engine::Director::getInstance()->mainLoop(kRoundDt);
        return engine::Director::getInstance()->getLastFrameTiming().logicMs;
    }

    // What is wrong with the scene after the run, or null.
    const char* fault()
    {
        keepGatling();
        GameObjManager* world = GameObjManager::getInstance();
        if (!m_Swords || m_Swords->getChildrenCount() < 50) return "fewer than 50 swords";
        if (!world->getCurLayer()->getChildByTag(ChildTag::Vortex)) return "no vortex";
        if (!world->getCurLayer()->getChildByTag(ChildTag::FirstStaff) ||
            !world->getCurLayer()->getChildByTag(ChildTag::SecondStaff))
            return "not two staffs";
        if (m_Hero->getMode() != ActorMode::GeLinJiQiang) return "the hero left the gatling mode";
        return nullptr;
    }

    // Shots on the field now (the gatling's bullets among them).
    static size_t shotsOnField()
    {
        size_t shots = 0;
        for (engine::Node* n : GameObjManager::getInstance()->getCurLayer()->getChildren())
            if (dynamic_cast<Shot*>(n)) ++shots;
        return shots;
    }

private:
    MyGame* m_Game;
    Actor* m_Hero = nullptr;
    Shot* m_Swords = nullptr;
};

}  // namespace bench
