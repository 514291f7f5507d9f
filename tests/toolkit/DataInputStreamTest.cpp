/*
 * Feeds hand-made bytes to the stream reader and checks three things for each read: the value, the
 * new position and the bytes left. A read that does not fit gives 0 or an empty string instead of
 * failing. The last test parses a ShapeData record from such a stream and goes on reading after
 * it, which shows that the record used up exactly its own bytes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "tests/toolkit/SpxBytes.h"
#include "toolkit/DataInputStream.h"
#include "toolkit/ShapeData.h"

namespace {

// Several tests pass a temporary vector that is gone before the first read, so they depend on the
// stream keeping its own bytes. The caller owns the stream.
std::unique_ptr<DataInputStream> streamOf(const std::vector<unsigned char>& bytes)
{
    return std::unique_ptr<DataInputStream>(
        DataInputStream::createFromBytes(bytes.data(), static_cast<uint32_t>(bytes.size())));
}

// Results of all types are widened to double so that one table can hold them; a double represents
// every 32-bit integer exactly.
struct ValueCase {
    const char* name;
    std::vector<unsigned char> bytes;
    std::function<double(DataInputStream&)> read;
    double expected;
    int positionAfter;
};

// Bytes 2C 01 00 00 give 44 + 256 = 300. A float is stored as an integer and converted, so 00 01
// 00 00 reads as 256.0. A long takes up to eight bytes but returns only the first four as its
// value: with five bytes left it gives 7 and stops at position 5. Other reads that don't fit leave
// the position where it was.
TEST(DataInputStream, ReadsLittleEndianValuesAndStopsAtTheEnd)
{
    // Wraps each lambda in the function type of the read field, so that the rows can be written as
    // plain initialisers.
    auto i = [](auto f) { return std::function<double(DataInputStream&)>(f); };
    const ValueCase cases[] = {
        {"int low byte first", {0x2C, 0x01, 0x00, 0x00}, i([](DataInputStream& s) { return s.readInt(); }), 300, 4},
        {"short negative", {0xFE, 0xFF}, i([](DataInputStream& s) { return s.readShort(); }), -2, 2},
        {"int all ones", {0xFF, 0xFF, 0xFF, 0xFF}, i([](DataInputStream& s) { return s.readInt(); }), -1, 4},
        {"float of -1", {0xFF, 0xFF, 0xFF, 0xFF}, i([](DataInputStream& s) { return s.readFloat(); }), -1.0, 4},
        {"float is the integer's value", {0x00, 0x01, 0x00, 0x00}, i([](DataInputStream& s) { return s.readFloat(); }), 256.0, 4},
        {"char sign-extends", {0x80}, i([](DataInputStream& s) { return s.readChar(); }), -128, 1},
        {"next is unsigned", {0x80}, i([](DataInputStream& s) { return s.next(); }), 128, 1},
        {"bool", {0x02}, i([](DataInputStream& s) { return s.readBool() ? 1 : 0; }), 1, 1},
        {"long keeps the first half", {0x05, 0, 0, 0, 0xAA, 0xBB, 0xCC, 0xDD}, i([](DataInputStream& s) { return s.readLong(); }), 5, 8},
        {"int with three bytes left", {1, 2, 3}, i([](DataInputStream& s) { return s.readInt(); }), 0, 0},
        {"short with one byte left", {1}, i([](DataInputStream& s) { return s.readShort(); }), 0, 0},
        {"bool at the end", {}, i([](DataInputStream& s) { return s.readBool() ? 1 : 0; }), 0, 0},
        {"float with two bytes left", {1, 2}, i([](DataInputStream& s) { return s.readFloat(); }), 0, 0},
        {"long with five bytes left stays inside", {7, 0, 0, 0, 9}, i([](DataInputStream& s) { return s.readLong(); }), 7, 5},
        {"next at the end", {}, i([](DataInputStream& s) { return s.next(); }), 0, 0},
        {"char at the end", {}, i([](DataInputStream& s) { return s.readChar(); }), 0, 0},
    };
    for (const ValueCase& c : cases) {
        auto s = streamOf(c.bytes);
        EXPECT_DOUBLE_EQ(c.read(*s), c.expected) << c.name;
        EXPECT_EQ(s->getPosition(), c.positionAfter) << c.name;
        // size() is what is still unread, not the total, so it shrinks as the position grows.
        EXPECT_EQ(s->size(), static_cast<int>(c.bytes.size()) - c.positionAfter) << c.name;
    }
}

// A length that is negative or larger than the rest gives an empty string, yet its four bytes are
// consumed, so the position is 4. If the length itself does not fit, nothing is consumed.
TEST(DataInputStream, ReadsStringsByTheirLengthPrefix)
{
    struct Case {
        std::vector<unsigned char> bytes;
        std::string text;
        int positionAfter;
    } cases[] = {
        {{3, 0, 0, 0, 'a', 'b', 'c'}, "abc", 7},
        {{5, 0, 0, 0, 'a', 'b'}, "", 4},                // longer than what is left
        {{0xFF, 0xFF, 0xFF, 0xFF, 'a'}, "", 4},         // negative counts as longer
        {{2, 0, 0, 0, 'a', 0}, std::string("a\0", 2), 6},  // bytes taken as they are
        {{1, 0}, "", 0},                                 // no room for the length
    };
    for (const Case& c : cases) {
        auto s = streamOf(c.bytes);
        EXPECT_EQ(s->readString(), c.text);
        EXPECT_EQ(s->getPosition(), c.positionAfter);
    }
}

TEST(DataInputStream, ArraysReadAllOrNothing)
{
    auto s = streamOf({1, 0, 2, 0, 3});
    short shorts[3] = {9, 9, 9};
    // Three shorts need six bytes and only five are left. The call returns those 5 bytes as its
    // result and leaves both the array and the position alone. The successful call below returns
    // the element count, 2.
    EXPECT_EQ(s->readShortArray(shorts, 3), 5);
    EXPECT_EQ(shorts[0], 9);
    EXPECT_EQ(s->size(), 5);
    EXPECT_EQ(s->readShortArray(shorts, 2), 2);
    EXPECT_EQ(shorts[0], 1);
    EXPECT_EQ(shorts[1], 2);
    EXPECT_EQ(s->size(), 1);

    // Floats in an array follow the same rule as single ones: an integer converted by value, so
    // all ones is -1.
    auto t = streamOf({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x00, 0x00});
    float floats[2];
    EXPECT_EQ(t->readFloatArray(floats, 2), 2);
    EXPECT_FLOAT_EQ(floats[0], -1.f);
    EXPECT_FLOAT_EQ(floats[1], 256.f);
    int ints[1];
    EXPECT_EQ(t->readIntArray(ints, -1), 0);  // a negative count reads nothing
}

TEST(DataInputStream, ResetReadAllAndAMissingFile)
{
    auto s = streamOf({1, 2, 3, 4, 5});
    s->next();
    unsigned char buf[8] = {};
    // Reading starts at the current position: one byte was taken by next(), so four remain and the
    // first of them is 2.
    EXPECT_EQ(s->readAll(buf), 4);
    EXPECT_EQ(buf[0], 2);
    EXPECT_TRUE(s->isEOF());
    s->reset();
    EXPECT_EQ(s->size(), 5);
    EXPECT_EQ(s->next(), 1);

    // A file that cannot be opened still yields a stream object, just an empty one, so the caller
    // can read from it without a null check.
    std::unique_ptr<DataInputStream> missing(DataInputStream::createDataInputStream("/nonexistent/none.sprite"));
    EXPECT_EQ(missing->getLength(), 0u);
    EXPECT_TRUE(missing->isEOF());
    EXPECT_EQ(missing->readInt(), 0);
}

TEST(ShapeData, ReadsItsRecordAndKeepsAtMostEightPoints)
{
    testsupport::Bytes b;
    // The record is the kind, three values and a 16-bit point count, followed by an x and a y for
    // each point.
    b.i32(3).i32(10).i32(-20).i32(30).i16(10);
    // Ten points are written although eight are kept. The reader must still step over the last
    // two, or the 77 below would be read from the wrong place.
    for (int i = 0; i < 10; ++i) b.i32(i).i32(-i);
    b.i32(77);  // whatever follows the record
    // A length of 4 and the text "2.5x": the number is taken from the front and the trailing
    // letter is ignored.
    b.i32(4).b.insert(b.b.end(), {'2', '.', '5', 'x'});
    auto s = streamOf(b.b);
    engine::RefPtr<ShapeData> shape;
    shape = new ShapeData();
    // The RefPtr holds a reference of its own, so the one from new is given up here.
    shape->release();
    shape->read(s.get());
    EXPECT_EQ(shape->getKind(), 3);
    EXPECT_FLOAT_EQ(shape->getValue(1), -20.f);
    EXPECT_EQ(shape->getPointCount(), 8);
    EXPECT_FLOAT_EQ(shape->getPointX(7), 7.f);
    EXPECT_FLOAT_EQ(shape->getPointY(7), -7.f);
    EXPECT_EQ(s->readInt(), 77);  // all ten points were consumed
    EXPECT_FLOAT_EQ(HxData::readFloatFrameString(s.get()), 2.5f);
    shape->readId(s.get());
    EXPECT_EQ(shape->getId(), 0);  // nothing left
    HxData* fresh = shape->newData();
    ASSERT_NE(fresh, nullptr);
    // newData gives an empty object of the same type; the eight points are not carried over.
    EXPECT_EQ(static_cast<ShapeData*>(fresh)->getPointCount(), 0);
}

}  // namespace
