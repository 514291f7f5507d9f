// nil for every text argument of every bound function, found by reading the
// binding declarations (the .pkg files), and the guard that keeps any C++
// exception of a binding from unwinding through Lua.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
}

#include "engine/platform/AudioEngine.h"
#include "engine/render/Image.h"
#include "engine/script/LuaBindingSupport.h"
#include "support/LuaTestSupport.h"

namespace {

struct BoundFunction {
    std::string luaName;
    bool isStatic = false;
    std::vector<std::string> paramTypes;
    // Looks for a part of the type, so "constchar*" and "conststd::string&" both count. The types
    // are stored without spaces, which lets "char *" match as well.
    bool takesText() const
    {
        for (const auto& t : paramTypes)
            if (t.find("char*") != std::string::npos || t.find("string") != std::string::npos) return true;
        return false;
    }
};

struct BoundClass {
    bool isValue = false;  // a struct bound by value (Rect, Size, ...)
    std::vector<BoundFunction> functions;
};

std::string trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r\n");
    size_t e = s.find_last_not_of(" \t\r\n");
    // For a blank string b is npos, and substr would throw on it, so that case returns early with
    // an empty string.
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// The classes of the engine's binding declarations with their functions
// (constructors and variables left out).
std::map<std::string, BoundClass> readDeclarations()
{
    std::map<std::string, BoundClass> classes;
    const std::string dir = std::string(TEST_SOURCE_DIR) + "/engine/script/lua/";
    DIR* d = opendir(dir.c_str());
    // An unreadable directory gives an empty map. The test that walks the declarations then fails
    // on its minimum number of calls and does not pass with nothing tested.
    if (!d) return classes;
    std::vector<std::string> files;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        // The length check keeps size() - 4 from wrapping around on short names.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".pkg") == 0) files.push_back(dir + name);
    }
    closedir(d);

    // Group 1 is the keyword and group 2 the name. The name must end the line or be followed by a
    // colon, so a forward declaration ending in a semicolon does not match.
    const std::regex classLine(R"(^\s*(class|struct)\s+(\w+)\s*(:.*)?$)");
    // Group 1 is "static", 2 the return type, 3 the C++ name, 5 the name after an @, and 6 the
    // parameters. "static Sprite* create(const char* name);" gives "Sprite*", "create" and "const
    // char* name".
    const std::regex function(R"(^(static\s+)?(.+?)\s*\b(\w+)(\s*@\s*(\w+))?\s*\((.*)\)\s*(const)?\s*;$)");
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string line, current;
        while (std::getline(in, line)) {
            // Without a "//", find returns npos and substr keeps the whole line.
            line = trim(line.substr(0, line.find("//")));
            if (line.empty() || line[0] == '$' || line[0] == '#') continue;
            std::smatch m;
            if (std::regex_match(line, m, classLine)) {
                current = m[2];
                classes[current].isValue = m[1] == "struct";
                continue;
            }
            // Clearing the name makes the next check skip functions declared outside a class.
            if (line == "};") current.clear();
            if (current.empty() || !std::regex_match(line, m, function)) continue;
            if (m[3] == current || trim(m[2]).empty()) continue;  // a constructor
            BoundFunction f;
            f.isStatic = m[1].matched;
            // The name after @ is the one scripts call, so it wins over the C++ name when both are
            // given.
            f.luaName = m[5].matched ? m[5].str() : m[3].str();
            std::stringstream params(m[6].str());
            std::string param;
            while (std::getline(params, param, ',')) {
                // The default value is cut off first, so "int size = 12" becomes "int size".
                param = trim(param.substr(0, param.find('=')));
                if (param.empty() || param == "void") continue;
                // The type is everything up to the last space, * or &. "const char* text" is cut
                // to "const char*" and then stored as "constchar*".
                size_t nameStart = param.find_last_of(" *&");
                std::string type = trim(param.substr(0, nameStart + 1));
                type.erase(std::remove(type.begin(), type.end(), ' '), type.end());
                f.paramTypes.push_back(type);
            }
            // Functions are kept in a list, so overloads of one name each get an entry and are
            // each called.
            classes[current].functions.push_back(f);
        }
    }
    return classes;
}

class LuaBindingsNilTest : public testsupport::LuaFixture {
protected:
    std::map<std::string, BoundClass> classes = readDeclarations();

    // A Lua expression for an instance of class `name`: its own factory
    // or singleton without arguments, else one made for this test.
    std::string instanceOf(const std::string& name, const std::map<std::string, std::string>& made)
    {
        auto it = made.find(name);
        if (it != made.end()) return it->second;
        // Callers pass only names that are already in the map, so the [] adds no entry while the
        // test is walking it.
        const BoundClass& c = classes[name];
        if (c.isValue) return "engine." + name + "()";
        // The first static function without parameters serves as the source of an instance.
        for (const auto& f : c.functions)
            if (f.isStatic && f.paramTypes.empty()) return "engine." + name + ":" + f.luaName + "()";
        // As a call target, nil makes the generated code raise "no instance", which the test
        // counts as a failure. A class that cannot be built is therefore noticed and not skipped.
        return "nil";
    }

    std::string argument(std::string type, const std::map<std::string, std::string>& made)
    {
        // Text is checked before anything is stripped, because the * that marks "char*" is removed
        // further down.
        if (type.find("char*") != std::string::npos || type.find("string") != std::string::npos) return "nil";
        if (type == "bool") return "true";
        if (type == "LUA_FUNCTION") return "function() end";
        // Reduces a type to its bare name: "constSize&" becomes "Size", which can be looked up as
        // a class, and "unsignedint" becomes "int", which ends up as 1.
        for (const char* drop : {"const", "&", "*", "unsigned"})
            for (size_t at; (at = type.find(drop)) != std::string::npos;) type.erase(at, std::strlen(drop));
        if (classes.count(type)) return instanceOf(type, made);
        return "1";  // int, float, double, char
    }
};

TEST_F(LuaBindingsNilTest, NilForEveryTextArgumentIsHandledByTheBindingItself)
{
    engine::AudioEngine::getInstance()->setForceSilent(true);
    // Classes whose only factories need real files or values.
    std::string png = testing::TempDir() + "nil_strings_" + std::to_string(getpid()) + ".png";
    std::vector<unsigned char> rgba(16 * 16 * 4, 255);
    ASSERT_TRUE(engine::Image::savePixelsToPNG(png, rgba.data(), 16, 16));
    std::string fnt = testing::TempDir() + "nil_strings_" + std::to_string(getpid()) + ".fnt";
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // label reads it. The page is named without its directory, and character 49 is the "1" used as
    // the label's text.
    std::ofstream(fnt) << "common lineHeight=16 base=13 scaleW=16 scaleH=16 pages=1\npage id=0 file=\""
                       << png.substr(testing::TempDir().size()) << "\"\nchars count=1\n"
                       << "char id=49 x=0 y=0 width=8 height=12 xoffset=0 yoffset=0 xadvance=10 page=0\n";
    const std::map<std::string, std::string> made = {
        {"LabelBMFont", "engine.LabelBMFont:create('1', '" + fnt + "')"},
        {"LabelTTF", "engine.LabelTTF:create('x', 'Arial', 12)"},
    };

    int calls = 0;
    for (const auto& [className, c] : classes) {
        for (const BoundFunction& f : c.functions) {
            if (!f.takesText()) continue;
            std::string args;
            // Only text arguments become nil. A function taking a string and an int is called with
            // "nil, 1", so a refusal is about the text and not about a missing argument.
            for (const auto& type : f.paramTypes) args += (args.empty() ? "" : ", ") + argument(type, made);
            // Static functions are called on the class table, others on an instance. Both use the
            // colon form below, which passes the target as the first argument.
            std::string target = f.isStatic ? "engine." + className : instanceOf(className, made);
            std::string code = "local target = " + target + "\n"
                               "if not target then error('no instance of " + className + "') end\n"
                               "target:" + f.luaName + "(" + args + ")";
            ++calls;
            SCOPED_TRACE(code);
            // A Lua error is fine (the binding refused); a C++ exception that
            // reached the guard means the binding let nil through as NULL.
            lua_settop(L, 0);
            ASSERT_EQ(luaL_loadstring(L, code.c_str()), 0);
            int status = lua_pcall(L, 0, 0, 0);
            std::string error = status == 0 ? "" : lua_tostring(L, -1);
            // "native error" is the prefix the guard puts on a C++ exception it has caught, as the
            // test of the guard below shows.
            EXPECT_EQ(error.find("native error"), std::string::npos) << error;
            EXPECT_EQ(error.find("no instance"), std::string::npos) << error;
            lua_settop(L, 0);
        }
    }
    // The declarations were read: the functions of the reported crashes.
    EXPECT_GE(calls, 15);
    // A known function is looked up by name as well, because a count alone would not show that the
    // parser reads a class and its parameters correctly.
    bool spriteCreate = false;
    for (const auto& f : classes["Sprite"].functions) spriteCreate |= f.luaName == "create" && f.takesText();
    EXPECT_TRUE(spriteCreate);
    // And the game goes on.
    run("engine.SettingsStore:getInstance():setStringForKey('k', 'v')");
    // Reading the value back shows that the Lua state still works after all the refused calls.
    run("assert(engine.SettingsStore:getInstance():getStringForKey('k') == 'v')");
}

// Derives from std::exception, so the guard can pass its what() text on to the script.
int throwsLogicError(lua_State*) { throw std::logic_error("basic_string: construction from null"); }
// An int carries no message and is not a std::exception, so it reaches the guard's "unknown
// exception" case.
int throwsSomethingElse(lua_State*) { throw 42; }
int returnsTwo(lua_State* L)
{
    lua_pushinteger(L, 2);
    return 1;
}
// A genuine Lua error also passes through the guarded function, and its message must still reach
// the script.
int raisesLuaError(lua_State* L) { return luaL_error(L, "plain script error"); }

TEST_F(LuaBindingsNilTest, TheGuardTurnsEveryCppExceptionIntoAScriptError)
{
    // A module like tolua's: functions, a class table inside, accessors.
    run("guarded = { inner = { ['.get'] = {} } }");
    lua_getglobal(L, "guarded");
    lua_pushcfunction(L, throwsLogicError);
    lua_setfield(L, -2, "logic");
    lua_pushcfunction(L, returnsTwo);
    lua_setfield(L, -2, "two");
    // Each lua_getfield puts a deeper table on top of the stack. After the next push, index -2 is
    // that table, and lua_setfield pops the function again.
    lua_getfield(L, -1, "inner");
    lua_pushcfunction(L, throwsSomethingElse);
    lua_setfield(L, -2, "other");
    lua_pushcfunction(L, raisesLuaError);
    lua_setfield(L, -2, "lua");
    lua_getfield(L, -1, ".get");
    lua_pushcfunction(L, throwsLogicError);
    lua_setfield(L, -2, "field");
    lua_settop(L, 0);
    engine::luaGuardNativeFunctions(L, "guarded");
    engine::luaGuardNativeFunctions(L, "guarded");  // twice changes nothing

    // The expected text only has to occur somewhere in the error, since Lua may put a position in
    // front of it.
    struct Case {
        const char* call;
        const char* error;  // "" for none
    } cases[] = {
        {"guarded.logic()", "native error: basic_string: construction from null"},
        {"guarded.inner.other()", "native error: unknown exception"},
        {"guarded.inner['.get'].field()", "native error: basic_string"},
        {"guarded.inner.lua()", "plain script error"},
        {"assert(guarded.two() == 2)", ""},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(luaL_loadstring(L, c.call), 0);
        int status = lua_pcall(L, 0, 0, 0);
        std::string error = status == 0 ? "" : lua_tostring(L, -1);
        lua_settop(L, 0);
        if (*c.error)
            EXPECT_NE(error.find(c.error), std::string::npos) << c.call << " -> " << error;
        else
            EXPECT_EQ(error, "") << c.call;
    }
    EXPECT_EQ(lua_gettop(L), 0);
}

}  // namespace
