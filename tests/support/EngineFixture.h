// A fresh director per test, no GL context, a 854x480 design view.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs n frames of dt through the director's main loop.
    void frames(int n, float dt = 1.f / 60.f);
    // Lines logged during the test, as "tag: line".
    std::vector<std::string> logLines;
};

}  // namespace testsupport
