/*
 * Exercises the settings store, file lookup, notification centre and audio engine, with a new
 * temporary directory for each test. These services are singletons, so what one test sets would
 * reach the next; the tear-down closes the store and resets root and search paths before it
 * deletes the directory. The log lines gathered by the base fixture show which reads and commits
 * were refused.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/base/StringObject.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/SettingsStore.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class PlatformServicesTest : public testsupport::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/platformXXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override
    {
        // Closed before the directory goes, since the database file lies inside it.
        SettingsStore::instance().close();
        FileUtils::instance().setResourceRoot("");
        FileUtils::instance().setSearchPaths({});
        std::system(("rm -rf " + dir).c_str());
        EngineFixture::TearDown();
    }
    // Has no trailing slash; paths are built by adding "/" and a name.
    std::string dir;
};

TEST_F(PlatformServicesTest, SettingsRoundTripAndSurviveReopen)
{
    std::string path = dir + "/s.sqlite";
    auto& store = SettingsStore::instance();
    ASSERT_TRUE(store.open(path));
    store.setIntegerForKey("days", 7);
    store.setBoolForKey("sound", true);
    store.setFloatForKey("volume", 0.25f);
    // Quotes and SQL text must come back unchanged, which holds only if the value is stored as
    // data and not run as part of a statement.
    store.setStringForKey("name", "it's \"quoted\"; DROP TABLE settings;");
    EXPECT_EQ(store.getIntegerForKey("days"), 7);
    EXPECT_EQ(store.getIntegerForKey("missing", -3), -3);
    store.flush();
    store.close();

    // Opening again after the close makes the values come from the file and not from memory.
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getIntegerForKey("days"), 7);
    EXPECT_TRUE(store.getBoolForKey("sound"));
    EXPECT_FLOAT_EQ(store.getFloatForKey("volume"), 0.25f);
    EXPECT_EQ(store.getStringForKey("name"), "it's \"quoted\"; DROP TABLE settings;");
    store.removeKey("days");
    EXPECT_FALSE(store.hasKey("days"));
}

TEST_F(PlatformServicesTest, FlushedValuesSurviveAKilledProcess)
{
    std::string path = dir + "/killed.sqlite";
    // An SQLite connection must not be carried across a fork, so none may be open at this point.
    SettingsStore::instance().close();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto& store = SettingsStore::instance();
        store.open(path);
        store.setIntegerForKey("flushed", 42);
        store.flush();
        // Set but not flushed: it is still pending when the process dies and must not turn up in
        // the file.
        store.setIntegerForKey("unflushed", 1);
        // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to write the
        // pending value.
        kill(getpid(), SIGKILL);
        // Reached only if the signal failed; the child then ends without running the parent's test
        // code, and the WIFSIGNALED check fails.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto& store = SettingsStore::instance();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getIntegerForKey("flushed"), 42);
    EXPECT_FALSE(store.hasKey("unflushed"));
}

TEST_F(PlatformServicesTest, AFlushThatCannotCommitIsRetriedByTheNext)
{
    std::string path = dir + "/busy.sqlite";
    auto& store = SettingsStore::instance();
    ASSERT_TRUE(store.open(path));
    store.setIntegerForKey("a", 1);
    store.flush();
    // Another reader holding its lock makes the commit busy.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &reader), SQLITE_OK);
    // BEGIN alone takes no lock; the SELECT does, and the open transaction keeps it until the
    // COMMIT below.
    sqlite3_exec(reader, "BEGIN; SELECT * FROM settings;", nullptr, nullptr, nullptr);
    store.setIntegerForKey("b", 2);
    logLines.clear();
    store.flush();
    // The refused flush logs one line and keeps "b" pending instead of dropping it.
    EXPECT_EQ(logLines.size(), 1u);
    sqlite3_exec(reader, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    store.setIntegerForKey("c", 3);
    // With the reader gone, this one flush has to write both "b" and "c".
    store.flush();
    // Reopen through a plain connection: both later values were committed.
    store.close();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getIntegerForKey("b"), 2);
    EXPECT_EQ(store.getIntegerForKey("c"), 3);
}

TEST_F(PlatformServicesTest, NotificationsReachObserversOfTheirNameOnly)
{
    auto& center = NotificationCenter::instance();
    int a = 0, b = 0;
    Ref* seen = nullptr;
    int ownerA = 0, ownerB = 0;
    center.addObserver(&ownerA, "ping", [&](Ref* o) { ++a; seen = o; });
    center.addObserver(&ownerA, "ping", [&](Ref*) { ++a; });  // duplicate ignored
    center.addObserver(&ownerB, "pong", [&](Ref*) { ++b; });
    StringObject* payload = StringObject::create("x");
    center.postNotification("ping", payload);
    center.postNotification("ping");
    // Two posts with one registered call-back give 2; had the duplicate been accepted it would be
    // 4.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    // The second post carries no object and so overwrites the payload seen in the first.
    EXPECT_EQ(seen, nullptr);
    // An observer removing itself while posting is safe.
    center.addObserver(&ownerB, "ping", [&](Ref*) { center.removeAllObservers(&ownerB); });
    center.postNotification("ping");
    // Removal goes by owner and not by name, so the call-back on "ping" also took away this
    // owner's "pong" observer.
    EXPECT_EQ(center.observerCount("pong"), 0u);
    center.removeAllObservers(&ownerA);
    EXPECT_EQ(center.observerCount("ping"), 0u);
}

TEST_F(PlatformServicesTest, SilentAudioRecordsEveryRequest)
{
    auto& audio = AudioEngine::instance();
    audio.setForceSilent(true);
    audio.clearRequests();
    FileUtils::instance().setResourceRoot(dir);
    // The file does not exist; the request is still recorded, with its path resolved against the
    // root.
    audio.playBackgroundMusic("musice/a.mp3", true);
    unsigned int id = audio.playEffect("musice/b.mp3", false);
    audio.pauseEffect(id);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic(true);
    audio.end();
    EXPECT_TRUE(audio.isSilent());
    EXPECT_GT(id, 0u);
    const auto& r = audio.requests();
    // Nine calls, nine entries in call order; asking whether music is playing adds none.
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[0].op, "playMusic");
    EXPECT_EQ(r[0].path, dir + "/musice/a.mp3");
    EXPECT_TRUE(r[0].loop);
    EXPECT_EQ(r[1].op, "playEffect");
    EXPECT_EQ(r[2].id, id);
    EXPECT_EQ(r[5].op, "pauseMusic");
    EXPECT_EQ(r[6].op, "resumeMusic");
    EXPECT_EQ(r[7].op, "stopMusic");
    EXPECT_TRUE(r[7].release);
    EXPECT_EQ(r[8].op, "end");
}

TEST_F(PlatformServicesTest, FilesResolveThroughRootAndSearchPathsMissingIsEmptyAndLogged)
{
    std::system(("mkdir -p " + dir + "/extra").c_str());
    std::ofstream(dir + "/extra/only-here.txt") << "abc";
    std::ofstream(dir + "/root.txt") << "root";
    auto& files = FileUtils::instance();
    files.setResourceRoot(dir);
    // A relative search path is taken from the resource root, so this means the "extra" folder
    // inside the test directory.
    files.addSearchPath("extra");
    EXPECT_EQ(files.getStringFromFile("only-here.txt"), "abc");
    EXPECT_EQ(files.fullPathForFilename("root.txt"), dir + "/root.txt");
    logLines.clear();
    EXPECT_TRUE(files.getFileData("nope.png").empty());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("nope.png"), std::string::npos);
    // A relative root becomes absolute, so a resolved name resolves to itself.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    // The root is now the "extra" folder itself, given relative to the working directory.
    files.setResourceRoot("extra");
    std::string once = files.fullPathForFilename("only-here.txt");
    EXPECT_EQ(once, dir + "/extra/only-here.txt");
    EXPECT_EQ(files.fullPathForFilename(once), once);
    // Leaves the test directory before the tear-down deletes it.
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(FileUtils::directoryOf("a/b/c.lua"), "a/b");
    EXPECT_EQ(FileUtils::directoryOf("c.lua"), "");
}

TEST_F(PlatformServicesTest, OnlyRegularFilesUpToTheCapAreRead)
{
    const std::string fifo = dir + "/pipe", big = dir + "/big.bin";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // no writer: a blocking open would wait forever
    std::ofstream(big).close();
    // One byte over the cap; extending by truncate leaves a hole, so hardly any disk space is
    // used.
    ASSERT_EQ(truncate(big.c_str(), FileUtils::kMaxFileBytes + 1), 0);  // sparse
    struct Case {
        std::string path;
        const char* logLine;
    } cases[] = {
        {"/dev/zero", "not a regular file"},
        {fifo, "not a regular file"},
        {dir, "not a regular file"},
        {big, "more than the"},
        {dir + "/absent", "cannot read"},
    };
    auto& files = FileUtils::instance();
    for (const Case& c : cases) {
        logLines.clear();
        EXPECT_TRUE(files.getFileData(c.path).empty()) << c.path;
        // Starts with one byte, so an empty result proves that a refused read clears the caller's
        // buffer.
        std::vector<unsigned char> probed{1};
        EXPECT_FALSE(files.readFile(c.path, probed)) << c.path;
        EXPECT_TRUE(probed.empty()) << c.path;
        // One line per read that was refused; a probe of a missing file is quiet.
        size_t expected = std::string(c.logLine) == "cannot read" ? 1u : 2u;
        ASSERT_EQ(logLines.size(), expected) << c.path;
        EXPECT_NE(logLines[0].find(c.logLine), std::string::npos) << logLines[0];
    }
    std::ofstream(dir + "/small.txt") << "small";
    EXPECT_EQ(files.getStringFromFile(dir + "/small.txt"), "small");
}

}  // namespace
