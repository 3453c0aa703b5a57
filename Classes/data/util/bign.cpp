/*
 * Pencil-and-paper arithmetic on decimal digits, least significant first. Addition and subtraction
 * meet in sum, division and remainder in divide, and pow, factorial and Sqrt are built from these
 * operators. Places from len upwards hold leftovers, so code that may look beyond a number's end
 * has to read zero there instead. Results pass through clean, which drops leading zeros and keeps
 * zero from being negative; comparison relies on the latter.
 */
#include "data/util/bign.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace {

constexpr int BASE = 10;

/// The digits of a number, least significant first, as long division sees a stretch of its remainder.
struct DigitRun {
    // Points into the remainder itself, so a subtraction changes it in place.
    std::int8_t* digits;
    int count;
};

/// Takes the divisor off the run unless that would leave less than nothing. The run is at least as long.
bool subtractIfFits(DigitRun run, const std::int8_t* divisor, int divisorCount) {
    const auto divisorAt = [=](int place) { return place < divisorCount ? divisor[place] : 0; };
    int top = run.count - 1;
    // Finds the highest place that differs. Equal numbers stop at place 0 and still fit, leaving
    // zero.
    while (top > 0 && run.digits[top] == divisorAt(top)) {
        --top;
    }
    if (run.digits[top] < divisorAt(top)) {
        return false;
    }
    // The comparison above ensures that no borrow is left at the end. For 42 - 17, 2 - 7 gives 5
    // with a borrow, then 4 - 1 - 1 gives 2.
    int borrow = 0;
    for (int place = 0; place < run.count; ++place) {
        const int digit = run.digits[place] - divisorAt(place) - borrow;
        borrow = digit < 0;
        run.digits[place] = static_cast<std::int8_t>(digit + BASE * borrow);
    }
    return true;
}

} // namespace

bign::bign() {
    digits[0] = 0;
}

// The loop runs at least once, so 0 gets its one digit. The sign is removed from each remainder
// and not from the value, because the lowest int has no positive counterpart.
bign::bign(int value) : len(0), negative(value < 0) {
    do {
        digits[len++] = static_cast<std::int8_t>(std::abs(value % BASE));
        value /= BASE;
    } while (value != 0);
}

bign::bign(const char* text) {
    parse(text ? text : "");
}

bign::bign(const std::string& text) {
    parse(text);
}

bign::bign(const bign& other) {
    *this = other;
}

// Copies only the digits in use; whatever the target held above them stays.
bign& bign::operator=(const bign& other) {
    if (this != &other) {
        len = other.len;
        negative = other.negative;
        std::copy_n(other.digits.begin(), len, digits.begin());
    }
    return *this;
}

// A lone "-" is empty after the sign is cut and reads as 0. The sign is decided last, since isZero
// needs the length and digits in place; "-0" becomes plain 0.
void bign::parse(std::string_view text) {
    const bool minus = text.starts_with('-');
    text.remove_prefix(minus ? 1 : 0);
    if (text.empty() || text.size() > CAPACITY || text.find_first_not_of("0123456789") != std::string_view::npos) {
        text = "0";
    }
    len = static_cast<int>(text.size());
    std::transform(text.rbegin(), text.rend(), digits.begin(),
                   [](char c) { return static_cast<std::int8_t>(c - '0'); });
    negative = minus && !isZero();
}

std::string bign::toStr() const {
    std::string text = negative ? "-" : "";
    for (int place = len - 1; place >= 0; --place) {
        text += static_cast<char>('0' + digits[place]);
    }
    return text;
}

int bign::significantDigits() const {
    int count = len;
    while (count > 1 && digits[count - 1] == 0) {
        --count;
    }
    return count;
}

bool bign::isZero() const {
    return digits[0] == 0 && significantDigits() == 1;
}

void bign::clean() {
    len = significantDigits();
    negative = negative && !isZero();
}

// Numbers of different length compare correctly because digitAt gives 0 past the end, so "007"
// equals "7".
std::strong_ordering bign::compareMagnitudes(const bign& a, const bign& b) {
    int place = std::max(a.len, b.len) - 1;
    while (place > 0 && a.digitAt(place) == b.digitAt(place)) {
        --place;
    }
    return a.digitAt(place) <=> b.digitAt(place);
}

std::strong_ordering operator<=>(const bign& a, const bign& b) {
    if (a.negative != b.negative) {
        return b.negative <=> a.negative;
    }
    // Of two negative numbers the one with the larger magnitude is smaller, hence the swap.
    return a.negative ? bign::compareMagnitudes(b, a) : bign::compareMagnitudes(a, b);
}

bool operator==(const bign& a, const bign& b) {
    return std::is_eq(a <=> b);
}

/// The sum of `a` and the magnitude of `b` under the given sign.
bign bign::sum(const bign& a, const bign& b, bool bNegative) {
    // Working from the larger magnitude means a subtraction cannot end below zero, and the result
    // takes that number's sign: 5 + (-8) becomes 8 - 5 = 3 with a minus.
    const bool aIsLarger = std::is_gteq(compareMagnitudes(a, b));
    const bign& larger = aIsLarger ? a : b;
    const bign& smaller = aIsLarger ? b : a;
    const int direction = a.negative == bNegative ? 1 : -1;

    bign result;
    result.negative = aIsLarger ? a.negative : bNegative;
    // One extra place takes a last carry, as in 99 + 1. At full capacity that carry is lost.
    result.len = std::min(larger.len + 1, CAPACITY);
    int carry = 0;
    for (int place = 0; place < result.len; ++place) {
        const int digit = larger.digitAt(place) + direction * smaller.digitAt(place) + carry;
        // The carry is 1 after 7 + 8 = 15 and -1 after 2 - 7 = -5; both leave the digit 5.
        carry = digit < 0 ? -1 : digit / BASE;
        result.digits[place] = static_cast<std::int8_t>(digit - BASE * carry);
    }
    result.clean();
    return result;
}

bign operator+(const bign& a, const bign& b) {
    return bign::sum(a, b, b.negative);
}

bign operator-(const bign& a, const bign& b) {
    return bign::sum(a, b, !b.negative);
}

// Fills one result place at a time from all digit pairs that meet there. For 12 * 34: 8, then 6 +
// 4 = 10 leaves 0 and carries 1, then 3 + 1 = 4, giving 408. A column adds at most 10000 * 81 to
// the carry, which fits an int.
bign operator*(const bign& a, const bign& b) {
    bign result;
    result.negative = a.negative != b.negative;
    result.len = std::min(a.len + b.len, bign::CAPACITY);
    int carry = 0;
    for (int place = 0; place < result.len; ++place) {
        for (int i = std::max(0, place - b.len + 1), last = std::min(place, a.len - 1); i <= last; ++i) {
            carry += a.digits[i] * b.digits[place - i];
        }
        result.digits[place] = static_cast<std::int8_t>(carry % BASE);
        carry /= BASE;
    }
    result.clean();
    return result;
}

/// Long division. Both results must be 0 on entry, and stay so for a divisor of 0.
void bign::divide(const bign& a, const bign& b, bign& quotient, bign& remainder) {
    if (b.isZero()) {
        return;
    }
    remainder = a;
    const int divisorLength = b.significantDigits();
    // When the divisor is longer, the loop is skipped and the quotient keeps its single 0, with
    // all of the dividend as remainder.
    quotient.len = std::max(1, a.len - divisorLength + 1);
    for (int place = a.len - divisorLength; place >= 0; --place) {
        // The run has one digit more than the divisor, for what the previous place left over; the
        // top place has none. For 952 / 7: 9 gives 1 and leaves 2, 25 gives 3 and leaves 4, 42
        // gives 6.
        const DigitRun run{&remainder.digits[place], std::min(divisorLength + 1, a.len - place)};
        quotient.digits[place] = 0;
        while (subtractIfFits(run, b.digits.data(), divisorLength)) {
            ++quotient.digits[place];
        }
    }
    quotient.negative = a.negative != b.negative;
    quotient.clean();
    remainder.clean();
}

bign operator/(const bign& a, const bign& b) {
    bign quotient;
    bign remainder;
    bign::divide(a, b, quotient, remainder);
    return quotient;
}

bign operator%(const bign& a, const bign& b) {
    bign quotient;
    bign remainder;
    bign::divide(a, b, quotient, remainder);
    return remainder;
}

bign bign::operator++(int) {
    const bign before = *this;
    ++*this;
    return before;
}

bign bign::operator--(int) {
    const bign before = *this;
    --*this;
    return before;
}

// Squares repeatedly and multiplies in the squares for the exponent's odd steps: 3 to the 5th is 3
// * 81. The last squaring is skipped because nothing would use it.
bign bign::pow(const bign& exponent) const {
    bign result = 1;
    bign square = *this;
    for (bign left = exponent; left > 0; left /= 2) {
        if (left.digits[0] % 2 != 0) {
            result *= square;
        }
        if (left > 1) {
            square *= square;
        }
    }
    return result;
}

bign bign::factorial() const {
    bign result = 1;
    // Once the kept digits are all zero, further factors cannot change them, so the loop ends.
    for (bign factor = 2; factor <= *this && !result.isZero(); ++factor) {
        result *= factor;
    }
    return result;
}

bign bign::Sqrt() const {
    if (negative || isZero()) {
        return negative ? -1 : 0;
    }
    // Newton's method falls steadily from any start above the root.
    bign root = bign{BASE}.pow((significantDigits() + 1) / 2);
    // Stops at the first step that does not fall. For 50 the start is 10, then (10 + 5) / 2 = 7,
    // then 7 again, so the root is 7.
    for (bign next; (next = (root + *this / root) / 2) < root;) {
        root = next;
    }
    return root;
}

// Takes one word up to white space. A failed read leaves the word empty, which sets the value to
// 0.
std::istream& operator>>(std::istream& in, bign& value) {
    std::string token;
    in >> token;
    value = token;
    return in;
}

std::ostream& operator<<(std::ostream& out, const bign& value) {
    return out << value.toStr();
}
