// The actions that move a node.

#include "tessel/actions/Actions.h"

#include "tessel/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessel::actions {
namespace {

/// Moves a node along `path(start, progress)`. Whatever else moves the node meanwhile shifts the rest of the path.
template <class Path>
class Motion final : public IntervalAction {
public:
    Motion(float seconds, Path path) : IntervalAction(seconds), path(std::move(path)) {}

    IntervalAction* clone() const override { return autoreleased(new Motion(getDuration(), path)); }

    void startWithTarget(Node* node) override {
        IntervalAction::startWithTarget(node);
        // Both begin at the same place, so the first update sees only what has moved the node
        // since the start.
        start = previous = node->getPosition3D();
        shift = {};
    }

    void update(float progress) override {
        // Any distance from where this motion last put the node is the work of others. Say moveBy
        // 100 has put it at 50 and something pushes it to 60: at progress 0.6 the shift is 10 and
        // the node goes to 60 + 10 = 70. As `previous` includes the shift, no push counts twice.
        shift += target->getPosition3D() - previous;
        previous = path(start, progress) + shift;
        // Subclasses hook the flat setter, so it is the one to use unless the depth changes.
        if (previous.z == target->getPosition3D().z)
            target->setPosition(Vec2(previous));
        else
            target->setPosition3D(previous);
    }

private:
    Path path;
    Vec3 start{};
    Vec3 previous{};
    Vec3 shift{};
};

// Deduces the path's type, since the type of a lambda cannot be written out.
template <class Path>
IntervalAction* motion(float seconds, Path path) {
    return autoreleased(new Motion<Path>(seconds, std::move(path)));
}

/// A motion along `path(start, progress)` that keeps the node's depth.
template <class Path>
IntervalAction* flatMotion(float seconds, Path path) {
    // The path's depth stays at `start.z`, so a change of depth by something else enters through
    // the shift alone.
    return motion(seconds,
                  [path = std::move(path)](Vec3 start, float t) { return Vec3(path(Vec2(start), t), start.z); });
}

/// Exact at both ends.
Vec2 between(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

Vec2 hop(float height, int jumps, float t) {
    const float phase = std::fmod(t * static_cast<float>(std::max(jumps, 0)), 1.f);
    return {0, height * 4 * phase * (1 - phase)};
}

// The weights add up to 1; at 0 only the start counts and at 1 only the end.
Vec2 bezierAt(Vec2 start, const BezierCurve& curve, float t) {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * curve.control1 + 3 * u * t * t * curve.control2 + t * t * t * curve.end;
}

// Needs at least one point. With 4 points, progress 0.5 gives place 1.5, which is halfway along
// segment 1, from point 1 to point 2.
Vec2 splineAt(const std::vector<Vec2>& points, float tension, float progress) {
    const int last = static_cast<int>(points.size()) - 1;
    // Clamping repeats the end points, so the outer segments have the neighbour that their
    // tangents need.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    const float place = progress * static_cast<float>(last);
    // At progress 1 the last segment is used with a local position of 1, instead of one that
    // starts at the last point. A single point gives segment 0 with both ends equal.
    const int segment = std::clamp(static_cast<int>(place), 0, std::max(last - 1, 0));
    const Vec2 from = point(segment);
    const Vec2 to = point(segment + 1);
    // A cardinal segment is the Bezier curve whose handles are a third of its tangents.
    const float handle = (1 - tension) / 6;
    // Tension 0 gives handles of a sixth of the distance between the neighbours; at 1 they vanish
    // and the segments are straight.
    const BezierCurve curve{from + handle * (to - point(segment - 1)), to - handle * (point(segment + 2) - from), to};
    return bezierAt(from, curve, place - static_cast<float>(segment));
}

} // namespace

IntervalAction* moveTo(float seconds, Vec2 position) {
    return flatMotion(seconds, [=](Vec2 start, float t) { return between(start, position, t); });
}

IntervalAction* moveBy(float seconds, Vec2 offset) {
    return moveBy3D(seconds, Vec3(offset, 0));
}

IntervalAction* moveBy3D(float seconds, Vec3 offset) {
    return motion(seconds, [=](Vec3 start, float t) { return start + offset * t; });
}

IntervalAction* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return flatMotion(seconds,
                      [=](Vec2 start, float t) { return between(start, position, t) + hop(height, jumps, t); });
}

IntervalAction* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return flatMotion(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

IntervalAction* bezierTo(float seconds, const BezierCurve& curve) {
    return flatMotion(seconds, [=](Vec2 start, float t) { return bezierAt(start, curve, t); });
}

IntervalAction* bezierBy(float seconds, const BezierCurve& curve) {
    // The curve is taken from the origin and then added to the start, so its control points and
    // end are offsets.
    return flatMotion(seconds, [=](Vec2 start, float t) { return start + bezierAt({}, curve, t); });
}

IntervalAction* splineTo(float seconds, std::vector<Vec2> points, float tension) {
    // splineAt() would index into an empty list.
    if (points.empty())
        return nullptr;
    // The start is ignored, so the first update puts the node on the spline wherever it was
    // before.
    return flatMotion(seconds, [=](Vec2, float t) { return splineAt(points, tension, t); });
}

IntervalAction* splineBy(float seconds, std::vector<Vec2> points, float tension) {
    if (points.empty())
        return nullptr;
    return flatMotion(seconds, [=](Vec2 start, float t) { return start + splineAt(points, tension, t); });
}

} // namespace tessel::actions
