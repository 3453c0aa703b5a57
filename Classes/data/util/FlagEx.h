#pragma once

namespace qor {

/// A word of bit flags.
class FlagEx {
public:
    constexpr explicit FlagEx(int value = 0) : word(value) {}

    constexpr void setFlag(int bits) { word |= bits; }
    constexpr void clearFlag(int bits) { word = clearFlag(word, bits); }
    /// True when all of the bits are set.
    constexpr bool checkFlag(int bits) const { return checkFlag(word, bits); }
    constexpr int getFlagValue() const { return word; }

    static constexpr int clearFlag(int value, int bits) { return value & ~bits; }
    static constexpr bool checkFlag(int value, int bits) { return (value & bits) == bits; }

private:
    int word;
};

} // namespace qor
