/*
 * Checks a string of whole characters against UTF-8 text: conversion both ways, positions outside
 * the text, splitting, number parsing and replacement. Most cases are rows of input and expected
 * result, so a new rule usually needs just another row.
 */
#include "data/util/String.h"

#include <gmock/gmock.h>

namespace {

using qor::String;
using namespace std::string_literals;

TEST(String, DecodesAndEncodesEveryLengthOfSequence) {
    const std::string bytes = "\x7F"
                              "é中😀";
    const String text{bytes};
    const int codes[]{0x7F, 0xE9, 0x4E2D, 0x1F600};
    EXPECT_TRUE(text.equals(String{4, codes}));
    // Unlike toUtf8, toString ends in two zero bytes that count towards its length.
    EXPECT_EQ(text.toString(), bytes + "\0\0"s);
    EXPECT_EQ(text.c_str().get(), bytes);
    EXPECT_FALSE(text.isAscii(0));
    EXPECT_EQ(String{"\xA1"}.charAt(0), '!');
    EXPECT_EQ(String{"a\xE4\xB8"}.length(), 2) << "cut short";
}

TEST(String, IndexesAreCutToFit) {
    String text{"a中c"};
    EXPECT_EQ(text.charAt(-1) + text.charAt(3), 0);
    EXPECT_EQ(text.subString(1).toUtf8(), "中c");
    EXPECT_EQ(text.subString(-5, 9).toUtf8(), "a中c");
    EXPECT_EQ(text.subString(2, 1).length(), 0);
    EXPECT_EQ(std::pair(text.indexOf('c', -3), text.indexOf('a', 1)), std::pair(2, -1));
    // The text is appended to itself, so append has to cope with an argument that it is changing.
    // The steps give "a中ca中c", "a中ca", "a中ca-12" and then the line end.
    EXPECT_EQ(text.append(text).removeLast(2).append(-12).appendLine().toUtf8(), "a中ca-12\n");
    EXPECT_EQ(text.removeLast(99).length(), 0);
}

TEST(String, SplitKeepsEmptyPiecesExceptTheLast) {
    std::vector<std::string> pieces;
    for (const char* text : {",a,,b,", "", "c"}) {
        for (const String& piece : String{text}.split(',')) {
            pieces.push_back(piece.toUtf8());
        }
    }
    EXPECT_THAT(pieces, testing::ElementsAre("", "a", "", "b", "c"));
}

// Any character that is no digit of the base makes the whole result 0, and eight F's wrap round to
// -1.
TEST(String, ToIntKnowsOnlyDigitsOfItsBase) {
    for (auto [text, base, value] :
         {std::tuple{"1F", 16, 31}, {"1G", 16, 0}, {"1f", 16, 0}, {"-5", 10, 0}, {"", 10, 0}, {"FFFFFFFF", 16, -1}}) {
        EXPECT_EQ(String{text}.toInt(base), value) << text;
    }
}

// A result is searched again from before the replacement: "aab" gives "abba", "bbaba", then
// "bbbbaa". With "bbaa" that would never end, as "abbaa" leads to "bbaabaa", which holds "aab"
// again; there the result of a single pass is expected.
TEST(String, ReplaceSearchesAgainButAlwaysEnds) {
    for (auto [text, from, to, result] : {std::tuple{"a-b-c", "-", "+", "a+b+c"},
                                          {"aabb", "ab", "", ""},
                                          {"aab", "ab", "bba", "bbbbaa"},
                                          {"a-a", "a", "aa", "aa-aa"},
                                          {"ab", "ab", "ab", "ab"},
                                          {"aab", "ab", "bbaa", "abbaa"},
                                          {"aaab", "ab", "bbaa", "aabbaa"},
                                          {"a", "", "x", "a"}}) {
        EXPECT_EQ(String{text}.replace(from, to).toUtf8(), result) << text << ' ' << to;
    }
}

// Fifteen b's take 1 + 2 + 4 and so on up to 16,384, or 32,767 replacements, so a lower limit on
// steps would break this case.
TEST(String, ReplaceFollowsALongRunToItsEnd) {
    // Every "ba" becomes "aab", so each b doubles the a's behind it: 15 b's give 2^15 a's.
    for (auto [bees, ays] : {std::pair{1, 2}, {15, 32'768}}) {
        const std::string text = std::string(bees, 'b') + 'a';
        EXPECT_TRUE(String{text}.replace("ba", "aab").toUtf8() == std::string(ays, 'a') + std::string(bees, 'b'))
            << bees;
    }
}

// A value that holds the placeholder itself is filled in once. One that merely completes it is
// searched again: "{0}0}" with "x{" gives "x{0}", then "xx{".
TEST(String, ArgsFillsOneIndexAndAlwaysEnds) {
    for (auto [text, value, result] : {std::tuple{"a{0}b{1}{0}", "x", "axb{1}x"},
                                       {"{0} {0", "x", "x {0"},
                                       {"{0}", "{0}", "{0}"},
                                       {"{0}{0}", "x{0}", "x{0}x{0}"},
                                       {"{0}0}", "x{", "xx{"}}) {
        EXPECT_EQ(String{text}.args(0, value).toUtf8(), result) << text << ' ' << value;
    }
    EXPECT_EQ(String{"{12}"}.args(12, 7).toUtf8(), "7");
}

} // namespace
