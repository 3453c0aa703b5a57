#pragma once

#include <vector>

namespace qor {

class DataInputStreamEx;

/// One rule of a firing pattern or flight path: in every frame in which all its conditions hold, it sets one
/// numbered property of its holder or starts easing it.
struct BulletScriptM {
    enum Comparison : char { GREATER = 0, EQUAL = 1, LESS = 2 };
    enum ValueMode : char { ABSOLUTE = 0, ADD = 1, SUBTRACT = 2 };
    /// Any other kind is linear.
    enum Easing : char { AT_ONCE = 1, IN_OUT = 2 };

    struct Condition {
        short prop = 0;
        char op = GREATER;
        float value = 0;
    };

    std::vector<Condition> conditions{};
    short prop = 0;
    char valueMode = ABSOLUTE;
    float value = 0;
    int frames = 0;
    char easing = AT_ONCE;

    static BulletScriptM read(DataInputStreamEx& stream);
};

/// Scripts that share one frame counter.
struct BulletScriptGroupM {
    short header[2] = {};
    std::vector<BulletScriptM> scripts;

    /// A count and that many groups.
    static std::vector<BulletScriptGroupM> readList(DataInputStreamEx& stream);
};

} // namespace qor
