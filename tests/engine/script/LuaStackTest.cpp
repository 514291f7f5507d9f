/*
 * Runs Lua through the engine's script stack and checks results, log lines and what is left on the
 * Lua stack afterwards. The fixture gives each test a folder, and its helpers write the scripts
 * and zip archives that the stack then loads. Scripts may be plain or sealed with XXTEA; a sealed
 * one runs only after its key and sign were set on the stack. Two free helpers forge input that
 * lies about its size, a zip entry and a precompiled chunk. Two of the tests fed with it load it
 * in a child process whose address space is capped.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zip.h>

#include "engine/platform/FileUtils.h"
#include "engine/script/ScriptErrors.h"
#include "engine/script/Xxtea.h"
#include "support/LuaTestSupport.h"

using namespace engine;

namespace {

// encodeScript seals with this key and the sign below, and the stack has to be given the same pair
// before a sealed script will run.
const std::string kKey = "k3yW0rd";
const std::string kSign = "XT";

// Adds a folder and file helpers to the Lua fixture. The helpers return full paths, which the
// tests hand straight to the stack.
class LuaStackTest : public testsupport::LuaFixture {
protected:
    void SetUp() override
    {
        LuaFixture::SetUp();
        // The process id and the test's name keep apart both parallel processes and the tests
        // within one process.
        dir = testing::TempDir() + "lua_stack_" + std::to_string(getpid()) + "_" +
              testing::UnitTest::GetInstance()->current_test_info()->name();
        mkdir(dir.c_str(), 0755);
    }
    // The name may hold a folder, but the folder must exist already: a file stream does not create
    // it.
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes)
    {
        std::string path = dir + "/" + name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file, so it is complete when the path is returned. Binary mode keeps sealed bytes as
        // they are.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string write(const std::string& name, const std::string& text)
    {
        return write(name, std::vector<unsigned char>(text.begin(), text.end()));
    }
    // Stores the entries in the given order, each under its name as written, folders included. The
    // order matters to withFirstEntryDeclaring, which changes the entry stored first.
    std::string zipOf(const std::string& name, const std::vector<std::pair<std::string, std::vector<unsigned char>>>& entries)
    {
        std::string path = dir + "/" + name;
        zipFile zf = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        EXPECT_NE(zf, nullptr);
        for (const auto& e : entries) {
            zip_fileinfo info{};
            EXPECT_EQ(ZIP_OK, zipOpenNewFileInZip(zf, e.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                                  Z_DEFLATED, Z_DEFAULT_COMPRESSION));
            zipWriteInFileInZip(zf, e.second.data(), static_cast<unsigned>(e.second.size()));
            zipCloseFileInZip(zf);
        }
        // Closing writes the archive's central directory; before that the file cannot be read as a
        // zip.
        zipClose(zf, nullptr);
        return path;
    }
    static std::vector<unsigned char> bytes(const std::string& s) { return {s.begin(), s.end()}; }

    std::string dir;
};

TEST_F(LuaStackTest, ErrorInCalledGlobalIsLoggedWithTracebackAndCallerGoesOn)
{
    // The result of inner goes through a local because "return inner()" would be a tail call,
    // which drops the frame of fails from the traceback.
    run("function inner() local t = nil; return t.field end\n"
        "function fails() local v = inner(); return v end\n"
        "function after() return 7 end");
    // Forgets whatever the setup logged, so that the count below covers the failing call alone.
    logLines.clear();

    EXPECT_EQ(0, stack->executeGlobalFunction("fails"));
    ASSERT_EQ(1u, logLines.size());
    EXPECT_NE(std::string::npos, logLines[0].find("lua: "));
    EXPECT_NE(std::string::npos, logLines[0].find("attempt to index"));
    EXPECT_NE(std::string::npos, logLines[0].find("stack traceback"));
    EXPECT_NE(std::string::npos, logLines[0].find("in function 'inner'")) << logLines[0];
    // The error leaves neither its message nor the function on the stack.
    EXPECT_EQ(0, lua_gettop(L));

    EXPECT_EQ(7, stack->executeGlobalFunction("after"));
    // Still the one line from before: a successful call logs nothing.
    EXPECT_EQ(1u, logLines.size());
}

TEST_F(LuaStackTest, MissingOrNonFunctionGlobalLogsOnceAndReturnsZero)
{
    // The strict table is only prepared here. Its metatable is put on the globals further down,
    // once the plain cases are done.
    run("notAFunction = 12\n"
        "strict = setmetatable({}, {__index = function(_, k) error('undefined ' .. k) end})");
    // One name is nil and the other is a number; both are refused with a line that holds the name.
    for (const char* name : {"missing", "notAFunction"}) {
        logLines.clear();
        EXPECT_EQ(0, stack->executeGlobalFunction(name)) << name;
        ASSERT_EQ(1u, logLines.size()) << name;
        EXPECT_NE(std::string::npos, logLines[0].find(name));
        EXPECT_EQ(0, lua_gettop(L));
    }
    // A raising __index on the globals is caught, not fatal.
    run("setmetatable(_G, getmetatable(strict))");
    logLines.clear();
    // Here the lookup of the name raises, before there is any function to call. The lookup
    // therefore has to run protected as well, since an error outside a protected call ends the
    // process.
    EXPECT_EQ(0, stack->executeGlobalFunction("nowhere"));
    EXPECT_EQ(1u, logLines.size());
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(LuaStackTest, ResultsConvertToInt)
{
    // Numbers lose their fraction, so 5.9 gives 5. true gives 1, numeric text is converted, and
    // anything else, no result included, gives 0.
    struct Case {
        const char* body;
        int expected;
    } cases[] = {
        {"return 5", 5},     {"return 5.9", 5},   {"return -3", -3},     {"return true", 1},
        {"return false", 0}, {"return '12'", 12}, {"return 'text'", 0}, {"return {}", 0},
        {"return nil", 0},   {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, run(c.body)) << c.body;
        // The same body is run again as a global function, so that both ways of calling share one
        // conversion.
        run(std::string("function f() ") + c.body + " end");
        EXPECT_EQ(c.expected, stack->executeGlobalFunction("f")) << c.body;
    }
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(LuaStackTest, ExecuteFunctionTakesPushedArgumentsAndKeepsTheStackBelow)
{
    run("function combine(a, b, s, flag, missing) seen = {a, b, s, flag, missing == nil}; return a * 10 + b end");
    // Stands for a value that a caller left on the stack; the calls below must neither read nor
    // remove it.
    lua_pushstring(L, "sentinel");

    lua_getglobal(L, "combine");
    // The function was pushed first and its arguments follow from left to right; executeFunction
    // is then told how many there are.
    stack->pushInt(4);
    stack->pushFloat(2.5f);
    stack->pushString("abc");
    stack->pushBoolean(true);
    stack->pushNil();
    // 4 * 10 + 2.5 = 42.5, which is cut to 42.
    EXPECT_EQ(42, stack->executeFunction(5));
    ASSERT_EQ(1, lua_gettop(L));
    EXPECT_STREQ("sentinel", lua_tostring(L, 1));
    // Comparing with 2.5 is exact, because the value is the same as a float and as a double.
    run("check = seen[1] == 4 and seen[2] == 2.5 and seen[3] == 'abc' and seen[4] == true and seen[5] == true");
    // The comma expression pushes check and then yields -1, the index at which lua_toboolean reads
    // it. The value stays on the stack for the lua_pop that follows.
    EXPECT_EQ("true", std::string(lua_toboolean(L, (lua_getglobal(L, "check"), -1)) ? "true" : "false"));
    lua_pop(L, 1);

    // A failing call, and a non-function below the arguments, leave the same stack.
    run("function boom(x) error('boom ' .. x) end");
    lua_getglobal(L, "boom");
    stack->pushString("now");
    logLines.clear();
    // The call takes the function and its argument off the stack even when it fails, so that only
    // the sentinel is left.
    EXPECT_EQ(0, stack->executeFunction(1));
    EXPECT_EQ(1u, linesWith("boom now"));
    EXPECT_EQ(1, lua_gettop(L));
    stack->pushInt(1);
    stack->pushInt(2);
    // With one argument the slot below it holds the number 1 and no function. Both numbers are
    // removed all the same.
    EXPECT_EQ(0, stack->executeFunction(1));
    EXPECT_EQ(1, lua_gettop(L));

    // Unlike the calls above, clean empties the whole stack, the sentinel included.
    stack->clean();
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(LuaStackTest, HandlerReferencesCallAndRelease)
{
    run("calls = 0; function handler(n) calls = calls + n; return calls end");
    lua_getglobal(L, "handler");
    // Taking a reference leaves the function on the stack, hence the lua_pop after it.
    int ref = stack->refFunction(-1);
    lua_pop(L, 1);
    ASSERT_GT(ref, 0);
    stack->pushInt(3);
    // calls goes from 0 to 3 and then to 3 + 4 = 7, so both calls reach the same function and its
    // state lives on between them.
    EXPECT_EQ(3, stack->executeFunctionByHandler(ref, 1));
    stack->pushInt(4);
    EXPECT_EQ(7, stack->executeFunctionByHandler(ref, 1));

    stack->unrefFunction(ref);
    logLines.clear();
    stack->pushInt(1);
    // A released reference calls nothing, so calls stays at 7, yet the argument pushed for it is
    // still taken off the stack.
    EXPECT_EQ(0, stack->executeFunctionByHandler(ref, 1));
    EXPECT_EQ(1u, logLines.size());
    EXPECT_EQ(7, number("calls"));
    EXPECT_EQ(0, lua_gettop(L));
    lua_pushnumber(L, 1);
    // Only functions get a reference. Zero means refused, which is why a valid one was required to
    // be above zero.
    EXPECT_EQ(0, stack->refFunction(-1));
    lua_pop(L, 1);
}

TEST_F(LuaStackTest, XxteaRoundTripsAndRejectsDamage)
{
    const unsigned char key[] = "1234567890";
    // Lengths below, at and between multiples of four, since the cipher works on four-byte words
    // and has to restore the exact length.
    for (size_t length : {1u, 3u, 4u, 5u, 8u, 31u, 1000u}) {
        std::vector<unsigned char> plain(length);
        for (size_t i = 0; i < length; ++i) plain[i] = static_cast<unsigned char>(i * 7 + 1);
        // The key length of 10 leaves out the zero that ends the literal.
        std::vector<unsigned char> sealed = Xxtea::encrypt(plain.data(), plain.size(), key, 10);
        EXPECT_EQ(0u, sealed.size() % 4);
        // Only the first bytes are compared, as many as the plain text has; the min keeps the
        // range inside the sealed data should that be shorter.
        EXPECT_NE(plain, std::vector<unsigned char>(sealed.begin(), sealed.begin() + std::min(length, sealed.size())));
        EXPECT_EQ(plain, Xxtea::decrypt(sealed.data(), sealed.size(), key, 10)) << length;
        // Differs from the right key in one character only.
        const unsigned char wrong[] = "1234567891";
        EXPECT_NE(plain, Xxtea::decrypt(sealed.data(), sealed.size(), wrong, 10)) << length;
        // One byte less is no longer a whole number of words, and that is answered with an empty
        // result.
        EXPECT_TRUE(Xxtea::decrypt(sealed.data(), sealed.size() - 1, key, 10).empty());
    }
    EXPECT_TRUE(Xxtea::encrypt(nullptr, 0, key, 10).empty());
}

// A round trip would also pass with a cipher that agrees only with itself. Comparing with fixed
// bytes keeps scripts readable that were sealed by other tools of this form.
TEST_F(LuaStackTest, XxteaMatchesTheCommonByteArrayForm)
{
    // Reference output of the widely used byte-array XXTEA for this text
    // and key (base64 "QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6").
    const std::string text = "Hello World! \xe4\xbd\xa0\xe5\xa5\xbd\xef\xbc\x8c\xe4\xb8\xad\xe5\x9b\xbd\xef\xbc\x81";
    // The text has 31 bytes. Rounded up to 32 and with a four-byte length word added, that makes
    // the 36 bytes here.
    const std::vector<unsigned char> expected = {
        0x42, 0x77, 0x01, 0xd4, 0x2d, 0x2b, 0x1d, 0x0a, 0x19, 0xd5, 0xe4, 0x62, 0x3c, 0xce, 0x1d, 0xb1,
        0x9b, 0x51, 0x8b, 0xda, 0x4d, 0xae, 0x9e, 0xec, 0xaa, 0xf5, 0xfb, 0xe9, 0xc1, 0x57, 0xbe, 0xba,
        0xc8, 0x1d, 0x72, 0xfa};
    const unsigned char key[] = "1234567890";
    EXPECT_EQ(expected, Xxtea::encrypt(reinterpret_cast<const unsigned char*>(text.data()), text.size(), key, 10));
}

TEST_F(LuaStackTest, EncryptedScriptRunsAndPlainStillRunsWithAKeySet)
{
    std::string sealed = write("sealed.lua", LuaStack::encodeScript("sealedRan = 'yes'; return 3", kKey, kSign));
    std::string plain = write("plain.lua", "plainRan = 'yes'; return 4");
    // Without the key the signed file is not Lua.
    logLines.clear();
    // The load fails while compiling, so no part of the script runs and sealedRan stays unset.
    EXPECT_EQ(0, stack->executeScriptFile(sealed.c_str()));
    EXPECT_EQ(1u, logLines.size());
    EXPECT_EQ("<nil>", text("sealedRan"));

    // Key and sign are passed with explicit lengths here; the tests below use the shorter forms of
    // this call.
    stack->setXXTEAKeyAndSign(kKey.c_str(), static_cast<int>(kKey.size()), kSign.c_str(), static_cast<int>(kSign.size()));
    EXPECT_TRUE(stack->isXXTEAEnabled());
    logLines.clear();
    // The two scripts return different numbers, so a mix-up between them would be noticed.
    EXPECT_EQ(3, stack->executeScriptFile(sealed.c_str()));
    EXPECT_EQ(4, stack->executeScriptFile(plain.c_str()));
    EXPECT_TRUE(logLines.empty());
    EXPECT_EQ("yes", text("sealedRan"));
    EXPECT_EQ("yes", text("plainRan"));

    // The wrong key: one clear line, nothing runs.
    run("sealedRan = nil");
    stack->setXXTEAKeyAndSign("other", "XT");
    logLines.clear();
    // The sign still matches, so the file is taken as sealed and fails at decryption. sealedRan
    // was set to nil before, so the value of the earlier run cannot hide a mistake.
    EXPECT_EQ(0, stack->executeScriptFile(sealed.c_str()));
    ASSERT_EQ(1u, logLines.size());
    EXPECT_NE(std::string::npos, logLines[0].find("cannot decrypt"));
    EXPECT_EQ("<nil>", text("sealedRan"));
}

TEST_F(LuaStackTest, ScriptFileErrorsAreLoggedOnce)
{
    std::string syntax = write("syntax.lua", "this is not lua");
    std::string runtime = write("runtime.lua", "local function f() error('from file') end\nf()");
    struct Case {
        std::string path;
        const char* needle;
    } cases[] = {{dir + "/absent.lua", "absent.lua"}, {syntax, "syntax.lua"}, {runtime, "from file"}};
    // One case each for a file that cannot be opened, one that does not compile and one that fails
    // while running. Each must give exactly one line.
    for (const auto& c : cases) {
        logLines.clear();
        EXPECT_EQ(0, stack->executeScriptFile(c.path.c_str()));
        ASSERT_EQ(1u, logLines.size()) << c.path;
        EXPECT_NE(std::string::npos, logLines[0].find(c.needle)) << logLines[0];
    }
    // The log still holds the last case's line, so the runtime error has to stay last in the
    // table.
    EXPECT_NE(std::string::npos, logLines[0].find("runtime.lua:1"));
    EXPECT_EQ(0, lua_gettop(L));
}

// A host shows script errors (an error screen, a banner): each is reported
// with its traceback, named from the package's root rather than as "..."
// and the tail of a long absolute path.
TEST_F(LuaStackTest, ScriptErrorsAreReportedWithTheFileNamedFromThePackageRoot)
{
    auto* files = FileUtils::getInstance();
    const std::string root = files->getResourceRoot();
    // The script has to lie under the resource root for its name to be given from there.
    files->setResourceRoot(dir);
    std::string path = write("scripts_main.lua", "local function f() error('boom') end\nf()");
    ScriptErrors* errors = ScriptErrors::getInstance();
    std::vector<std::string> heard;
    errors->setListener([&](const std::string& e) { heard.push_back(e); });
    // The counter is not reset for this test, so only its growth is compared.
    const unsigned before = errors->count();
    stack->executeScriptFile(path.c_str());
    // The listener holds a reference to heard, a local of this test, and must be gone before the
    // test returns.
    errors->setListener(nullptr);
    // Put back before the first ASSERT, which could leave the test early.
    files->setResourceRoot(root);
    EXPECT_EQ(before + 1, errors->count());
    ASSERT_EQ(1u, heard.size());
    const ScriptErrorPlace place = parseScriptError(heard[0]);
    EXPECT_EQ("scripts_main.lua", place.file);
    EXPECT_EQ(1, place.line);
    EXPECT_EQ("boom", place.message);
    // The main chunk is the outermost Lua frame, so finding it shows that the traceback was not
    // cut after the function that failed.
    EXPECT_NE(std::string::npos, place.traceback.find("in main chunk")) << place.traceback;
}

TEST(ScriptErrorPlace, FileLineMessageAndTraceback)
{
    const struct {
        const char* text;
        const char* file;
        int line;
        const char* message;
        const char* traceback;
    } cases[] = {
        {"scripts/main.lua:5: boom\nstack traceback:\n\t[C]: in ?", "scripts/main.lua", 5, "boom", "\t[C]: in ?"},
        {"C:/pkg/a.lua:12: x: y", "C:/pkg/a.lua", 12, "x: y", ""},
        {"cannot open script file \"a.lua\"", "", 0, "cannot open script file \"a.lua\"", ""},
        {"a.lua:: no line", "", 0, "a.lua:: no line", ""},
    };
    for (const auto& c : cases) {
        const ScriptErrorPlace place = parseScriptError(c.text);
        EXPECT_EQ(c.file, place.file) << c.text;
        EXPECT_EQ(c.line, place.line) << c.text;
        EXPECT_EQ(c.message, place.message) << c.text;
        EXPECT_EQ(c.traceback, place.traceback) << c.text;
    }
}

TEST_F(LuaStackTest, RequireFindsModulesInSearchPathsPlainAndEncrypted)
{
    // The folder is made before write puts files into it.
    mkdir((dir + "/lib").c_str(), 0755);
    write("lib/plainmod.lua", "return {value = 11}");
    write("lib/sealedmod.lua", LuaStack::encodeScript("return {value = 22}", kKey, kSign));
    stack->setXXTEAKeyAndSign(kKey, kSign);
    stack->addSearchPath((dir + "/lib").c_str());
    // 11 from the plain module and 22 from the sealed one; the sum is right only if both were
    // found and run.
    EXPECT_EQ(33, run("return require('plainmod').value + require('sealedmod').value"));
    logLines.clear();
    // A failed require is an ordinary script error: one line that names the module, and 0 as the
    // result.
    EXPECT_EQ(0, stack->executeString("require('nosuchmodule')"));
    ASSERT_EQ(1u, logLines.size());
    EXPECT_NE(std::string::npos, logLines[0].find("nosuchmodule"));
}

TEST_F(LuaStackTest, ZipChunksPreloadUnderTheirModuleNames)
{
    stack->setXXTEAKeyAndSign(kKey, kSign);
    std::string zip = zipOf("framework.zip", {
                                                 {"framework/util.lua", bytes("return {answer = 42}")},
                                                 {"top.lua", bytes("loadedTop = (loadedTop or 0) + 1; return 'top'")},
                                                 {"framework/secret.lua", LuaStack::encodeScript("return 'hidden'", kKey, kSign)},
                                                 {"readme.txt", bytes("not a script")},
                                                 {"broken.lua", bytes("return (")},
                                             });
    logLines.clear();
    // Of the five entries three count: the text file is no script, and the broken one does not
    // compile. An entry that fails does not stop the ones after it.
    EXPECT_EQ(3, stack->loadChunksFromZip(zip.c_str()));
    EXPECT_EQ(1u, linesWith("broken.lua"));
    EXPECT_EQ(0, lua_gettop(L));
    // Preloaded, not run yet.
    EXPECT_EQ("<nil>", text("loadedTop"));
    // A slash in the entry's name becomes a dot in the module's name. top is required twice, yet
    // loadedTop ends at 1, because require keeps the result of the first run.
    run("a = require('framework.util').answer; b = require('top'); c = require('framework.secret'); require('top')\n"
        "hasReadme = tostring(package.preload['readme'] ~= nil)");
    EXPECT_EQ(42, number("a"));
    EXPECT_EQ("top", text("b"));
    EXPECT_EQ("hidden", text("c"));
    EXPECT_EQ(1, number("loadedTop"));
    EXPECT_EQ("false", text("hasReadme"));

    logLines.clear();
    EXPECT_EQ(0, stack->loadChunksFromZip((dir + "/missing.zip").c_str()));
    // An archive that cannot be opened gives one line and loads nothing, and so does a file that
    // is no archive.
    EXPECT_EQ(1u, logLines.size());
    std::string notZip = write("notzip.zip", "plain text");
    logLines.clear();
    EXPECT_EQ(0, stack->loadChunksFromZip(notZip.c_str()));
    EXPECT_EQ(1u, logLines.size());
}

TEST_F(LuaStackTest, ZipEntryWithANameLongerThanTheNameBufferIsSkipped)
{
    // The archive's name field can be longer than the reader's buffer.
    std::string longName = std::string(1100, 'x') + ".lua";
    std::string zip = zipOf("longname.zip", {
                                                {longName, bytes("return 1")},
                                                {"short.lua", bytes("return 2")},
                                            });
    logLines.clear();
    // The long entry comes first, so this also shows that the walk through the archive goes on
    // after skipping it.
    EXPECT_EQ(1, stack->loadChunksFromZip(zip.c_str()));
    EXPECT_EQ(1u, linesWith("name too long"));
    EXPECT_EQ(2, run("return require('short')"));
    EXPECT_EQ(0, lua_gettop(L));
}

// An archive whose first entry declares `size` uncompressed bytes, in its
// local header (at the start) and in its central directory record.
std::vector<unsigned char> withFirstEntryDeclaring(const std::string& zipPath, uint32_t size)
{
    std::ifstream in(zipPath, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as the
    // declaration of a function.
    std::vector<unsigned char> zip((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Writes the size lowest byte first, the order in which zip files store numbers.
    auto put = [&zip, size](size_t at) {
        for (size_t i = 0; i < 4; ++i) zip[at + i] = static_cast<unsigned char>(size >> (8 * i));
    };
    // The uncompressed size lies 22 bytes into a local header, and the first header starts the
    // file.
    put(22);
    const unsigned char central[] = {'P', 'K', 1, 2};
    // Central records follow the order in which the entries were added, so the first match belongs
    // to the first entry. The size lies 24 bytes into it.
    auto record = std::search(zip.begin(), zip.end(), std::begin(central), std::end(central));
    if (record != zip.end()) put(static_cast<size_t>(record - zip.begin()) + 24);
    return zip;
}

TEST_F(LuaStackTest, AZipEntryIsReadAsItIsNotAsItDeclares)
{
    // big.lua comes first and gets the false size; fine.lua keeps its true one and must load each
    // time.
    std::string zip = zipOf("sizes.zip", {{"big.lua", bytes("return 'big'")}, {"fine.lua", bytes("return 'fine'")}});
    // The script in big.lua is 12 bytes long. The two huge sizes are refused for what they
    // declare, while 4 and 40 are found out when the entry is read.
    struct Case {
        uint32_t declared;
        const char* logLine;
    } cases[] = {
        {0xFFFFFFFFu, "declares 4294967295 bytes"},
        {20u << 20, "declares 20971520 bytes"},  // beyond any script
        {4, "cannot read \"big.lua\""},         // less than it holds
        {40, "cannot read \"big.lua\""},        // more than it holds
    };
    for (const Case& c : cases) {
        std::string path = write("lying_" + std::to_string(c.declared) + ".zip", withFirstEntryDeclaring(zip, c.declared));
        // Clears what the previous archive left behind; otherwise an old fine module could hide a
        // failure to load the new one.
        run("package.preload['big'] = nil; package.preload['fine'] = nil");
        logLines.clear();
        // The lie costs that entry only.
        EXPECT_EQ(1, stack->loadChunksFromZip(path.c_str())) << c.declared;
        EXPECT_EQ(1u, linesWith(c.logLine)) << c.declared;
        EXPECT_EQ(0, lua_gettop(L));
        run("hasBig = tostring(package.preload['big'] ~= nil); hasFine = tostring(package.preload['fine'] ~= nil)");
        EXPECT_EQ("false", text("hasBig"));
        EXPECT_EQ("true", text("hasFine"));
    }

    // A file of no bytes gets a message of its own.
    std::string empty = write("empty.zip", std::vector<unsigned char>());
    logLines.clear();
    EXPECT_EQ(0, stack->loadChunksFromZip(empty.c_str()));
    EXPECT_EQ(1u, linesWith("is empty"));
}

// Loads the forged archive in a child that may grow by 512 MiB at most. The child has to return
// from the load and exit with 0.
TEST_F(LuaStackTest, AZipEntryDeclaringGigabytesDoesNotAllocateThem)
{
    // The archive is built and changed before the child starts, so the limit bears on the load
    // alone.
    std::string zip = zipOf("liar.zip", {{"big.lua", bytes("return 1")}});
    std::string path = write("liar_huge.zip", withFirstEntryDeclaring(zip, 0xFFFFFFFFu));
    // In a child with little address space to spare a 4 GiB buffer fails.
    EXPECT_EXIT(
        {
            std::ifstream statm("/proc/self/statm");
            unsigned long pages = 0;
            statm >> pages;
            rlimit limit{};
            limit.rlim_cur = limit.rlim_max = pages * static_cast<unsigned long>(sysconf(_SC_PAGESIZE)) + (512ul << 20);
            setrlimit(RLIMIT_AS, &limit);
            stack->loadChunksFromZip(path.c_str());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

// A Lua 5.1 binary chunk (64-bit little-endian layout) whose main function
// declares `constants` constants and then ends.
std::vector<unsigned char> chunkDeclaringConstants(uint32_t constants)
{
    // Lua compares these bytes with its own header and refuses the chunk on a mismatch, before it
    // reaches any count. They have to fit the build that loads it.
    std::vector<unsigned char> b = {0x1b, 'L', 'u', 'a', 0x51, 0, 1, 4, 8, 4, 8, 0};
    // Appends a count as four bytes, lowest first, to fit the little-endian layout.
    auto int32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    // Eight bytes, since the length of a string is a size_t in this layout, while the counts below
    // take four.
    for (int i = 0; i < 8; ++i) b.push_back(0);  // no source name
    int32(0);                                    // line defined
    int32(0);                                    // last line defined
    b.insert(b.end(), {0, 0, 2, 2});             // upvalues, parameters, vararg, stack size
    int32(0);                                    // no code
    // The bytes end here, so the loader has only the count to go by when it makes room for the
    // constants.
    int32(constants);
    return b;
}

TEST_F(LuaStackTest, ScriptsThatOutgrowTheMemoryBudgetFailCleanlyAndTheVmGoesOn)
{
    // Checked first because the log text expected below names 64 MiB.
    EXPECT_EQ(stack->getMemoryLimit(), 64u << 20);
    // One string that is 1 MiB over the whole budget, so it fails in a single request.
    const std::string tooBig = "return #string.rep('x', " + std::to_string(stack->getMemoryLimit() + (1u << 20)) + ")";
    // The first script asks for too much at once, the second grows a table until the budget is
    // spent. Both have to end in the same message.
    const char* scripts[] = {
        tooBig.c_str(),
        "local t = {} for i = 1, 1e9 do t[i] = i end return 1",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        logLines.clear();
        EXPECT_EQ(stack->executeString(script), 0);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("not enough memory"), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find("memory budget of 64 MiB is spent"), std::string::npos) << logLines[0];
        EXPECT_EQ(lua_gettop(L), 0);
        // What the failed script had taken must be given back, or the next script would start with
        // its budget nearly spent.
        EXPECT_LT(stack->getMemoryInUse(), stack->getMemoryLimit() / 2);
        EXPECT_EQ(run("return #string.rep('y', 1000)"), 1000);
    }
}

TEST_F(LuaStackTest, APrecompiledChunkDeclaringHugeTablesFailsAtOnce)
{
    // 600 million constants would be 9.6 GB; the child's address space
    // keeps a broken budget from taking the machine with it.
    const std::string path = write("title.lua", chunkDeclaringConstants(600000000u));
    // The same chunk is loaded once as a file and once from an archive, since the budget has to
    // hold on both ways in.
    const std::string zip = zipOf("framework_precompiled.zip", {{"ui/title.lua", chunkDeclaringConstants(600000000u)}});
    // Checks made in the child do not reach the parent, so the outcome travels in the exit code.
    // It is 0 only if the file failed, the zip entry was skipped, there were two log lines that
    // both name the memory budget, and a plain script still ran. The limit adds 256 MiB to the
    // budget, so the budget is reached first.
    EXPECT_EXIT(
        {
            std::ifstream statm("/proc/self/statm");
            unsigned long pages = 0;
            statm >> pages;
            rlimit limit{};
            limit.rlim_cur = limit.rlim_max = pages * static_cast<unsigned long>(sysconf(_SC_PAGESIZE)) +
                                              stack->getMemoryLimit() + (256ul << 20);
            setrlimit(RLIMIT_AS, &limit);
            logLines.clear();
            const bool fileFailed = stack->executeScriptFile(path.c_str()) == 0;
            const bool zipSkipped = stack->loadChunksFromZip(zip.c_str()) == 0;
            bool told = logLines.size() == 2;
            for (const std::string& line : logLines)
                told = told && line.find("not enough memory") != std::string::npos &&
                       line.find("budget") != std::string::npos;
            const bool goesOn = stack->executeString("return 7") == 7;
            std::exit(fileFailed && zipSkipped && told && goesOn ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(LuaStackTest, DebuggerConnectionLogsOneLineWithoutTheKey)
{
    stack->connectDebugger(1, "", 0, "s3cret-key", "/project/scripts");
    ASSERT_EQ(1u, logLines.size());
    EXPECT_NE(std::string::npos, logLines[0].find("no debugger"));
    // The key is handed over in the call above and must not turn up in a log that others may read.
    EXPECT_EQ(std::string::npos, logLines[0].find("s3cret-key"));
    // The request leaves the stack able to run scripts as before.
    EXPECT_EQ(5, run("return 5"));
}

}  // namespace
