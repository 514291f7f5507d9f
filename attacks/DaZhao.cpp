// The world manager's side of the three special moves (DaZhao, "big
// moves", as the game names them): the sword show of DuGuJiuJian and the
// palm prints of RuLaiShenZhang. Every sword and print is a child of its
// move's shot, so it is placed relative to that shot and goes with it.
#include "world/GameObjManager.h"

#include "attacks/Shot.h"
#include "attacks/ShotPictures.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "toolkit/AudioManager.h"
#include "toolkit/HxSpriteX.h"
#include "world/RandomDraw.h"

namespace {

const char* const kSwordSpx = "affect_dugujiujian";
const char* const kSwordSound = "musice/dugujiujian.mp3";
const char* const kPalmSpx = "affect_rulaishenzhang";

const int kRingSwords = 20;
const int kLineSwords = 10;
const int kRingSequence = 0;
const int kReadySequence = 2;
const float kLineGrowSeconds = 0.3f;
const int kLineZOrder = 3;

// A sword's place on its host. Columns: x, y, rotation in degrees.
struct SwordPlace {
    float x;
    float y;
    float rotation;
};

// The ring, one row per m_SwordIndex: top row right to left, left column
// downwards, bottom row left to right, right column upwards.
const SwordPlace kRingSwordPlaces[kRingSwords] = {
    {300, 180, 0},    {180, 180, 0},    {60, 180, 0},     {-60, 180, 0},    {-180, 180, 0},
    {-300, 180, 0},   {-350, 120, 270}, {-350, 40, 270},  {-350, -40, 270}, {-350, -120, 270},
    {-300, -180, 180}, {-180, -180, 180}, {-60, -180, 180}, {60, -180, 180},  {180, -180, 180},
    {300, -180, 180}, {350, -120, 90},  {350, -40, 90},   {350, 40, 90},    {350, 120, 90},
};

// The twenty ready swords, in the order they are added.
const SwordPlace kReadySwordPlaces[] = {
    {300, 180, 0},     {180, 180, 0},     {60, 180, 0},     {-60, 180, 0},    {-180, 180, 0},
    {-300, 180, 0},    {300, -180, 180},  {180, -180, 180}, {60, -180, 180},  {-60, -180, 180},
    {-180, -180, 180}, {-300, -180, 180}, {350, 120, 90},   {350, 40, 90},    {350, -40, 90},
    {350, -120, 90},   {-350, 120, 270},  {-350, 40, 270},  {-350, -40, 270}, {-350, -120, 270},
};

// The line swords, one row per m_LineSwordIndex. Columns: place, the
// sequence they play and the scale they grow to from 0.
struct LineSword {
    SwordPlace place;
    int sequence;
    float scale;
};
const LineSword kLineSwordRows[kLineSwords] = {
    {{300, 215, 90}, 3, 0.87f},  {{180, 215, 90}, 3, 0.87f},  {{60, 215, 90}, 3, 0.87f},
    {{-60, 215, 90}, 3, 0.87f},  {{-180, 215, 90}, 3, 0.87f}, {{-300, 215, 90}, 3, 0.87f},
    {{-386, 120, 0}, 4, 0.95f},  {{-386, 40, 0}, 4, 0.95f},   {{-386, -40, 0}, 4, 0.95f},
    {{-386, -120, 0}, 4, 0.95f},
};

// The five palm prints that always land at the same places.
const float kFixedPrints[][2] = {{245, 160}, {610, 160}, {245, 320}, {610, 320}, {427, 240}};
// Their sequences: one of three by a fresh draw, from the golden or the
// fiery set by the move's first draw.
const int kGoldenPrintFirst = 2;
const int kFieryPrintFirst = 5;
const int kPrintChoices = 3;
// The three random prints: sequence 1 at (100 + r mod 654, 100 + r' mod 280).
const int kRandomPrints = 3;
const int kRandomPrintSequence = 1;
const int kRandomPrintLeft = 100;
const int kRandomPrintXSpread = 654;
const int kRandomPrintBottom = 100;
const int kRandomPrintYSpread = 280;

void place(HxSpriteX* sprite, const SwordPlace& at)
{
    sprite->setPosition(at.x, at.y);
    sprite->setRotation(at.rotation);
}

// The shot a call-back's data points at, or null with a log line.
Shot* shotOf(void* data, const char* what)
{
    if (!data) engine::log("attacks", "%s without its shot", what);
    return static_cast<Shot*>(data);
}

}  // namespace

void GameObjManager::duGuJiuJian_Open()
{
    for (int i = 0; i < kRingSwords; ++i) createDuGuJiuJian(nullptr, nullptr);
    createDuGuJiuJian_ZunBei(nullptr, nullptr);
}

void GameObjManager::createDuGuJiuJian(engine::Node*, void*)
{
    AudioManager::getInstance()->playEffectMusic(kSwordSound);
    const int index = m_SwordIndex++;
    if (index < 0 || index >= kRingSwords) return;
    if (!m_SwordHost) {
        engine::log("attacks", "a DuGuJiuJian sword without its shot");
        return;
    }
    HxSpriteX* sword = ShotPictures::spx(kSwordSpx, kRingSequence);
    if (!sword) return;
    sword->setIsFinalHold(true);
    m_SwordHost->addChild(sword, 0, index);
    place(sword, kRingSwordPlaces[index]);
}

void GameObjManager::createDuGuJiuJian_ZunBei(engine::Node*, void*)
{
    if (!m_SwordHost) {
        engine::log("attacks", "the DuGuJiuJian ready swords without their shot");
        return;
    }
    for (const SwordPlace& at : kReadySwordPlaces) {
        HxSpriteX* sword = ShotPictures::spx(kSwordSpx, kReadySequence);
        if (!sword) break;
        m_SwordHost->addChild(sword, 0);
        place(sword, at);
    }
    m_LineSwordIndex = 0;
    for (int i = 0; i < kLineSwords; ++i) createDuGuJiuJian_Xian(nullptr, m_SwordHost);
}

void GameObjManager::createDuGuJiuJian_Xian(engine::Node*, void* data)
{
    if (m_LineSwordIndex < 0 || m_LineSwordIndex >= kLineSwords) return;
    Shot* host = shotOf(data, "a DuGuJiuJian line sword");
    if (!host) return;
    const LineSword& line = kLineSwordRows[m_LineSwordIndex++];
    HxSpriteX* sword = ShotPictures::spx(kSwordSpx, line.sequence);
    if (!sword) return;
    sword->setScale(0.f);
    host->addChild(sword, kLineZOrder, m_SwordIndex);
    place(sword, line.place);
    sword->runAction(engine::ScaleTo::create(kLineGrowSeconds, line.scale));
}

void GameObjManager::ruLaiShenZhang(engine::Node*, void* data)
{
    Shot* palm = shotOf(data, "the RuLaiShenZhang prints");
    if (!palm) return;
    const int first = RandomDraw::modulo(2) == 0 ? kGoldenPrintFirst : kFieryPrintFirst;
    for (const auto& at : kFixedPrints) {
        const int sequence = first + RandomDraw::modulo(kPrintChoices);
        HxSpriteX* print = ShotPictures::spx(kPalmSpx, sequence);
        if (!print) continue;
        print->setPosition(at[0], at[1]);
        palm->addChild(print);
    }
}

void GameObjManager::ruLaiShenZhang_2(engine::Node*, void* data)
{
    Shot* palm = shotOf(data, "the RuLaiShenZhang prints");
    if (!palm) return;
    for (int i = 0; i < kRandomPrints; ++i) {
        // x is drawn before y.
        const float x = static_cast<float>(kRandomPrintLeft + RandomDraw::modulo(kRandomPrintXSpread));
        const float y = static_cast<float>(kRandomPrintBottom + RandomDraw::modulo(kRandomPrintYSpread));
        HxSpriteX* print = ShotPictures::spx(kPalmSpx, kRandomPrintSequence);
        if (!print) continue;
        print->setPosition(x, y);
        palm->addChild(print);
    }
}
