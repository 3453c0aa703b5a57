#pragma once

#include "qorCore/component/base/Lookup.h"
#include "tessel/base/Geometry.h"

#include <array>

namespace cc {

/// One of the eight ways in which the editor lays a rectangle of an image into a clip frame or a map build.
struct PieceTransform {
    /// A code outside 0 to 7 is the plain piece.
    static PieceTransform ofCode(int code) {
        constexpr std::array<PieceTransform, 8> BY_CODE{
            {{false, 0}, {false, 270}, {false, 180}, {false, 90}, {true, 0}, {true, 180}, {true, 90}, {true, 270}}};
        return valueOr(findAt(BY_CODE, code), {});
    }

    /// The code of a piece in a frame that is mirrored as a whole. 6 and 7 keep theirs.
    static int mirrorCode(int code) {
        constexpr std::array MIRRORED{4, 6, 5, 7, 0, 2};
        return valueOr(findAt(MIRRORED, code), code);
    }

    /// Exchanges x and y when the piece lies on its side.
    tessel::Vec2 turn(tessel::Vec2 extent) const {
        return rotation % 180 == 0 ? extent : tessel::Vec2{extent.y, extent.x};
    }

    /// The middle of a piece of that size whose top left corner, once turned, lies at `topLeft` (y up).
    tessel::Vec2 centerOf(tessel::Vec2 topLeft, const tessel::Size& size) const {
        return topLeft + turn(size.toVec2()) * tessel::Vec2{0.5f, -0.5f};
    }

    bool flipped = false;
    int rotation = 0; ///< Degrees clockwise.
};

} // namespace cc
