// The order of map keys and the ownership of a map's entries.
#include <gtest/gtest.h>

#include "script/VariantInt.h"
#include "script/VariantLess.h"
#include "script/VariantMap.h"
#include "script/VariantString.h"
#include "support/EngineFixture.h"

namespace {

using VariantTest = testsupport::EngineFixture;

// Pins down how script values of different kinds compare, convert and are owned. VariantLess looks
// at the kind first, so the integer 100 comes before the text "100", and compares contents only
// between two integers or two strings. VariantMap finds entries by the content of the key, not by
// its address, so a key on the stack finds an entry stored under another object.
TEST_F(VariantTest, LessPutsIntegersBeforeStringsAndOrdersEachKind)
{
    VariantInt small(-5), big(100);
    VariantString a("a"), b("b"), digits("100");
    VariantMap m1, m2;
    VariantLess less;
    EXPECT_TRUE(less(&small, &big));
    EXPECT_FALSE(less(&big, &small));
    EXPECT_TRUE(less(&big, &a));
    EXPECT_TRUE(less(&big, &digits));
    EXPECT_FALSE(less(&a, &big));
    EXPECT_TRUE(less(&a, &b));
    EXPECT_FALSE(less(&b, &a));
    EXPECT_TRUE(less(&digits, &a));
    EXPECT_FALSE(less(&m1, &m2));
    EXPECT_FALSE(less(&m2, &m1));
    EXPECT_TRUE(less(&a, &m1));
}

TEST_F(VariantTest, BaseAndLeafAccessors)
{
    VariantInt i(42);
    EXPECT_STREQ(i.getString(), "42");
    // The decimal text is VariantInt's own: a Variant& gives the base's answer.
    const Variant& base = i;
    EXPECT_STREQ(base.getString(), "");
    // Setting the other kind is ignored, with no conversion: the 42 stays, as does "text" below.
    i.setString("7");
    EXPECT_EQ(i.getInt(), 42);
    VariantString s("text");
    EXPECT_EQ(s.getInt(), 0);
    s.setInt(3);
    EXPECT_STREQ(s.getString(), "text");
    EXPECT_EQ(s.getViaPtr(&i), nullptr);
}

TEST_F(VariantTest, MapReplacesValuesAndCopiesDeeply)
{
    VariantMap map;
    map.setViaPtr(new VariantInt(1), new VariantString("one"));
    map.setViaPtr(new VariantString("k"), new VariantInt(2));
    map.setViaPtr(new VariantInt(1), new VariantString("uno"));
    // A null key adds no entry, which leaves two: 1, now with "uno", and "k".
    map.setViaPtr(nullptr, new VariantInt(9));
    EXPECT_EQ(map.size(), 2u);
    VariantInt one(1);
    EXPECT_STREQ(map.getViaPtr(&one)->getString(), "uno");

    VariantMap copy(map);
    // Emptying the source shows that the copy has entries of its own.
    map.deallocMap();
    EXPECT_EQ(map.size(), 0u);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_STREQ(copy.getViaPtr(&one)->getString(), "uno");

    VariantMap moved(std::move(copy));
    EXPECT_EQ(moved.size(), 2u);
    EXPECT_EQ(copy.size(), 0u);  // NOLINT: moved-from state is specified
}

}  // namespace
