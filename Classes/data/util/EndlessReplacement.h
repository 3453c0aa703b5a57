#pragma once

#include <vector>

namespace qor {

/// Watches the replacements of a text that is searched again from its start after each one, and tells when they
/// would go on for ever.
/// Each text is compared with one kept from a while ago. When the newer text is the older one with something put in
/// on each side of all that the replacements since then have touched, and its first match has moved by what was put
/// in on the left, the same replacements will happen again there, and again, without end. A text that comes back
/// unchanged is the case where nothing was put in. Kept texts are renewed after 1, 2, 4, 8 ... replacements, so a run
/// that repeats is found within a few of its rounds, while one that ends is compared at little cost.
class EndlessReplacement {
public:
    /// `patternLength` is the length of what is replaced.
    explicit EndlessReplacement(int patternLength) : context(patternLength - 1) {}

    /// Called after each replacement, with the text and where its next match starts.
    bool repeats(const std::vector<int>& text, int match);

private:
    bool grewAroundKept(const std::vector<int>& text, int match) const;
    void keep(const std::vector<int>& text, int match);

    /// How far before a place a match that takes it in can start.
    int context;
    std::vector<int> kept;
    int keptMatch = -1;
    /// Since the kept text: how much of its front and its back no match has reached.
    int untouchedFront = 0;
    int untouchedBack = 0;
    int sinceKept = 0;
    int keepAfter = 1;
};

} // namespace qor
