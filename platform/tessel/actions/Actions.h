#pragma once

#include "tessel/actions/Action.h"
#include "tessel/actions/Easing.h"
#include "tessel/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tessel {
class Animation;
}

/// The ready-made actions. Each function gives a new, clonable action that is released at the frame's end unless it
/// is run or held:
///
///     node->runAction(sequence({delay(0.5f), ease(moveTo(1, {240, 500}), Easing::SineOut), removeSelf()}));
namespace tessel::actions {

// Composites. Null parts of a list are left out; wrapping a null action gives null.

IntervalAction* sequence(const std::vector<FiniteTimeAction*>& parts);
/// All parts at once; lasts as long as the longest.
IntervalAction* spawn(const std::vector<FiniteTimeAction*>& parts);
IntervalAction* repeat(FiniteTimeAction* action, int times);
/// Never done. As a part of a composite it takes no time there and goes on as an action of its own on the node.
FiniteTimeAction* repeatForever(FiniteTimeAction* action);
IntervalAction* ease(FiniteTimeAction* action, Easing easing, float rate = 2);
IntervalAction* delay(float seconds);

// Instant actions.

InstantAction* call(std::function<void()> function);
/// The function gets the node that runs the action.
InstantAction* callWithNode(std::function<void(Node*)> function);
InstantAction* show();
InstantAction* hide();
/// Removes the node from its parent, with clean-up.
InstantAction* removeSelf();

// Motion. Motions that run together add to each other, and to changes made to the position directly.

struct BezierCurve {
    Vec2 control1{};
    Vec2 control2{};
    Vec2 end{};
};

/// The tension at which a cardinal spline is a Catmull-Rom spline.
inline constexpr float CATMULL_ROM_TENSION = 0;

IntervalAction* moveTo(float seconds, Vec2 position);
IntervalAction* moveBy(float seconds, Vec2 offset);
IntervalAction* moveBy3D(float seconds, Vec3 offset);
IntervalAction* jumpTo(float seconds, Vec2 position, float height, int jumps);
IntervalAction* jumpBy(float seconds, Vec2 offset, float height, int jumps);
IntervalAction* bezierTo(float seconds, const BezierCurve& curve);
IntervalAction* bezierBy(float seconds, const BezierCurve& curve);
/// A cardinal spline that starts at the first point and takes equal time between points; null without points.
IntervalAction* splineTo(float seconds, std::vector<Vec2> points, float tension = CATMULL_ROM_TENSION);
/// The same, with the points as offsets from where the node starts.
IntervalAction* splineBy(float seconds, std::vector<Vec2> points, float tension = CATMULL_ROM_TENSION);

// Scale, rotation and skew. Angles are degrees, clockwise; "to" an angle takes the shorter way round.

IntervalAction* scaleTo(float seconds, float scale);
IntervalAction* scaleTo(float seconds, float x, float y);
IntervalAction* scaleTo3D(float seconds, Vec3 scale);
/// Multiplies the scale that the node starts with.
IntervalAction* scaleBy(float seconds, float factor);
IntervalAction* scaleBy(float seconds, float x, float y);
IntervalAction* scaleBy3D(float seconds, Vec3 factor);
IntervalAction* rotateTo(float seconds, float degrees);
IntervalAction* rotateBy(float seconds, float degrees);
IntervalAction* rotateTo3D(float seconds, Vec3 degrees);
IntervalAction* rotateBy3D(float seconds, Vec3 degrees);
IntervalAction* skewTo(float seconds, float x, float y);
IntervalAction* skewBy(float seconds, float x, float y);

/// A camera's way round a node: `angleZ` is how far it has left the view axis, `angleX` in which direction (0 is
/// sideways, 90 upwards). The picture has no perspective, so the radius does not change it.
struct Orbit {
    float radius = 1;
    float radiusDelta = 0;
    float angleZ = 0;
    float angleZDelta = 0;
    float angleX = 0;
    float angleXDelta = 0;
};

/// Turns the node as it would look from the orbiting camera.
IntervalAction* orbitCamera(float seconds, const Orbit& orbit);

// Looks.

IntervalAction* fadeIn(float seconds);
IntervalAction* fadeOut(float seconds);
IntervalAction* fadeTo(float seconds, std::uint8_t opacity);
IntervalAction* tintTo(float seconds, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
IntervalAction* tintBy(float seconds, int red, int green, int blue);
/// Hides and shows the node `times` times, and leaves it as it found it.
IntervalAction* blink(float seconds, int times);
/// Plays the frames once on a sprite and leaves the last one showing; null for a null animation.
IntervalAction* animate(Animation* animation);

} // namespace tessel::actions
