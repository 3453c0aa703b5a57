#pragma once

#include <set>
#include <string>

namespace skeleton {

struct SkeletonData;

struct ReadResult {
    /// Empty when the text was read.
    std::string error;
    /// The features of the text that the runtime leaves out.
    std::set<std::string> refused;
    /// Its bones chain deeper than `tessel::MAX_NESTING_DEPTH`, so that nothing of it is read.
    bool nestedTooDeep = false;
};

/// Fills `data`, whose atlas is already set, from the text of a skeleton file. Lengths are multiplied by `scale`.
ReadResult readSkeleton(const std::string& json, float scale, SkeletonData& data);

} // namespace skeleton
