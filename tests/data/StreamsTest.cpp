/*
 * Writes one fixed set of values, reads it back, and pins down what the streams do when a read or
 * a flush fails. writeSample fills an output stream whose bytes must equal SAMPLE, so the two have
 * to change together. Output is collected in memory until flush puts it in the file.
 */
#include "data/util/DataInputStreamEx.h"
#include "data/util/DataOutputStreamEx.h"
#include "data/util/String.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace qor;
using namespace std::string_literals;

// The s suffix keeps the zero bytes; a plain literal would end after five.
const std::string SAMPLE = "\x01\x02\xFF\xFE\x80\x00\x01\x02\x00\x03\xC3\xA9z"s;

void writeSample(DataOutputStreamEx& out) {
    out.writeBoolean(true);
    out.writeChar(0x102);
    out.writeShort(-2);
    out.writeInt(INT_MIN + 0x102);
    out.writeUTF("éz");
}

TEST(Streams, NumbersAreSignedAndBigEndian) {
    const support::TestEngine engine;
    DataOutputStreamEx out{engine.dataFolder() / "sample.bin"};
    writeSample(out);
    ASSERT_TRUE(out.flush());
    EXPECT_EQ(support::readFile(engine.dataFolder() / "sample.bin"), SAMPLE);

    DataInputStreamEx in{"sample.bin"};
    EXPECT_TRUE(in.readBoolean());
    EXPECT_FALSE(in.readBoolean());
    EXPECT_EQ(in.readShort(), -2);
    EXPECT_EQ(in.readInt(), INT_MIN + 0x102);
    EXPECT_EQ(in.readUTF(), "éz");
    // The text took two length bytes and three of its own, so this goes back from 13 to 8 and
    // skipUTF covers the same five again.
    in.skip(-5);
    in.skipUTF();
    EXPECT_EQ(std::pair(in.getCurPos(), in.available()), std::pair(13, 0));
    EXPECT_EQ(DataInputStreamEx{"missing.bin"}.available(), 0);
}

TEST(Streams, AReadThatDoesNotFitGivesNothingAndDoesNotMove) {
    const std::string bytes = "\x00\x09\xFF\xFF\x07"s;
    DataInputStreamEx in{bytes.data(), 5};
    // The length 9 exceeds the three bytes left. The two length bytes stay used up, which is why
    // readInt then lacks one.
    EXPECT_EQ(in.readUTF(), "") << "too long";
    EXPECT_EQ(in.readInt(), 0);
    EXPECT_EQ(in.readUTF(), "") << "negative";
    EXPECT_EQ(in.readShort(), 0);
    char byte = 'x';
    EXPECT_FALSE(in.read(&byte, 2) || in.read(&byte, -1));
    EXPECT_EQ(std::pair(in.getCurPos(), byte), std::pair(4, 'x'));

    in.skip(INT_MAX);
    EXPECT_EQ(in.readByte(), 0);
    in.skip(INT_MIN);
    EXPECT_EQ(in.getCurPos(), 0);
    in.close();
    EXPECT_EQ(std::pair(in.readInt(), in.getCurPos()), std::pair(0, 0));
}

TEST(Streams, AFailedFlushKeepsItsBytes) {
    const support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "later" / "sample.bin";
    DataOutputStreamEx out{file};
    writeSample(out);
    EXPECT_FALSE(out.flush());
    std::filesystem::create_directory(file.parent_path());
    EXPECT_TRUE(out.flush());
    EXPECT_EQ(support::readFile(file), SAMPLE);
    // The second flush emptied the buffer, so this one leaves an empty file.
    EXPECT_TRUE(out.flush());
    EXPECT_EQ(support::readFile(file), "");
}

TEST(Streams, DecryptUndoesEncryptAtEveryWidth) {
    const support::TestEngine engine;
    const std::filesystem::path file = engine.dataFolder() / "packed.bin";
    DataOutputStreamEx out{file};
    out.writeChar(0b101'100'11);
    // Each output byte takes three new bits and keeps the last eight read so far. Eight bits need
    // three steps, so a zero is added at the end.
    out.encrypt(3, 0x1F0);
    out.flush();
    EXPECT_EQ(support::readFile(file), "\xF5\xDC\x96"); // The windows 101, 101100 and 01100110, XOR F0.

    for (int bits = 1; bits <= 8; ++bits) {
        writeSample(out);
        out.encrypt(bits, 0x5A);
        out.flush();
        DataInputStreamEx in{"packed.bin"};
        // The 104 bits are divided with rounding up: at 3 bits a step that makes 35 bytes.
        EXPECT_EQ(in.available(), (8 * 13 + bits - 1) / bits);
        in.decrypt(bits, 0x5A);
        std::string plain(SAMPLE.size(), ' ');
        in.read(plain.data(), 13);
        EXPECT_EQ(plain, SAMPLE) << bits;
    }
}

} // namespace
