#pragma once

#include <functional>
#include <string>

namespace cc {
class Spine;
}

namespace tessel {
class Node;
}

namespace qor {

/// A skeleton that loops the animation, added to the parent. Null when the skeleton is missing.
cc::Spine* addLoopingSkeleton(tessel::Node& parent, const std::string& file, const std::string& animation, int z,
                              int tag);

/// A node that plays the animation once, removes itself and then calls `next`. The game waits for these, so when the
/// skeleton or its animation is missing, `next` comes on the next frame. Removing the node early cancels it.
tessel::Node* createInterlude(const std::string& file, const std::string& animation, std::function<void()> next);

/// "cn" for Chinese, "en" for every other language.
std::string getLanguageSkin();

} // namespace qor
