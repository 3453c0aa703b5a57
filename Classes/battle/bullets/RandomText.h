#pragma once

#include <string>

namespace qor {

/// A number of an emitter model that may vary from use to use, written "12" or "12+3". The emitter keeps the base
/// as a property that scripts can move; the spread stays.
class RandomText {
public:
    RandomText() = default;
    explicit RandomText(const std::string& text);

    int base() const { return middle; }
    /// `current` itself without a spread; else one draw from current - spread to current + spread - 1.
    float vary(float current) const;

private:
    int middle = 0;
    int spread = 0;
};

} // namespace qor
