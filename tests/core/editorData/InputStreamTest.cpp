/*
 * Checks the byte stream on small buffers written out in place. Number readers with a J in their
 * name take the high byte first, the others the low byte. A read past the end gives zero or an
 * empty value and so do the reads after it, until the stream is reset.
 */
#include "qorCore/component/editorData/InputStream.h"

#include <gtest/gtest.h>

namespace {

struct Buffer {
    Buffer(std::initializer_list<unsigned char> list) : bytes(list), stream(bytes.data(), bytes.size()) {}
    cc::InputStream* operator->() { return &stream; }

    // Must stay above the stream, which takes the address of these bytes when it is built and does
    // not own them.
    std::vector<unsigned char> bytes;
    cc::InputStream stream;
};

TEST(InputStream, ReadsNumbersInBothByteOrders) {
    EXPECT_EQ((Buffer{0xFF, 0xFF})->ReadJInt16(), -1);
    EXPECT_EQ((Buffer{0xFF, 0xFE})->ReadJUInt16(), 65534);
    EXPECT_EQ((Buffer{0x80, 0, 0, 1})->ReadJInt32(), -2147483647);
    EXPECT_EQ((Buffer{0x80, 0, 0, 1})->ReadJUInt32(), 0x80000001u);
    EXPECT_EQ((Buffer{1, 2, 3, 4, 5, 6, 7, 8})->ReadJInt64(), 0x0102030405060708);
    EXPECT_EQ((Buffer{0xFE, 0xFF})->ReadInt16(), -2);
    EXPECT_EQ((Buffer{1, 2, 3, 4})->ReadInt32(), 0x04030201);
    EXPECT_EQ((Buffer{1, 2, 3, 4, 5, 6, 7, 8})->ReadInt64(), 0x0807060504030201);
    // The first byte counts the decimal places of the number that follows: 2 places and 150 give
    // 1.5.
    EXPECT_EQ((Buffer{2, 0, 0, 0, 0x96})->ReadJFloat(), 1.5f);
    EXPECT_EQ((Buffer{0, 0xFF, 0xFF, 0xFF, 0xFF})->ReadJFloat(), -1.0f);
    EXPECT_EQ((Buffer{0xFF, 0, 0, 0, 1})->ReadJFloat(), 0.0f);
    EXPECT_TRUE((Buffer{1})->ReadBool());
    EXPECT_FALSE((Buffer{2})->ReadBool());
}

TEST(InputStream, ReadsTextsAndArrays) {
    EXPECT_EQ((Buffer{0, 3, 'a', 'b', 'c', 'd'})->ReadStringUTF8(), "abc");
    EXPECT_EQ((Buffer{0, 2, 0x77, 0x20, 'H', 'I'})->ReadEncryptStringUTF8(), "hi");
    EXPECT_EQ((Buffer{0, 2, 0, 0, 0xFF, 0xFF})->ReadArray1Int16(), (std::vector<std::int16_t>{0, -1}));
    // The outer count is 2; the first inner array has count 0, the second count 1 and the bytes 0,
    // 0, 1, 0, which make 256.
    EXPECT_EQ((Buffer{0, 2, 0, 0, 0, 1, 0, 0, 1, 0})->ReadArray2Int32(), (std::vector<std::vector<int>>{{}, {256}}));

    // A negative count reads as empty and uses up only its own two bytes, so the 7 comes next and
    // the stream stays intact.
    Buffer negative{0xFF, 0xFF, 0x80, 0, 7};
    EXPECT_EQ(negative->ReadStringUTF8(), "");
    EXPECT_TRUE(negative->ReadArray1Int32().empty());
    EXPECT_EQ(negative->ReadInt8(), 7);
    EXPECT_TRUE(negative->isIntact());
    EXPECT_TRUE(negative->invalid()) << "the buffer is the caller's";
}

TEST(InputStream, AReadPastTheEndGivesNothingAndEndsTheStreamUntilItIsReset) {
    Buffer data{0, 9, 'a'};
    EXPECT_EQ(data->ReadStringUTF8(), "");
    EXPECT_FALSE(data->isIntact());
    EXPECT_EQ(data->ReadInt8(), 0);

    data->reset();
    data->Skip(2);
    // Going back 50 from position 2 stops at the start, so the next two bytes are 0 and 9.
    data->Skip(-50);
    EXPECT_EQ(data->ReadJInt16(), 9);
    // Only one byte is left for two places, so the array is zeroed and not filled in part.
    std::vector<std::uint8_t> two{5, 5};
    data->ReadUInt8Array(two);
    EXPECT_EQ(two, (std::vector<std::uint8_t>{0, 0}));
}

} // namespace
