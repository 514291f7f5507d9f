/*
 * Checks that a screenshot path can be judged before anything is written: a table of paths, built
 * around a temporary directory with one file in it, goes through ScreenshotWriter::checkWritable,
 * and refused paths must also explain themselves in the error text.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "host/ScreenshotWriter.h"

using host::ScreenshotWriter;

// A path that cannot take a screenshot is refused before the run, with the
// reason in the message.
TEST(ScreenshotWriter, WritablePathsAreCheckedUpFront)
{
    // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer to a
    // literal.
    char dirTemplate[] = "/tmp/screenshot-check-XXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    const std::string dir = dirTemplate;
    const std::string existing = dir + "/old.png";
    std::FILE* f = std::fopen(existing.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);

    struct Case {
        std::string path;
        bool writable;
        std::string mention;
    };
    // The last path holds a raw control byte, which the message must show as the visible text
    // \x01.
    const Case cases[] = {
        {dir + "/new.png", true, ""},
        {existing, true, ""},
        {"relative-new.png", true, ""},
        {dir, false, "it is a directory"},
        {dir + "/missing/shot.png", false, "no directory '" + dir + "/missing'"},
        {std::string("/nonexistent\x01/a.png"), false, "'/nonexistent\\x01/a.png'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ScreenshotWriter::checkWritable(c.path, error), c.writable) << c.path << " -> " << error;
        if (!c.writable) {
            EXPECT_NE(error.find(c.mention), std::string::npos) << error;
        }
    }
    // Nothing is left behind by the check.
    struct stat st {};
    EXPECT_NE(stat((dir + "/new.png").c_str(), &st), 0);
    std::remove(existing.c_str());
    // rmdir takes an empty directory only, so old.png has to go first.
    rmdir(dir.c_str());
}
