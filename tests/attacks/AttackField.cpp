/*
 * Builds the play field that the attack tests run on and lets them look at the result. The scene
 * is running before its layer is bound to the world manager, and the recorded sounds are cleared
 * last, so counts start at zero. Shots are found by walking that layer's children, sounds by
 * scanning the recorded audio requests.
 */
#include "support/RecordedAudio.h"
#include "attacks/AttackField.h"

#include "attacks/Shot.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "toolkit/ResourcesManager.h"
#include "world/GameObjManager.h"

namespace testsupport {

void AttackField::SetUp()
{
    RoundFixture::SetUp();
    static const char* const kAffects[] = {"affect_dugujiujian", "affect_rulaishenzhang", "affect_baodongjiaya",
                                           "affect_BBgun",       "affect_hedanjiqiang",   "affect_diyutanke",
                                           "affect_gelinjiqiang"};
    ResourcesManager::getInstance()->loadSpx("affect", kAffects, static_cast<int>(std::size(kAffects)));
    ResourcesManager::getInstance()->loadSpx("member", "memberG");
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    layer = engine::Node::create();
    scene->addChild(layer);
    world()->blindLayer(layer);
    clearSounds();
}

std::vector<Shot*> AttackField::shots() const
{
    std::vector<Shot*> out;
    // Only direct children count; other nodes fail the cast and are passed over.
    for (engine::Node* child : layer->getChildren())
        if (auto* shot = dynamic_cast<Shot*>(child)) out.push_back(shot);
    return out;
}

int AttackField::sounds(const std::string& name)
{
    int n = 0;
    for (const engine::AudioRequest& r : testsupport::recordedAudio().requests())
        if (r.op == "playEffect" && r.path.size() >= name.size() &&
            r.path.compare(r.path.size() - name.size(), name.size(), name) == 0)
            ++n;
    return n;
}

void AttackField::clearSounds() { testsupport::recordedAudio().clearRequests(); }

}  // namespace testsupport
