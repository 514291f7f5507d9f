/*
 * Runs the play field of a round: it builds the HUD, turns touches into a pause or a dash, and
 * advances the round's rules once per update. A dash touch only sets a flag; the updates that
 * follow move the hero, drain the stamina bar and end the dash once touches are off. Init sets up
 * the counters and the dash cost, onEnter then creates the HUD nodes, and doUpdate ties both
 * together through the bar and the touch switch. The music position lives outside the layer, so a
 * new layer carries on from where the last one stopped.
 */
#include "scene/GameLayer.h"

#include <cmath>
#include <iterator>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "app/MissionProgress.h"
#include "app/MissionSets.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "enemies/Monster.h"
#include "player/Actor.h"
#include "script/LuaEx.h"
#include "toolkit/AudioManager.h"
#include "toolkit/HxConvert.h"
#include "world/ActorMode.h"
#include "world/ChildTag.h"
#include "world/GameObjManager.h"
#include "world/MonsterKind.h"
#include "world/ObjectState.h"
#include "world/RandomDraw.h"
#include "world/SkillLevel.h"
#include "world/ZOrder.h"

namespace {

// Both passes of checkFieldMissions ask this, so the missions that are reset are exactly the ones
// credited again.
bool isFieldNanGuaGuaiMission(int id) { return MissionProgress::contains(MissionSets::kNanGuaGuaiOnField, id); }

// The hero's modes in which a touch may start a dash.
const int kDashModes[] = {ActorMode::Normal, ActorMode::JinZhongZhao, ActorMode::Revived, ActorMode::Blink,
                          ActorMode::HanBinZhang};

// Background music, one track per position of the cycle.
const char* const kMusicCycle[] = {"musice/youxizhong_A.mp3", "musice/youxizhong_B.mp3",
                                   "musice/youxizhong_C.mp3"};

// Backgrounds by index: the picture and where it starts, in windows from
// the window's lower-left corner (it is then moved to the centre at once).
struct Background {
    const char* picture;
    // Fractions of the window measured to the picture's position: in an 800 by 480 window, 1.5 and
    // 0.5 give (1200, 240), beyond the right edge.
    float startX;
    float startY;
};
const Background kBackgrounds[GameLayer::kBackgroundCount] = {
    {"map/BG_caodi.png", 1.5f, 0.5f},  {"map/BG_shatan.png", 0.5f, 1.5f}, {"map/BG_tudi.png", -0.5f, 0.5f},
    {"map/BG_xue.png", 0.5f, -0.5f},   {"map/BG_yuanzi.png", 0.5f, -0.5f},
};
const float kBackgroundScale = 1.1f;

// Every HUD element: picture or font, position (from the bottom-left, or
// from the top when fromTop), and what it becomes.
enum class Hud { StaminaFrame, StaminaBar, MonsterIcon, Title, KillLabel, CoinIcon, CoinLabel, Pause, PausePressed };
struct HudElement {
    Hud what;
    const char* file;
    float x;
    float y;
    // When set, y counts down from the top edge: with a window 480 high, 45 becomes 435.
    bool fromTop;
};
const HudElement kHud[] = {
    {Hud::StaminaFrame, "ui_R/yxz_tiao_empty.png", 170.f, 40.f, false},
    {Hud::StaminaBar, "ui_R/yxz_tiao_full.png", 205.f, 33.f, false},
    {Hud::MonsterIcon, "ui_R/yxz_xiaoguai.png", 45.f, 45.f, true},
    {Hud::Title, "ui_R/yxz_chenghao.png", 90.f, 50.f, true},
    {Hud::KillLabel, "number/yxz_count-export.fnt", 120.f, 65.f, true},
    {Hud::CoinIcon, "ui_R/yxz_jinbi.png", 45.f, 102.f, true},
    {Hud::CoinLabel, "number/rwwc_count1-export.fnt", 80.f, 110.f, true},
};
const char* const kPausePicture = "ui_R/yxz_an_stop_a.png";
const char* const kPausePressedPicture = "ui_R/yxz_an_stop_b.png";
const float kCoinLabelScale = 1.2f;
const float kPressedLookSeconds = 0.2f;

const float kFullStamina = 100.f;
// Below this the layer takes no touches and stamina refills or the
// stamina dialog are looked at.
const float kExhaustedStamina = 2.f;
// In this second of every hundred neither a refill nor the dialog happens
// (the background changes then).
const int kChangeSecond = 99;

// Runs from 1 to 3 and names the track to play next, not the one playing; randomScene subtracts 1
// to index the table.
int musicCycle = 1;

engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }

}  // namespace

GameLayer::GameLayer() = default;

GameLayer::~GameLayer() = default;

GameLayer* GameLayer::create()
{
    auto* layer = new GameLayer();
    layer->init();
    layer->autorelease();
    return layer;
}

bool GameLayer::init()
{
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);

    // The counters belong to a shared object that outlives the layer, so without these resets a
    // new round would start with the last one's time, kills and coins.
    GameDataCount* count = GameDataCount::getInstance();
    count->setGameTime(0.f);
    count->setKillMonsterN(0);
    count->setGetMoneyN(0);
    count->setKillShiShengN(0);
    count->setKillNanGuaGuaiN(0);
    count->setKillShiTouRenN(0);
    count->setKillZuoGuiN(0);
    count->setShunBuTime(0.f);
    count->setYueTuTime(0.f);

    // Every dash level other than 1 reads the second key. The cost is a whole number of bar
    // percent per dash frame, so a fraction in the script is cut off.
    const char* costKey = SkillLevel::read(SkillLevel::Dash) == 1 ? "L_TiLiZhiJieSaoSpeed_1" : "L_TiLiZhiJieSaoSpeed_2";
    setProgressValue(static_cast<int>(LuaEx::getFloat("Actor_LinShi_Data_t", costKey)));

    if (LuaEx::getInt("renwu_t", "yijinjing") == 1) {
        const int level = SkillLevel::read(SkillLevel::PropLimit);
        // Levels 1 to 3 give 4 to 6; at another level the manager's value stays as it is.
        if (level >= 1 && level <= 3) GameObjManager::getInstance()->setDaoJuShu(3 + level);
    }
    return true;
}

void GameLayer::onEnter()
{
    engine::Layer::onEnter();
    buildHud();
    setTouchMode(engine::TouchMode::AllAtOnce);
    setTouchEnabled(true);
}

void GameLayer::buildHud()
{
    const engine::Size win = winSize();
    for (const HudElement& e : kHud) {
        // The window's height is read here and not stored in the table, so the top entries keep
        // their distance from the top edge at any window size.
        const engine::Vec2 at(e.x, e.fromTop ? win.height - e.y : e.y);
        engine::Node* node = nullptr;
        switch (e.what) {
        case Hud::StaminaBar: {
            // The bar works without its picture; only nothing is drawn.
            m_TiLiBar = engine::ProgressTimer::create(engine::Sprite::create(e.file));
            m_TiLiBar->setType(engine::ProgressTimer::Type::Bar);
            // The midpoint on the left edge and a change rate along x only make the bar shrink
            // towards the left at full height.
            m_TiLiBar->setMidpoint(engine::Vec2(0.f, 0.5f));
            m_TiLiBar->setBarChangeRate(engine::Vec2(1.f, 0.f));
            m_TiLiBar->setPercentage(kFullStamina);
            node = m_TiLiBar;
            // The dash cost follows the dash level once more.
            const int level = SkillLevel::read(SkillLevel::Dash);
            // For levels 1 and 2 this replaces the cost that init read from the script; at any
            // other level the script's value stands.
            if (level == 1) setProgressValue(2);
            if (level == 2) setProgressValue(1);
            break;
        }
        case Hud::KillLabel:
        case Hud::CoinLabel: {
            engine::LabelBMFont* label = engine::LabelBMFont::create("0", e.file);
            if (label) {
                // Anchored at the lower-left corner, the number grows to the right as it gains
                // digits instead of spreading over its icon.
                label->setAnchorPoint(engine::Vec2(0.f, 0.f));
                if (e.what == Hud::CoinLabel) label->setScale(kCoinLabelScale);
            }
            (e.what == Hud::KillLabel ? m_KillLabel : m_JinBiLabel) = label;
            node = label;
            break;
        }
        default:
            node = engine::Sprite::create(e.file);
            break;
        }
        if (!node) {
            engine::log("scene", "HUD element %s is missing", e.file);
            continue;
        }
        node->setPosition(at);
        // All entries share one z-order and are added in table order, which puts the stamina frame
        // in before the bar that lies on it.
        addChild(node, ZOrder::Hud);
    }

    const engine::Vec2 pauseAt(win.width - kPauseRight, win.height - kPauseTop);
    m_PauseButton = engine::Sprite::create(kPausePicture);
    m_PauseButtonPressed = engine::Sprite::create(kPausePressedPicture);
    for (engine::Sprite* button : {m_PauseButton, m_PauseButtonPressed}) {
        if (!button) {
            engine::log("scene", "a pause button picture is missing");
            continue;
        }
        button->setPosition(pauseAt);
        addChild(button, ZOrder::Hud);
    }
    if (m_PauseButtonPressed) m_PauseButtonPressed->setVisible(false);
}

bool GameLayer::isOnPauseButton(const engine::Vec2& p)
{
    // The centre comes from the same constants that place the button in buildHud. In an 800 by 480
    // window it is (750, 440), so x must lie between 710 and 790 and y between 398 and 482, edges
    // excluded.
    const engine::Size win = winSize();
    const float x = win.width - kPauseRight;
    const float y = win.height - kPauseTop;
    return p.x > x - kPauseHalfWidth && p.x < x + kPauseHalfWidth && p.y > y - kPauseHalfHeight &&
           p.y < y + kPauseHalfHeight;
}

int GameLayer::getMusicCycle() { return musicCycle; }

void GameLayer::setMusicCycle(int position)
{
    // The position indexes the track table.
    if (position < 1 || position > static_cast<int>(std::size(kMusicCycle))) {
        engine::log("scene", "music cycle position %d is not 1-3; kept at %d", position, musicCycle);
        return;
    }
    musicCycle = position;
}

void GameLayer::onTouchesBegan(const std::vector<engine::Touch*>& touches)
{
    if (touches.empty() || GlobalObj::getInstance()->m_InJiaoCheng) return;
    // Only the first touch of the batch is looked at, and the pause box is tested before the dash,
    // so a touch on the button can't start one.
    const engine::Vec2& at = touches.front()->getLocation();
    if (isOnPauseButton(at)) {
        if (m_PauseButton) m_PauseButton->setVisible(false);
        if (m_PauseButtonPressed) m_PauseButtonPressed->setVisible(true);
        runAction(engine::Sequence::create(engine::DelayTime::create(kPressedLookSeconds),
                                           engine::CallFunc::create(this, &GameLayer::callBack)));
        engine::Director* director = engine::Director::getInstance();
        // While the game is already paused, another touch still changes the button's look but
        // doesn't open the pause screen or play the sound again.
        if (!director->isPaused()) {
            director->pause();
            GlobalObj::getInstance()->UI_ZhanTing();
            AudioManager::getInstance()->playEffectMusic("musice/dianjicanting.mp3");
        }
        return;
    }
    Actor* hero = GameObjManager::getInstance()->getActor();
    if (!hero) return;
    bool dashMode = false;
    for (int mode : kDashModes) dashMode = dashMode || hero->getMode() == mode;
    // Blink is among the allowed modes, so a touch while she is still in the dash's own mode is
    // accepted too. The script flag must be 1 as well.
    if (dashMode && LuaEx::getInt("renwu_t", "linboweibu") == 1) {
        AudioManager::getInstance()->playEffectMusic("musice/youmingmanbu.mp3");
        Touch();
    }
}

void GameLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches)
{
    // A finger lifted over the pause box leaves a running dash going; lifted anywhere else it ends
    // the dash.
    if (touches.empty() || isOnPauseButton(touches.front()->getLocation())) return;
    endDash();
}

void GameLayer::Touch() { m_ShunBu = true; }

void GameLayer::callBack()
{
    if (m_PauseButtonPressed) m_PauseButtonPressed->setVisible(false);
    if (m_PauseButton) m_PauseButton->setVisible(true);
}

void GameLayer::endDash()
{
    // All ghosts go at once here, faded or not, while doUpdate clears only those whose opacity has
    // reached 0.
    removeGhosts(false);
    m_ShunBu = false;
    m_ShunBuFrames = 0;
}

void GameLayer::removeGhosts(bool onlyFaded)
{
    Actor* hero = GameObjManager::getInstance()->getActor();
    if (!hero) return;
    engine::ObjectArray* ghosts = hero->getGhosts();
    // A removed ghost also leaves the list, or the list would keep every
    // ghost of the round alive.
    for (size_t i = ghosts->count(); i-- > 0;) {
        // Walking from the back keeps the indices still to be visited valid after a removal. The
        // list's own reference holds the ghost while it leaves the layer, so the list entry must
        // go last.
        auto* ghost = static_cast<engine::Node*>(ghosts->objectAt(i));
        if (onlyFaded && ghost->getOpacity() != 0) continue;
        if (ghost->getParent() == this) removeChild(ghost, true);
        ghosts->removeObjectAt(i);
    }
}

void GameLayer::doUpdate(float dt)
{
    // The order of the steps matters: the clock moves before anything reads the seconds, and the
    // dash drains the bar before the stamina rules judge it.
    checkFieldMissions();

    GameDataCount* count = GameDataCount::getInstance();
    count->setGameTime(count->getGameTime() + dt);
    const int seconds = static_cast<int>(count->getGameTime());

    // Second 99 lasts many frames, so the flag is cleared after the first change and set again at
    // second 100; the next change comes at 199. While the hero is dead nothing changes and the
    // flag stays set.
    if (seconds % 100 == kChangeSecond && m_SceneChangeArmed && !GlobalObj::getInstance()->m_ActorDead) {
        randomScene();
        m_SceneChangeArmed = false;
    }
    if (seconds % 100 == 0) m_SceneChangeArmed = true;

    dashStep(dt, seconds);
    staminaStep(dt, seconds);
    removeGhosts(true);
}

void GameLayer::checkFieldMissions()
{
    GlobalObj* global = GlobalObj::getInstance();
    int ids[MissionProgress::kSlots];
    // Progress of these missions follows what is on the field now: each frame unfinished ones are
    // reset, then credited once per living monster of the kind. Three alive give three credits,
    // and they don't pile up over frames.
    MissionProgress::activeMissions(ids);
    bool any = false;
    for (int k = 0; k < MissionProgress::kSlots; ++k) {
        if (!isFieldNanGuaGuaiMission(ids[k])) continue;
        any = true;
        MissionProgress::resetUnfinished(k, ids[k]);
    }
    // Skips the walk over the monsters when no active mission needs it.
    if (!any) return;
    for (engine::Ref* entry : *GameObjManager::getInstance()->getMonsters()) {
        auto* monster = static_cast<Monster*>(entry);
        if (!monster->isAlife() || monster->m_Kind != MonsterKind::NanGuaGuai) continue;
        for (int id : ids)
            if (isFieldNanGuaGuaiMission(id)) global->setRenWuJingDu(id);
    }
}

void GameLayer::dashStep(float dt, int)
{
    if (!m_ShunBu) return;
    GameDataCount* count = GameDataCount::getInstance();
    count->setShunBuTime(count->getShunBuTime() + dt);
    ++m_ShunBuFrames;
    // Touches are switched off by staminaStep, which runs after this method, so an exhausted dash
    // ends on the following frame. That holds after a refill too, since touches come back on only
    // later in that frame.
    if (!isTouchEnabled()) {
        endDash();
        return;
    }
    Actor* hero = GameObjManager::getInstance()->getActor();
    // The frame number was raised above, so the hero sees 1 on the first frame of a dash.
    if (hero) hero->dashStep(getWinkDistance(), getFrameCount(), m_ShunBuFrames);
    // The cost is per frame and doesn't scale with dt. Leaving regrowth aside, a full bar at cost
    // 2 falls below the exhaustion limit on frame 50, at cost 1 on frame 99.
    if (m_TiLiBar) m_TiLiBar->setPercentage(m_TiLiBar->getPercentage() - static_cast<float>(getProgressValue()));
    // Checked on every dash frame, so a mode set elsewhere during the dash is turned back to
    // Blink.
    if (hero && hero->getMode() != ActorMode::Blink) hero->setMode(ActorMode::Blink);
}

// Null when the manager's current layer is of another type or not set, so callers must check the
// result.
GameLayer* GameLayer::bound() { return dynamic_cast<GameLayer*>(GameObjManager::getInstance()->getCurLayer()); }

void GameLayer::showCoins(int coins)
{
    if (!m_JinBiLabel) return;
    // Sixteen characters are enough: a 32-bit unsigned number has at most ten decimal digits plus
    // the terminator.
    char text[16];
    m_JinBiLabel->setString(HxConvert::itoa(static_cast<unsigned>(coins), text, 10));
}

void GameLayer::showKills(int kills)
{
    if (!m_KillLabel) return;
    char text[16];
    m_KillLabel->setString(HxConvert::itoa(static_cast<unsigned>(kills), text, 10));
    // The first step goes to an absolute scale of 1 and the second multiplies by 0.8, so a
    // finished pop rests at 0.8 and later ones don't shrink the label further.
    m_KillLabel->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.f), engine::ScaleBy::create(0.1f, 0.8f)}));
}

void GameLayer::staminaStep(float dt, int seconds)
{
    if (!m_TiLiBar) return;
    if (m_TiLiBar->getPercentage() < kFullStamina) {
        // Growth is in percent per second, and it also runs during a dash: a speed of 5 over a
        // frame of 0.02 s adds 0.1.
        const int regen = LuaEx::getInt("Actor_LinShi_Data_t", "L_TiLiZhengZhangSpeed");
        m_TiLiBar->setPercentage(m_TiLiBar->getPercentage() + static_cast<float>(regen) * dt);
    }
    if (m_TiLiBar->getPercentage() >= kExhaustedStamina) {
        // Repeated on every frame with enough stamina, so touches switched off elsewhere come back
        // on at the next update.
        setTouchEnabled(true);
        return;
    }
    setTouchEnabled(false);
    m_ShunBuFrames = 0;
    if (seconds % 100 == kChangeSecond) return;
    const float refills = LuaEx::getFloat("renwu_t", "tilizhi");
    // One refill is spent and the rest handed on, so 3 becomes 2. The bar is full at once, but
    // touches stay off until the next update.
    if (refills > 0.f) {
        m_TiLiBar->setPercentage(kFullStamina);
        GlobalObj::getInstance()->setTiLiZhi(static_cast<int>(refills - 1.f));
        return;
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // The exhausted state lasts over many frames; looking for the dialog's tag keeps a second one
    // from opening on top of the first.
    if (running && !running->getChildByTag(ChildTag::StaminaDialog)) GlobalObj::getInstance()->UI_TiShangDian();
}

void GameLayer::dropBackground()
{
    // The picture leaves the texture cache too once nothing else shows it:
    // a long round would otherwise keep every background it ever showed.
    engine::RefPtr<engine::Texture2D> picture(m_Background->getTexture());
    removeChild(m_Background, true);
    m_Background = nullptr;
    if (picture && picture->getReferenceCount() == 2) engine::TextureCache::getInstance()->removeTexture(picture.get());
}

void GameLayer::randomScene()
{
    GameObjManager* world = GameObjManager::getInstance();
    // A background has been chosen before (its picture may be missing).
    if (m_BackgroundIndex >= 0) {
        for (engine::Ref* entry : *world->getMonsters())
            static_cast<Monster*>(entry)->setState(ObjectState::State_Dead);
        // Each monster is marked dead before the list lets go of it, as it can't be reached
        // through the list afterwards.
        world->getMonsters()->removeAllObjects();
        if (m_Background) dropBackground();
    }

    AudioManager::getInstance()->playBgMusicLoop(kMusicCycle[musicCycle - 1]);
    // Steps 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1. The music moves on even if the new
    // picture turns out to be missing.
    musicCycle = musicCycle % 3 + 1;

    int index;
    do {
        // Draws again until the index differs from the current one. On the first call any draw
        // passes, because -1 is never drawn.
        index = RandomDraw::modulo(kBackgroundCount);
    } while (index == m_BackgroundIndex);
    // Stored before the picture is loaded, so after a failed load the next call still clears the
    // monsters and avoids this index.
    m_BackgroundIndex = index;

    const Background& bg = kBackgrounds[index];
    m_Background = engine::Sprite::create(bg.picture);
    if (!m_Background) {
        engine::log("scene", "background %s is missing", bg.picture);
        return;
    }
    const engine::Size win = winSize();
    m_Background->setPosition(engine::Vec2(bg.startX * win.width, bg.startY * win.height));
    m_Background->runAction(engine::MoveTo::create(0.f, engine::Vec2(win.width / 2.f, win.height / 2.f)));
    m_Background->setScale(kBackgroundScale);
    addChild(m_Background, ZOrder::Background);
}
