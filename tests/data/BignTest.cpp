/*
 * Checks the big decimal number type, first against results computed by a Python script and then
 * on hand-picked edge cases. These cover parsing, leading zeros, overflow at the fixed capacity,
 * division by zero and the step operators. Comparisons go by value, while printing a parsed number
 * keeps its digits as written.
 */
#include "data/util/bign.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>

namespace {

TEST(Bign, AgreesWithPythonOnRandomOperands) {
    const support::TempFolder folder;
    const std::string file = folder.path() / "cases";
    const std::string command =
        "'" FRESHJET_PYTHON "' '" FRESHJET_SOURCE_DIR "/tests/data/bign_cases.py' > '" + file + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::ifstream cases{file};
    int count = 0;
    bign a, b;
    std::string sum, difference, product, quotient, remainder, root;
    // Each case has nine fields, and the loop ends at the first one that cannot be read.
    for (int order; cases >> a >> b >> sum >> difference >> product >> quotient >> remainder >> order >> root;
         ++count) {
        SCOPED_TRACE(testing::Message() << a << " and " << b);
        ASSERT_EQ((a + b).toStr(), sum);
        ASSERT_EQ((a - b).toStr(), difference);
        ASSERT_EQ((a * b).toStr(), product);
        ASSERT_EQ((a / b).toStr(), quotient);
        ASSERT_EQ((a % b).toStr(), remainder);
        ASSERT_EQ(std::tuple(a<b, a == b, a> b), std::tuple(order<0, order == 0, order> 0));
        // A root of -1 marks a case without a root to compare. For a negative operand the root is
        // taken of its absolute value.
        if (root != "-1") {
            ASSERT_EQ((a < 0 ? 0 - a : a).Sqrt().toStr(), root);
        }
    }
    // A script that stopped early or a field that failed to parse would end the loop quietly, and
    // the count exposes that.
    EXPECT_EQ(count, 623);
}

TEST(Bign, ParsesOnlyDigitsThatFit) {
    const std::string longest(bign::CAPACITY, '9');
    // Malformed text gives 0 as a whole, with no partial result: "12x" is not 12. The sign takes
    // no room from the capacity, but one digit too many gives 0.
    const std::pair<std::string, std::string> cases[]{
        {"", "0"},
        {"-0", "0"},
        {"-", "0"},
        {"007", "007"},
        {"12x", "0"},
        {"+1", "0"},
        {"1.5", "0"},
        {"--1", "0"},
        {'-' + longest, '-' + longest},
        {longest + '9', "0"},
    };
    for (const auto& [text, printed] : cases) {
        EXPECT_EQ(bign{text}.toStr(), printed);
    }
    // The absolute value of INT_MIN does not fit an int, so negating it first would overflow.
    EXPECT_EQ(bign{INT_MIN}.toStr(), "-2147483648");
}

TEST(Bign, LeadingZerosAndNegativeZeroCountByValue) {
    EXPECT_LT(bign{"007"}, 10);
    EXPECT_EQ(bign{"-00"}, 0);
    EXPECT_EQ((bign{"007"} + 0).toStr(), "7");
    EXPECT_EQ((bign{"0100"} / "007").toStr(), "14");
    EXPECT_EQ((bign{0} * -5).toStr(), "0");
}

TEST(Bign, ImpossibleResultsStayHarmless) {
    const bign longest{std::string(bign::CAPACITY, '9')};
    // The carry past the last digit is dropped. With two digits it would be 99 + 2 = 101, kept as
    // 01, and 99 * 10 = 990, kept as 90, which is 99 - 9.
    EXPECT_EQ(longest + 2, 1);
    EXPECT_EQ(longest * 10, longest - 9);
    EXPECT_EQ(longest / 1, longest);
    EXPECT_EQ(bign{7} / 0, 0);
    EXPECT_EQ(bign{7} % "00", 0);
    EXPECT_EQ(bign{-4}.Sqrt(), -1);
}

TEST(Bign, PowersFactorialsAndSteps) {
    EXPECT_EQ(bign{2}.pow(100), "1267650600228229401496703205376");
    EXPECT_EQ(bign{-3}.pow(5), -243);
    EXPECT_EQ(bign{9}.pow(0) * bign{9}.pow(-2), 1);
    EXPECT_EQ(bign{25}.factorial(), "15511210043330985984000000");
    EXPECT_EQ(bign{-3}.factorial(), 1);

    bign value = 99;
    EXPECT_EQ(value++, 99);
    EXPECT_EQ(value--, 100);
    EXPECT_EQ(--value, 98);
    // Both operands are the same object, so the product must not overwrite digits that are still
    // to be read: 98 * 98 = 9604.
    EXPECT_EQ(value *= value, 9604);
}

} // namespace
