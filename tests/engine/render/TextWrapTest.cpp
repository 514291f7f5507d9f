// Line breaking: where lines break, and that the work grows with the text,
// not with its square (a long run of characters the font lacks never
// reaches the width, so one line takes the whole text).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextWrap.h"

namespace {

// 10 points a character, 'W' 17, '?' nothing (a character the font lacks);
// counts what it is asked to measure.
class FixedMeasure : public engine::LineMeasure {
public:
    void clear() override { m_width = 0.f; }
    float append(char32_t cp) override
    {
        ++appended;
        m_width += cp == U'?' ? 0.f : cp == U'W' ? 17.f : 10.f;
        return m_width;
    }
    long appended = 0;

private:
    float m_width = 0.f;
};

std::u32string u32(const std::string& s) { return std::u32string(s.begin(), s.end()); }

TEST(TextWrapTest, BreaksAfterTheLastFittingSpaceOrInsideAWordAloneTooWide)
{
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 0, {"aaa bbb ccc"}},  // no width: only '\n' breaks
        {"abcdefghij", 35, {"abc", "def", "ghi", "j"}},
        {"ab   cd", 40, {"ab", "cd"}},        // spaces at a break are dropped
        {"aaaa    ", 40, {"aaaa"}},          // trailing spaces never break
        {"    abcdef", 30, {"", "abc", "def"}},
        {"ab\ncd ef\r\n", 40, {"ab", "cd", "ef", ""}},
        {"WW WW", 40, {"WW", "WW"}},
        {"a ????????????", 20, {"a ????????????"}},
        {"", 50, {""}},
    };
    for (const Case& c : cases) {
        FixedMeasure measure;
        std::vector<std::u32string> expected;
        for (const auto& line : c.lines) expected.push_back(u32(line));
        EXPECT_EQ(engine::wrapText(u32(c.text), c.width, measure), expected) << c.text << " at " << c.width;
    }
}

TEST(TextWrapTest, MeasuresEachCharacterAboutOnce)
{
    std::string prose;
    while (prose.size() < 64000) prose += "an old woman steers by tilting ";
    struct Case {
        const char* what;
        std::u32string text;
        size_t lines;
    } cases[] = {
        {"characters the font lacks", std::u32string(64000, U'?'), 1},
        {"one long word", std::u32string(64000, U'a'), 64000 / 12 + 1},
        {"prose", u32(prose), 0},
    };
    for (const Case& c : cases) {
        FixedMeasure measure;
        std::vector<std::u32string> lines = engine::wrapText(c.text, 120, measure);
        if (c.lines) {
            EXPECT_EQ(lines.size(), c.lines) << c.what;
        }
        // Each character once, plus the word carried over at each break.
        EXPECT_LE(measure.appended, static_cast<long>(2 * c.text.size())) << c.what;
    }
}

}  // namespace
