/*
 * Checks that pausing the director stops the stepping but not the drawing, with a node that counts
 * its own draw calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessGL.h"

using namespace engine;

namespace {

class DirectorDrawTest : public testsupport::HeadlessGLFixture {};

TEST_F(DirectorDrawTest, APausedDirectorStillDraws)
{
    struct Counting : Node {
        int draws = 0;
        void draw() override { ++draws; }
    };
    auto* node = new Counting();
    node->init();
    Scene* scene = Scene::create();
    scene->addChild(node);
    // The scene keeps the node from here on, so its counter stays readable.
    node->release();
    Director* d = Director::getInstance();
    d->runWithScene(scene);
    frames(1);
    EXPECT_EQ(node->draws, 1);
    d->pause();
    frames(2);
    EXPECT_EQ(node->draws, 3);
    // A hidden node is skipped, paused or not.
    node->setVisible(false);
    frames(1);
    EXPECT_EQ(node->draws, 3);
    d->resume();
}

}  // namespace
