// EngineFixture with a running scene and one node in it, the usual target
// of action and scheduling tests.
#pragma once

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace testsupport {

class SceneFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        node = engine::Node::create();
        scene->addChild(node);
    }
    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

}  // namespace testsupport
