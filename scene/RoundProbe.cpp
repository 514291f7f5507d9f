/*
 * Answers questions about the running round by asking the singletons afresh on each call; it
 * stores nothing, so two calls in different frames may disagree. Small helpers turn a list name, a
 * node or a log index into a typed pointer or null, and the public methods turn null into a fixed
 * fallback such as -1, 0 or an empty string. Scripts can therefore pass null nodes, or nodes of
 * another class, without checking first. The world, counter and flag getters pass values through
 * unchanged.
 */
#include "scene/RoundProbe.h"

#include <cstring>
#include <vector>

#include "app/GameDataCount.h"
#include "app/GlobalObj.h"
#include "attacks/DogSkill.h"
#include "attacks/Shot.h"
#include "enemies/Monster.h"
#include "engine/base/ObjectArray.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "player/Actor.h"
#include "scene/MyGame.h"
#include "toolkit/HxSpriteX.h"
#include "world/GameObjManager.h"
#include "world/Money.h"
#include "world/Prop.h"

namespace {

GameObjManager* world() { return GameObjManager::getInstance(); }
GameDataCount* counts() { return GameDataCount::getInstance(); }
GlobalObj* global() { return GlobalObj::getInstance(); }

// Names must match exactly, including case: "Monsters" gives null. The null test comes first
// because strcmp() must not be given a null pointer.
engine::ObjectArray* listNamed(const char* name)
{
    if (!name) return nullptr;
    if (!std::strcmp(name, "monsters")) return world()->getMonsters();
    if (!std::strcmp(name, "props")) return world()->getProps();
    if (!std::strcmp(name, "moneys")) return world()->getMoneys();
    if (!std::strcmp(name, "rabbits")) return world()->getRabbits();
    return nullptr;
}

// dynamic_cast turns both a null node and a node of another class into null, so callers need one
// test for the two cases.
GameObj* object(engine::Node* node) { return dynamic_cast<GameObj*>(node); }

// The log of an installed recording backend; none in production.
const std::vector<engine::AudioRequest>* audioLog()
{
    // The cast also yields null when no backend is installed or when it is of another kind.
    // Callers then see an empty log.
    auto* recorder = dynamic_cast<engine::RecordingAudioBackend*>(engine::AudioEngine::getInstance()->getInstalledBackend());
    return recorder ? &recorder->requests() : nullptr;
}

// With three requests logged, indices 0 to 2 are accepted; -1 and 3 give null. The pointer goes
// into the recorder's vector and may dangle once another request is appended, so use it at once
// and do not keep it.
const engine::AudioRequest* request(int index)
{
    const auto* log = audioLog();
    if (!log || index < 0 || static_cast<size_t>(index) >= log->size()) return nullptr;
    return &(*log)[static_cast<size_t>(index)];
}

}  // namespace

// -1 cannot be confused with a real state or mode, because both enums start at 0.
int RoundProbe::gameState() { return MyGame::getInstance() ? MyGame::getInstance()->getState() : -1; }
int RoundProbe::gameMode() { return MyGame::getInstance() ? MyGame::getInstance()->getMode() : -1; }

int RoundProbe::jiaoChengStep() { return global()->m_JiaoChengStep; }
bool RoundProbe::actorDead() { return global()->m_ActorDead; }
bool RoundProbe::inJiaoCheng() { return global()->m_InJiaoCheng; }
bool RoundProbe::shakeReady() { return global()->m_ShakeReady; }
bool RoundProbe::qianNiaoReady() { return global()->m_QianNiaoReady; }

float RoundProbe::gameTime() { return counts()->getGameTime(); }
int RoundProbe::killMonster() { return counts()->getKillMonsterN(); }
int RoundProbe::coins() { return counts()->getGetMoneyN(); }
int RoundProbe::bosses() { return counts()->getBossNumber(); }
int RoundProbe::killShiSheng() { return counts()->getKillShiShengN(); }
int RoundProbe::killNanGuaGuai() { return counts()->getKillNanGuaGuaiN(); }
int RoundProbe::killShiTouRen() { return counts()->getKillShiTouRenN(); }
int RoundProbe::killZuoGui() { return counts()->getKillZuoGuiN(); }
float RoundProbe::dashTime() { return counts()->getShunBuTime(); }
float RoundProbe::yueTuTime() { return counts()->getYueTuTime(); }

int RoundProbe::propLimit() { return world()->getDaoJuShu(); }

namespace {
// Each of the four accessors below fetches the whole box and keeps one number of it. If the box
// moves between calls, the four values may not belong together.
engine::Rect box()
{
    engine::Rect r;
    GameObjManager::getInstance()->getWorldBox(r);
    return r;
}
}  // namespace

float RoundProbe::worldBoxX() { return box().origin.x; }
float RoundProbe::worldBoxY() { return box().origin.y; }
float RoundProbe::worldBoxWidth() { return box().size.width; }
float RoundProbe::worldBoxHeight() { return box().size.height; }

// 0 means either an empty list or an unknown name; the result does not tell them apart.
int RoundProbe::listCount(const char* list)
{
    engine::ObjectArray* a = listNamed(list);
    return a ? static_cast<int>(a->count()) : 0;
}

engine::Node* RoundProbe::listAt(const char* list, int index)
{
    engine::ObjectArray* a = listNamed(list);
    if (!a || index < 0) return nullptr;
    // Only a negative index is refused here, before the cast to size_t would turn it into a huge
    // number; the upper bound is left to objectAt(). The static_cast checks nothing, so all four
    // lists must hold nodes.
    return static_cast<engine::Node*>(a->objectAt(static_cast<size_t>(index)));
}

engine::Node* RoundProbe::hero() { return world()->getActor(); }
engine::Node* RoundProbe::curLayer() { return world()->getCurLayer(); }

// Tests run from specific to general, and the first match wins. A class derived from Monster
// reports "Monster", and a game object matching none of the six named classes reports "GameObj".
// Putting the general test earlier would hide the names of those that derive from it.
std::string RoundProbe::className(engine::Node* node)
{
    if (dynamic_cast<Actor*>(node)) return "Actor";
    if (dynamic_cast<Monster*>(node)) return "Monster";
    if (dynamic_cast<Shot*>(node)) return "Shot";
    if (dynamic_cast<Money*>(node)) return "Money";
    if (dynamic_cast<Prop*>(node)) return "Prop";
    if (dynamic_cast<DogSkill*>(node)) return "DogSkill";
    if (object(node)) return "GameObj";
    return "";
}

int RoundProbe::state(engine::Node* node)
{
    // The cast is to SuperObj, not GameObj as in the motion getters below, so the two groups of
    // methods need not accept the same nodes.
    auto* o = dynamic_cast<SuperObj*>(node);
    return o ? o->getState() : -1;
}

// A result of 0 is ambiguous: the object may be standing still, or the node may not be a game
// object. className() tells which.
float RoundProbe::speed(engine::Node* node) { return object(node) ? object(node)->getSpeeed() : 0.f; }
float RoundProbe::moveAngle(engine::Node* node) { return object(node) ? object(node)->getMoveAngle() : 0.f; }
float RoundProbe::bodyRadius(engine::Node* node) { return object(node) ? object(node)->getBodyRadius() : 0.f; }

int RoundProbe::childCount(engine::Node* node) { return node ? static_cast<int>(node->getChildrenCount()) : 0; }

engine::Node* RoundProbe::childAt(engine::Node* node, int index)
{
    // Both ends are checked here because operator[] on the children does no check that can be
    // relied on. The child is returned without being retained.
    if (!node || index < 0 || static_cast<size_t>(index) >= node->getChildrenCount()) return nullptr;
    return node->getChildren()[static_cast<size_t>(index)];
}

std::string RoundProbe::pictureFile(engine::Node* node)
{
    engine::Texture2D* texture = nullptr;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) texture = sprite->getTexture();
    // Tried second, so for a node that passes both casts the HxSpriteX texture replaces the one
    // found above. A node without a texture gives an empty path.
    if (auto* spx = dynamic_cast<HxSpriteX*>(node)) texture = spx->getTexture();
    return texture ? texture->getSourcePath() : std::string();
}

float RoundProbe::percentage(engine::Node* node)
{
    auto* bar = dynamic_cast<engine::ProgressTimer*>(node);
    // 0 is a valid reading of an empty bar, hence the negative value for other nodes.
    return bar ? bar->getPercentage() : -1.f;
}

int RoundProbe::audioRequestCount()
{
    const auto* log = audioLog();
    return log ? static_cast<int>(log->size()) : 0;
}

std::string RoundProbe::audioRequestOp(int index)
{
    const engine::AudioRequest* r = request(index);
    // The text is copied into the returned string, so it stays valid when the log grows later.
    return r ? r->op : std::string();
}

std::string RoundProbe::audioRequestPath(int index)
{
    const engine::AudioRequest* r = request(index);
    return r ? r->path : std::string();
}

bool RoundProbe::audioRequestLoop(int index)
{
    const engine::AudioRequest* r = request(index);
    // False stands for a request that does not loop and for an index outside the log; compare with
    // audioRequestCount() to separate them.
    return r && r->loop;
}
