#include "data/util/EndlessReplacement.h"

#include <algorithm>
#include <span>

namespace qor {

namespace {

using Codes = std::span<const int>;

/// The `length` codes that end at `end`, fewer at the start of the text.
Codes before(Codes text, int end, int length) {
    return text.subspan(std::max(end - length, 0), std::min(end, length));
}

} // namespace

bool EndlessReplacement::repeats(const std::vector<int>& text, int match) {
    if (keptMatch < 0) {
        keep(text, match);
        return false;
    }
    if (grewAroundKept(text, match)) {
        return true;
    }
    untouchedFront = std::min(untouchedFront, match);
    untouchedBack = std::min(untouchedBack, static_cast<int>(text.size()) - match - context - 1);
    if (++sinceKept == keepAfter) {
        keep(text, match);
        keepAfter *= 2;
    }
    return false;
}

bool EndlessReplacement::grewAroundKept(const std::vector<int>& text, int match) const {
    const Codes old{kept}, now{text};
    const int oldLength = static_cast<int>(old.size());
    const int left = match - keptMatch;
    if (left < 0 || std::ssize(now) - oldLength < left) {
        return false;
    }
    // No replacement since has reached the front or the back, so both texts have them. The kept text is
    // front + middle + back; the question is whether the text is front + left part + middle + right part + back.
    const int front = untouchedFront;
    const int back = std::min(untouchedBack, oldLength - front);
    const Codes middle = old.subspan(front, oldLength - front - back);
    // A match that reaches from the left part into the middle must start as one from the front would.
    return std::ranges::equal(middle, now.subspan(front + left, middle.size())) &&
           std::ranges::equal(before(old, front, context), before(now, front + left, context));
}

void EndlessReplacement::keep(const std::vector<int>& text, int match) {
    kept = text;
    keptMatch = untouchedFront = match;
    untouchedBack = static_cast<int>(text.size()) - match - context - 1;
    sinceKept = 0;
}

} // namespace qor
