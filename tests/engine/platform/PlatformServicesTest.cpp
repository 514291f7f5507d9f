/*
 * Exercises the engine's platform services against real files, a second SQLite connection, a
 * forked child and process limits: settings that must survive kills, locks, full disks and damage,
 * file lookup and reading, notifications, audio requests and MP3 checking. Most tests work in a
 * temporary directory of their own, but the services are singletons shared by the whole process,
 * so what one test opens or configures has to be undone before the next. Several tests count the
 * captured log lines, and clear them just before the step whose messages they judge. The remaining
 * tests build their input in memory or in the environment and need no directory.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/StringObject.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Mp3Stream.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/SdlAudioBackend.h"
#include "engine/platform/SettingsStore.h"
#include "support/EngineFixture.h"
#include "support/RecordedAudio.h"

using namespace engine;

namespace {

class PlatformServicesTest : public testsupport::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        char tmpl[] = "/tmp/platformXXXXXX";
        // mkdtemp fills in the X characters in place, so the template must be a writable array. It
        // returns a pointer to that same local array, and the assignment to the string copies the
        // name before the array goes away.
        dir = mkdtemp(tmpl);
    }
    void TearDown() override
    {
        // The store is closed while its file still exists; the directory is deleted only after
        // that.
        SettingsStore::getInstance()->close();
        // The root and search paths point into the directory about to be deleted, and the
        // FileUtils singleton would carry them into the next test.
        FileUtils::getInstance()->setResourceRoot("");
        FileUtils::getInstance()->setSearchPaths({});
        std::system(("rm -rf " + dir).c_str());
        EngineFixture::TearDown();
    }
    std::string dir;
};

TEST_F(PlatformServicesTest, SettingsRoundTripAndSurviveReopen)
{
    std::string path = dir + "/s.sqlite";
    auto& store = *SettingsStore::getInstance();
    ASSERT_TRUE(store.open(path));
    store.setIntegerForKey("days", 7);
    store.setBoolForKey("sound", true);
    store.setFloatForKey("volume", 0.25f);
    // The quotes and the SQL inside would end or alter a statement pasted together from text, so
    // getting this value back unchanged shows it is handled as data.
    store.setStringForKey("name", "it's \"quoted\"; DROP TABLE settings;");
    EXPECT_EQ(store.getIntegerForKey("days"), 7);
    // A missing key yields the caller's default instead of an error.
    EXPECT_EQ(store.getIntegerForKey("missing", -3), -3);
    store.flush();
    store.close();

    // After the close, the values read below have to come from the file.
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
    // An SQLite connection must not be carried across a fork, so the parent lets go of its own and
    // the child opens a fresh one.
    SettingsStore::getInstance()->close();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto& store = *SettingsStore::getInstance();
        store.open(path);
        store.setIntegerForKey("flushed", 42);
        store.flush();
        store.setIntegerForKey("unflushed", 1);
        // SIGKILL cannot be caught, so no destructor, exit handler or close gets a chance to
        // commit the second value. The _exit below is reached only if the kill fails, and then
        // keeps the child from running the rest of the tests.
        kill(getpid(), SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Confirms that the child died from a signal; after a normal exit the checks below would prove
    // nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    auto& store = *SettingsStore::getInstance();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getIntegerForKey("flushed"), 42);
    EXPECT_FALSE(store.hasKey("unflushed"));
}

TEST_F(PlatformServicesTest, AFlushThatCannotCommitIsRetriedByTheNext)
{
    std::string path = dir + "/busy.sqlite";
    auto& store = *SettingsStore::getInstance();
    ASSERT_TRUE(store.open(path));
    store.setIntegerForKey("a", 1);
    store.flush();
    // Another reader holding its lock makes the commit busy.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &reader), SQLITE_OK);
    // BEGIN alone takes no lock. The SELECT takes the shared lock, and the open transaction holds
    // on to it until the COMMIT below.
    sqlite3_exec(reader, "BEGIN; SELECT * FROM settings;", nullptr, nullptr, nullptr);
    store.setIntegerForKey("b", 2);
    logLines.clear();
    store.flush();
    // The failed flush reports itself once. The value of b is still pending, so the next flush has
    // to write b along with c.
    EXPECT_EQ(logLines.size(), 1u);
    sqlite3_exec(reader, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    store.setIntegerForKey("c", 3);
    store.flush();
    // Reopen through a plain connection: both later values were committed.
    store.close();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getIntegerForKey("b"), 2);
    EXPECT_EQ(store.getIntegerForKey("c"), 3);
}

// What a second connection (another process, or the next launch) reads.
int committedInteger(const std::string& path, const char* key)
{
    sqlite3* db = nullptr;
    // Stays -1 when the file cannot be opened, the table is absent or the key has no row, so a
    // failure cannot pass for the 1 or 2 the callers expect.
    int value = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            // SQLITE_STATIC makes SQLite keep the pointer without copying, so the key must stay
            // valid while the statement is in use; it is finalized before this function returns.
            sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
        }
        // Finalizing a null statement does nothing, so this also covers a failed prepare.
        sqlite3_finalize(stmt);
    }
    // A failed open usually still hands back a handle, which has to be closed too.
    sqlite3_close(db);
    return value;
}

TEST_F(PlatformServicesTest, AfterAFullDiskWritesStayInATransaction)
{
    // No file may grow past the limit, the way a full disk fails: with no
    // room at all the write fails, with room for the journal only the commit
    // does. SQLite rolls the transaction back either way.
    struct Case {
        const char* name;
        off_t room;
    } cases[] = {{"write", 0}, {"commit", 64 * 1024}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir + "/full_" + c.name + ".sqlite";
        auto& store = *SettingsStore::getInstance();
        ASSERT_TRUE(store.open(path));
        // Commits a known pair first, so the table exists and the file has a size from which to
        // measure the limit.
        store.setIntegerForKey("a", 1);
        store.setIntegerForKey("b", 1);
        store.flush();

        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again without privileges.
        rlimit tight = saved;
        tight.rlim_cur = static_cast<rlim_t>(st.st_size + c.room);
        // By default SIGXFSZ kills the process that writes past the limit. With the signal ignored
        // the write fails with an error instead, which is what SQLite sees on a full disk.
        auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        logLines.clear();
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        // 256 KiB cannot fit in either case, since the file may grow by 0 or by 64 KiB.
        store.setStringForKey("big", std::string(256 * 1024, 'x'));
        store.flush();
        // The limit applies to all files the process writes, so it is lifted before any check that
        // could leave the test early.
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldHandler);
        // One line says that and why progress is not saved; the store can be asked.
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("progress cannot be saved"), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find("are lost"), std::string::npos) << logLines[0];
        EXPECT_FALSE(store.getSaveProblem().empty());

        // A save of two keys is all or nothing again: neither is on disk
        // before the flush (a kill here keeps the old pair), both after it.
        logLines.clear();
        // The rollback ended the open transaction. If the store did not begin a new one, SQLite
        // would commit each write by itself, and the second connection would already read 2 for a
        // before the flush.
        store.setIntegerForKey("a", 2);
        store.setIntegerForKey("b", 2);
        EXPECT_EQ(committedInteger(path, "a"), 1);
        EXPECT_EQ(committedInteger(path, "b"), 1);
        store.flush();
        EXPECT_EQ(committedInteger(path, "a"), 2);
        EXPECT_EQ(committedInteger(path, "b"), 2);
        // The streamed message is evaluated only when the check fails, that is when there is a
        // first line to show.
        EXPECT_TRUE(logLines.empty()) << logLines[0];
        // A flush that succeeds clears the reported problem.
        EXPECT_EQ(store.getSaveProblem(), "");
        store.close();
    }
}

TEST_F(PlatformServicesTest, ADamagedStoreIsMovedAsideAndANewOneStarts)
{
    // A store of a few pages, then page 2 scribbled over.
    std::string scribbled = dir + "/scribbled.sqlite";
    {
        auto& store = *SettingsStore::getInstance();
        ASSERT_TRUE(store.open(scribbled));
        // 200 values of 100 bytes come to 20,000 bytes, which takes several pages of 4096 bytes
        // and so guarantees that page 2 is in use.
        for (int i = 0; i < 200; ++i) store.setStringForKey(("key" + std::to_string(i)).c_str(), std::string(100, 'v'));
        store.close();
        std::fstream f(scribbled, std::ios::in | std::ios::out | std::ios::binary);
        // With pages of 4096 bytes this is the start of page 2. Page 1, with the file header and
        // the schema, stays intact, so the file still looks like a database at first sight.
        f.seekp(4096);
        f << std::string(4096, 'Z');
    }
    std::string random = dir + "/random.sqlite";
    {
        std::ofstream f(random, std::ios::binary);
        // Fixed arithmetic gives the same bytes on each run. The first is 13 % 251 = 13 and not
        // the 'S' that opens an SQLite header, so this file is unrecognizable from its first byte.
        for (int i = 0; i < 8192; ++i) f.put(static_cast<char>((i * 7919 + 13) % 251));
    }
    for (const std::string& path : {scribbled, random}) {
        // The bytes are read before the open, which moves the file away from this path.
        std::ifstream before(path, std::ios::binary);
        std::string original((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
        logLines.clear();
        auto& store = *SettingsStore::getInstance();
        ASSERT_TRUE(store.open(path)) << path;
        ASSERT_EQ(logLines.size(), 1u) << path;
        // The line names where the old file went; it is there, unchanged.
        const std::string& line = logLines[0];
        size_t at = line.find(path + ".damaged-");
        ASSERT_NE(at, std::string::npos) << line;
        // The log line quotes the new path, so the name runs from the match to the next quotation
        // mark.
        std::string moved = line.substr(at, line.find('"', at) - at);
        std::ifstream kept(moved, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()), original);
        // The new store works, quietly, and keeps what it is given.
        EXPECT_FALSE(store.hasKey("key1"));
        store.setIntegerForKey("days", 3);
        store.flush();
        store.close();
        ASSERT_TRUE(store.open(path));
        EXPECT_EQ(store.getIntegerForKey("days"), 3);
        // Still the single line from the first open: the replacement was reopened without being
        // taken for damaged.
        EXPECT_EQ(logLines.size(), 1u) << logLines.back();
        store.close();
    }
}

TEST_F(PlatformServicesTest, NotificationsReachObserversOfTheirNameOnly)
{
    auto& center = *NotificationCenter::getInstance();
    int a = 0, b = 0;
    Ref* seen = nullptr;
    // These integers serve only as two distinct addresses to identify the observers; their values
    // are not used.
    int ownerA = 0, ownerB = 0;
    center.addObserver(&ownerA, "ping", [&](Ref* o) { ++a; seen = o; });
    center.addObserver(&ownerA, "ping", [&](Ref*) { ++a; });  // duplicate ignored
    center.addObserver(&ownerB, "pong", [&](Ref*) { ++b; });
    StringObject* payload = StringObject::create("x");
    center.postNotification("ping", payload);
    center.postNotification("ping");
    // Two posts reach one handler, giving 2; had the duplicate registration counted, the total
    // would be 4. The second post has no payload, so the last object seen is null.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(seen, nullptr);
    // An observer removing itself while posting is safe.
    center.addObserver(&ownerB, "ping", [&](Ref*) { center.removeAllObservers(&ownerB); });
    // While the center is still delivering this post, ownerB's handler removes its own entry and
    // also its "pong" one, since the removal covers all names of an owner.
    center.postNotification("ping");
    EXPECT_EQ(center.observerCount("pong"), 0u);
    // The handlers capture locals of this test by reference, while the center outlives it. A
    // handler left registered would touch dead variables at the next post.
    center.removeAllObservers(&ownerA);
    EXPECT_EQ(center.observerCount("ping"), 0u);
}

TEST_F(PlatformServicesTest, SilentAudioRecordsEveryRequest)
{
    auto& audio = *AudioEngine::getInstance();
    audio.setForceSilent(true);
    testsupport::recordedAudio().clearRequests();
    FileUtils::getInstance()->setResourceRoot(dir);
    // Neither sound file exists in the directory, yet the requests are recorded, with their names
    // resolved against the resource root.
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
    const auto& r = testsupport::recordedAudio().requests();
    // Nine calls change something: two plays, three on effects, then pause, resume and stop of the
    // music, and the end. The questions about whether music is playing leave no record.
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

// Ten MPEG-1 layer III frames of 128 kbit/s at 44.1 kHz (417 bytes each),
// after an ID3v2 tag when asked; `xingFrames` puts an Info header in the first.
std::vector<unsigned char> mp3Frames(bool id3, long xingFrames = -1)
{
    std::vector<unsigned char> b;
    // An ID3v2 header is 10 bytes and its last field gives the size of the body, here 20. With the
    // 20 zero bytes added next, the first frame starts at offset 30.
    if (id3) b = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 20};
    b.resize(b.size() + (id3 ? 20 : 0), 0);
    for (int f = 0; f < 10; ++f) {
        const size_t at = b.size();
        b.resize(at + 417, 0);
        // The header has the padding bit clear, so a frame takes 144 * 128000 / 44100 = 417.96,
        // cut down to 417 bytes. Ten frames make 4170 bytes.
        b[at] = 0xFF, b[at + 1] = 0xFB, b[at + 2] = 0x90, b[at + 3] = 0x00;
        if (f == 0 && xingFrames >= 0) {
            // Offset 36 skips the 4 header bytes and the 32 bytes of side information of a stereo
            // MPEG-1 frame. After the name come the flags, whose lowest bit says a frame count
            // follows, and the count itself, big-endian. Only its last byte is filled, so counts
            // up to 255 can be expressed.
            const unsigned char tag[] = {'I', 'n', 'f', 'o', 0, 0,
                                         0,   1,   0,   0,   0, static_cast<unsigned char>(xingFrames)};
            std::copy(std::begin(tag), std::end(tag), b.begin() + static_cast<long>(at + 36));
        }
    }
    return b;
}

TEST(Mp3Stream, TellsAStreamCutShortFromAWholeOneOrAnotherFormat)
{
    EXPECT_EQ(Mp3Stream::frameLength(0xFFFB9000u), 417u);
    EXPECT_EQ(Mp3Stream::frameLength(0xFFFB9200u), 418u);  // padded
    // Without the sync bits at the top the word is no frame header, which is reported as length 0.
    EXPECT_EQ(Mp3Stream::frameLength(0x12345678u), 0u);
    auto cut = [](std::vector<unsigned char> b, size_t keep) {
        b.resize(keep);
        return b;
    };
    const std::string wav = "RIFF....WAVEfmt ";
    // Five frames end at 2085, so 2100 bytes stop 15 bytes into the sixth; 2130 bytes after a
    // 30-byte tag stop at the same place. 421 is one frame plus the next one's 4-byte header. A
    // cut at 417 * 5 leaves only whole frames, so just the Info count gives the loss away. A count
    // of 9 leaves out the Info frame itself, matching ten in all. 100 bytes hold no complete
    // frame, too little to call the data MP3.
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        bool cutShort;
    } cases[] = {
        {"whole", mp3Frames(false), false},
        {"whole after a tag", mp3Frames(true), false},
        {"whole with tag frames after",
         [] {
             // 128 bytes is the size of an ID3v1 tag. They carry no frame sync, and such a tail
             // must not be taken for a broken last frame.
             auto b = mp3Frames(false);
             b.insert(b.end(), 128, 'T');
             return b;
         }(),
         false},
        {"cut near the middle", cut(mp3Frames(false), 2100), true},
        {"cut near the middle after a tag", cut(mp3Frames(true), 2130), true},
        {"cut after the first frame's header", cut(mp3Frames(false), 421), true},
        {"cut on a frame boundary, Info says 10", cut(mp3Frames(false, 10), 417 * 5), true},
        {"whole, Info says 9 besides itself", mp3Frames(false, 9), false},
        {"a lone look-alike header", cut(mp3Frames(false), 100), false},
        {"not MP3", std::vector<unsigned char>(wav.begin(), wav.end()), false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(Mp3Stream::isCutShort(c.bytes.data(), c.bytes.size(), why), c.cutShort) << c.name;
        // The reason is filled in exactly when the stream is judged cut short, and stays empty for
        // other formats and empty input.
        EXPECT_EQ(why.empty(), !c.cutShort) << c.name << ": " << why;
    }
}

TEST_F(PlatformServicesTest, AnMp3CutShortCostsOneLineHoweverOftenItPlays)
{
    auto& audio = *AudioEngine::getInstance();
    audio.setForceSilent(true);
    FileUtils::getInstance()->setResourceRoot(dir);
    std::vector<unsigned char> half = mp3Frames(false);
    // 4170 / 2 + 10 = 2095, which is 10 bytes past the end of the fifth frame at 2085.
    half.resize(half.size() / 2 + 10);  // inside the sixth frame
    // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
    // closed before anything plays it.
    std::ofstream(dir + "/half.mp3", std::ios::binary)
        .write(reinterpret_cast<const char*>(half.data()), static_cast<std::streamsize>(half.size()));
    const std::vector<unsigned char> whole = mp3Frames(false);
    std::ofstream(dir + "/whole.mp3", std::ios::binary)
        .write(reinterpret_cast<const char*>(whole.data()), static_cast<std::streamsize>(whole.size()));
    logLines.clear();
    for (int i = 0; i < 3; ++i) {
        audio.playEffect("half.mp3", false);
        audio.playEffect("whole.mp3", false);
        audio.preloadEffect("whole.mp3");
    }
    // The fourth request for the damaged file, now as music, must not add a line either: the
    // warning is shared between effects and music.
    audio.playBackgroundMusic("half.mp3", true);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("half.mp3"), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[0].find("cut short"), std::string::npos) << logLines[0];
    audio.end();
}

TEST(RecordingAudio, ACappedLogKeepsTheNewestRequests)
{
    engine::RecordingAudioBackend log;
    for (const char* path : {"a", "b", "c"}) log.preloadEffect(path);
    // Lowering the cap trims the log at once: a, b, c becomes b, c. The unload of d then pushes
    // out b, leaving c and d.
    log.setMaxRequests(2);
    ASSERT_EQ(log.requests().size(), 2u);
    EXPECT_EQ(log.requests()[0].path, "b");
    log.unloadEffect("d");
    ASSERT_EQ(log.requests().size(), 2u);
    EXPECT_EQ(log.requests()[0].path + log.requests()[1].path, "cd");
}

TEST_F(PlatformServicesTest, FilesResolveThroughRootAndSearchPathsMissingIsEmptyAndLogged)
{
    std::system(("mkdir -p " + dir + "/extra").c_str());
    std::ofstream(dir + "/extra/only-here.txt") << "abc";
    std::ofstream(dir + "/root.txt") << "root";
    auto& files = *FileUtils::getInstance();
    files.setResourceRoot(dir);
    files.addSearchPath("extra");
    // The file lies only in the subdirectory, so it is found through the search path, which is
    // itself taken relative to the root.
    EXPECT_EQ(files.getStringFromFile("only-here.txt"), "abc");
    EXPECT_EQ(files.fullPathForFilename("root.txt"), dir + "/root.txt");
    logLines.clear();
    EXPECT_TRUE(files.getFileData("nope.png").empty());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("nope.png"), std::string::npos);
    // A relative root becomes absolute, so a resolved name resolves to itself.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    files.setResourceRoot("extra");
    std::string once = files.fullPathForFilename("only-here.txt");
    EXPECT_EQ(once, dir + "/extra/only-here.txt");
    // Had the root stayed relative, the first result would be relative too, and a second lookup
    // could put the root in front of it again.
    EXPECT_EQ(files.fullPathForFilename(once), once);
    // Leaves the temporary directory before TearDown deletes it, so later tests do not run in a
    // directory that is gone.
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(FileUtils::directoryOf("a/b/c.lua"), "a/b");
    EXPECT_EQ(FileUtils::directoryOf("c.lua"), "");
}

TEST(DataDirectory, OnlyAnAbsoluteXdgDataHomeCountsAndTheLastFallbackIsPerUser)
{
    // The player and the library both take their default from here.
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const std::string perUser = "/tmp/app-" + std::to_string(static_cast<long>(getuid()));
    // An empty or relative XDG_DATA_HOME counts as unset and HOME is used instead. When HOME is
    // empty or unset as well, the path falls back to one under /tmp that carries the user id, so
    // two users do not share it.
    const Case cases[] = {
        {"/x/data", "/home/u", "/x/data/app"},
        {"relative/data", "/home/u", "/home/u/.local/share/app"},
        {"", "/home/u", "/home/u/.local/share/app"},
        {nullptr, "/home/u", "/home/u/.local/share/app"},
        {nullptr, "", perUser},
        {"rel", nullptr, perUser},
    };
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // setenv and unsetenv may invalidate what getenv returned, so the values are copied now.
    // Afterwards the old pointers serve only to tell whether a variable was set at all.
    const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    for (const Case& c : cases) {
        // A null entry means the variable is absent, which is a different case from an empty one.
        c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(FileUtils::defaultDataDirectory("app"), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    oldXdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

TEST_F(PlatformServicesTest, OnlyRegularFilesUpToTheCapAreRead)
{
    const std::string fifo = dir + "/pipe", big = dir + "/big.bin";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // no writer: a blocking open would wait forever
    std::ofstream(big).close();
    // One byte over the cap, the smallest size that has to be refused. Extending by truncate gives
    // the file that size without writing the data.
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
    auto& files = *FileUtils::getInstance();
    for (const Case& c : cases) {
        logLines.clear();
        EXPECT_TRUE(files.getFileData(c.path).empty()) << c.path;
        // Starts with one byte in it, so the check below shows that a refused read empties the
        // caller's buffer instead of leaving old content there.
        std::vector<unsigned char> probed{1};
        EXPECT_FALSE(files.readFile(c.path, probed)) << c.path;
        EXPECT_TRUE(probed.empty()) << c.path;
        // One line per read that was refused; a probe of a missing file is quiet.
        size_t expected = std::string(c.logLine) == "cannot read" ? 1u : 2u;
        ASSERT_EQ(logLines.size(), expected) << c.path;
        EXPECT_NE(logLines[0].find(c.logLine), std::string::npos) << logLines[0];
    }
    // After all the refusals an ordinary file is still read in full.
    std::ofstream(dir + "/small.txt") << "small";
    EXPECT_EQ(files.getStringFromFile(dir + "/small.txt"), "small");
}

TEST_F(PlatformServicesTest, TheSoundDeviceLoadsOnlyRegularFiles)
{
    // The final 0 keeps a driver already chosen in the environment. Otherwise the dummy driver is
    // used, which needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::unique_ptr<SdlAudioBackend> sound(SdlAudioBackend::tryOpen());
    if (!sound) GTEST_SKIP() << "no SDL audio driver";
    const std::string fifo = dir + "/sound_pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/zero"), fifo}) {
        logLines.clear();
        // SDL would read either without end (or wait for a writer).
        sound->playMusic(path, false);
        EXPECT_FALSE(sound->isMusicPlaying()) << path;
        EXPECT_FALSE(sound->playEffect(1, path, false)) << path;
        int refused = 0;
        for (const auto& line : logLines) refused += line.find("not a regular file") != std::string::npos;
        // One refusal comes from playMusic and one from playEffect, so both ways of loading a
        // sound check the kind of file.
        EXPECT_EQ(refused, 2) << path;
    }
}

}  // namespace
