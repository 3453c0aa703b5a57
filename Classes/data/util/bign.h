#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

/// A signed decimal integer of up to 10000 digits: the money of the wingman hangar outgrows any machine integer.
/// It never allocates, and every operation, copying included, touches only the digits in use.
/// A result that needs more digits keeps its lowest 10000; dividing by zero gives zero.
class bign {
public:
    static constexpr int CAPACITY = 10000;

    bign();
    bign(int value);
    /// Digits after an optional '-'. Any other text, or one that is too long, reads as 0.
    bign(const char* text);
    bign(const std::string& text);
    bign(const bign& other);
    bign& operator=(const bign& other);

    /// Leading zeros that were parsed are printed again.
    std::string toStr() const;
    /// Drops leading zeros.
    void clean();

    friend std::strong_ordering operator<=>(const bign& a, const bign& b);
    friend bool operator==(const bign& a, const bign& b);

    friend bign operator+(const bign& a, const bign& b);
    friend bign operator-(const bign& a, const bign& b);
    friend bign operator*(const bign& a, const bign& b);
    /// Rounds towards zero.
    friend bign operator/(const bign& a, const bign& b);
    /// Has the sign of `a`.
    friend bign operator%(const bign& a, const bign& b);

    bign& operator+=(const bign& other) { return *this = *this + other; }
    bign& operator-=(const bign& other) { return *this = *this - other; }
    bign& operator*=(const bign& other) { return *this = *this * other; }
    bign& operator/=(const bign& other) { return *this = *this / other; }
    bign& operator++() { return *this += 1; }
    bign& operator--() { return *this -= 1; }
    bign operator++(int);
    bign operator--(int);

    /// 1 when the exponent is not above 0.
    bign pow(const bign& exponent) const;
    /// 1 below 1.
    bign factorial() const;
    /// Rounded down; -1 for a negative value.
    bign Sqrt() const;

private:
    static std::strong_ordering compareMagnitudes(const bign& a, const bign& b);
    static bign sum(const bign& a, const bign& b, bool bNegative);
    static void divide(const bign& a, const bign& b, bign& quotient, bign& remainder);
    void parse(std::string_view text);
    int digitAt(int place) const { return place < len ? digits[place] : 0; }
    int significantDigits() const;
    bool isZero() const;

    int len = 1;
    bool negative = false;                    ///< Never set for zero.
    std::array<std::int8_t, CAPACITY> digits; ///< Least significant first; only the first `len` hold a value.
};

std::istream& operator>>(std::istream& in, bign& value);
std::ostream& operator<<(std::ostream& out, const bign& value);
