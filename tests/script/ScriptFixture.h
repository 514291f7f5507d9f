// A fresh engine and Lua state per test, with "Link" registered, silent
// audio and every game singleton back at its start values.
#pragma once

#include <string>

#include "support/EngineFixture.h"

struct lua_State;

namespace testsupport {

class ScriptFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a chunk on the game's state; "" or the error message.
    std::string run(const std::string& code);
    // Runs a chunk that must succeed.
    void exec(const std::string& code);
    // A global read back from Lua (after tostring for text).
    double number(const char* expression);
    std::string text(const char* expression);
    // Log lines containing `part`.
    int logged(const std::string& part) const;
    // The stack height of the game's state.
    int stackTop() const;

    lua_State* L = nullptr;
};

std::string fixturePackage(const char* name);

}  // namespace testsupport
