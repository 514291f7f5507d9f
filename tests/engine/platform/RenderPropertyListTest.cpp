// XML property lists into dictionaries, arrays and string objects.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/StringObject.h"
#include "engine/platform/PropertyList.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class RenderPropertyListTest : public testsupport::EngineFixture {
protected:
    // Passes the length explicitly, so the parser is not told to rely on a terminating zero.
    Ref* read(const std::string& xml) { return PropertyList::readBuffer(xml.data(), xml.size()); }
};

std::string text(Ref* object)
{
    // A null object or one of another type gives the marker text, so a missing key shows up as a
    // readable mismatch and not as a crash.
    auto* s = dynamic_cast<StringObject*>(object);
    return s ? s->getString() : "<not a string>";
}

TEST_F(RenderPropertyListTest, ReadsNestedDictionariesArraysAndScalarsAsText)
{
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>name</key><string>fire &amp; ice</string>
    <key>count</key><integer>-42</integer>
    <key>speed</key><real>1.5e2</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>when</key><date>2024-01-02T03:04:05Z</date>
    <key>empty</key><string></string>
    <key>list</key>
    <array>
        <integer>1</integer>
        <dict><key>inner</key><string>deep</string></dict>
        <array/>
    </array>
</dict>
</plist>)";
    auto* root = dynamic_cast<Dictionary*>(read(xml));
    ASSERT_NE(root, nullptr);
    // Seven scalars plus the list. The empty string counts as an entry and is not dropped.
    EXPECT_EQ(root->count(), 8u);
    // Scalars keep their source spelling: "1.5e2" stays as written and becomes 150 only when
    // floatForKey converts it. The true and false tags have no text, so their names serve as the
    // value.
    const struct {
        const char* key;
        const char* value;
    } scalars[] = {{"name", "fire & ice"}, {"count", "-42"}, {"speed", "1.5e2"}, {"on", "true"},
                   {"off", "false"},       {"when", "2024-01-02T03:04:05Z"}, {"empty", ""}};
    for (const auto& s : scalars) EXPECT_EQ(text(root->objectForKey(s.key)), s.value) << s.key;
    EXPECT_EQ(root->intForKey("count"), -42);
    EXPECT_FLOAT_EQ(root->floatForKey("speed"), 150.f);
    EXPECT_TRUE(dynamic_cast<StringObject*>(root->objectForKey("on"))->boolValue());
    EXPECT_FALSE(dynamic_cast<StringObject*>(root->objectForKey("off"))->boolValue());

    auto* list = dynamic_cast<ObjectArray*>(root->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    // Stops the test on a wrong count, because indices 0 to 2 are read next.
    ASSERT_EQ(list->count(), 3u);
    EXPECT_EQ(text(list->objectAt(0)), "1");
    auto* inner = dynamic_cast<Dictionary*>(list->objectAt(1));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->valueForKey("inner"), "deep");
    // An empty array element still yields an object and keeps its place in the parent.
    auto* emptyArray = dynamic_cast<ObjectArray*>(list->objectAt(2));
    ASSERT_NE(emptyArray, nullptr);
    EXPECT_TRUE(emptyArray->empty());
}

TEST_F(RenderPropertyListTest, RootArrayAndTypedReaders)
{
    const std::string arrayXml = "<plist><array><string>a</string><string>b</string></array></plist>";
    auto* array = dynamic_cast<ObjectArray*>(read(arrayXml));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->count(), 2u);
    // An array is not a dictionary: the typed reader says so and returns null.
    logLines.clear();
    // The same buffer parsed successfully above, so the null here comes from the root's type and
    // not from a syntax error.
    EXPECT_EQ(PropertyList::dictionaryFromBuffer(arrayXml.data(), arrayXml.size()), nullptr);
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(RenderPropertyListTest, BadInputLogsOneLineAndYieldsNull)
{
    const struct {
        const char* name;
        const char* xml;
    } cases[] = {
        {"unclosed tag", "<plist><dict><key>a</key><string>x</dict></plist>"},
        {"not xml", "just some words"},
        {"value without key", "<plist><dict><string>orphan</string></dict></plist>"},
        {"empty plist", "<plist></plist>"},
        {"empty buffer", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logLines.clear();
        // For the empty buffer strlen gives 0, so a zero length takes the same path as malformed
        // text: null and one log line.
        EXPECT_EQ(PropertyList::readBuffer(c.xml, std::strlen(c.xml)), nullptr);
        EXPECT_EQ(logLines.size(), 1u);
    }
    logLines.clear();
    EXPECT_EQ(PropertyList::readFile("/nonexistent/list.plist"), nullptr);
    // Looser than the loop above: a missing file must leave at least one line, with no fixed
    // count.
    EXPECT_FALSE(logLines.empty());
}

TEST_F(RenderPropertyListTest, DeepNestingIsRejectedNotRecursedInto)
{
    std::string xml = "<plist>";
    // The tags are balanced, so the document is well formed and depth is the one reason left to
    // reject it. A parser recursing once per level would need 5000 nested calls.
    for (int i = 0; i < 5000; ++i) xml += "<array>";
    for (int i = 0; i < 5000; ++i) xml += "</array>";
    xml += "</plist>";
    logLines.clear();
    EXPECT_EQ(read(xml), nullptr);
    // One line for the whole document, not one for each level.
    EXPECT_EQ(logLines.size(), 1u);
}

}  // namespace
