#pragma once

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// A set of N numbered flags. A number outside the set reads as clear and cannot be set.
/// As text it is N characters '0' or '1', with bit 0 last.
template <int N>
class Bits {
public:
    /// A short text fills the low bits, a long one is cut to its first N characters. Only '1' sets a bit.
    static Bits fromText(std::string_view text) {
        const int length = static_cast<int>(std::min<std::size_t>(text.size(), N));
        Bits result;
        for (int i = 0; i < length; ++i) {
            if (text[i] == '1') {
                result.set(length - 1 - i);
            }
        }
        return result;
    }

    std::string toText() const { return bits.to_string(); }

    bool test(int bit) const { return contains(bit) && bits[bit]; }
    int count() const { return static_cast<int>(bits.count()); }
    static constexpr bool contains(int bit) { return bit >= 0 && bit < N; }

    /// The numbers of the bits that are set (or clear), ascending.
    std::vector<int> indices(bool state = true) const {
        std::vector<int> result;
        for (int bit = 0; bit < N; ++bit) {
            if (bits[bit] == state) {
                result.push_back(bit);
            }
        }
        return result;
    }

    void set(int bit) {
        if (contains(bit)) {
            bits[bit] = true;
        }
    }
    void reset() { bits.reset(); }

private:
    std::bitset<N> bits;
};
