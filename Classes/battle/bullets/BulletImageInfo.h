#pragma once

#include "tessel/actions/Animation.h"
#include "tessel/base/Geometry.h"
#include "tessel/base/Ref.h"

#include <string>

namespace tessel {
class Action;
class Texture;
} // namespace tessel

namespace qor {

/// One row of the bullet image table: a picture or flip book with its hit box, and the way in which bullets that
/// wear it curl and bounce.
class BulletImageInfo {
public:
    static constexpr int TABLE = 32;

    explicit BulletImageInfo(int row);
    ~BulletImageInfo();

    /// The flip book, repeated for ever; null without frames.
    tessel::Action* getAnimate() const;
    /// Loaded on first use; null when there is no such file.
    tessel::Texture* getTexture();

    std::string name;
    tessel::Ref<tessel::Animation> animation;
    tessel::Rect box; ///< Its origin is the offset of the box's centre.
    bool curls = false;
    int curlSpeed = 0; ///< Units a frame along the circle.
    int curlSenseCode = 0;
    int curlRadius = 0;
    int edgeBounces = 0;
    int targetBounces = 0;
    bool bouncesAtTop = false;

private:
    tessel::Ref<tessel::Texture> texture;
};

} // namespace qor
