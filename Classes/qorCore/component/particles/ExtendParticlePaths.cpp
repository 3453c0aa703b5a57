// The motion paths of ExtendParticleDataManager, built as engine actions.
#include "qorCore/component/particles/ExtendParticleDataManager.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/particles/ParticleNode.h"
#include "tessel/actions/Actions.h"
#include "tessel/base/Random.h"

namespace cc {

namespace {

using namespace tessel::actions;
using tessel::Easing;
using tessel::FiniteTimeAction;

/// By ease number, from 1.
constexpr std::array EASES{
    Easing::BackIn,           Easing::BackInOut,      Easing::BackOut,      Easing::BounceIn,
    Easing::BounceInOut,      Easing::BounceOut,      Easing::CircleIn,     Easing::CircleInOut,
    Easing::CircleOut,        Easing::CubicIn,        Easing::CubicInOut,   Easing::CubicOut,
    Easing::ElasticIn,        Easing::ElasticInOut,   Easing::ElasticOut,   Easing::ExponentialIn,
    Easing::ExponentialInOut, Easing::ExponentialOut, Easing::QuadraticIn,  Easing::QuadraticInOut,
    Easing::QuadraticOut,     Easing::QuarticIn,      Easing::QuarticInOut, Easing::QuarticOut,
    Easing::QuinticIn,        Easing::QuinticInOut,   Easing::QuinticOut,   Easing::SineIn,
    Easing::SineInOut,        Easing::SineOut};

/// The count comes from a file, and every rebuilt pass is a tree of actions.
constexpr int MOST_PASSES = 1000;

// Uniform between value - variance and value + variance: with 10 and 3, real(0, 6) - 3 brings the
// result to between 7 and 13.
float drawn(float value, float variance) {
    return value + tessel::Random::real(0, 2 * variance) - variance;
}

tessel::Vec3 drawn(const VariedVector& vector) {
    tessel::Vec3 result{};
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = drawn(vector.value[axis], vector.variance[axis]);
    return result;
}

// Falls back to the plain action for a number without an easing, so that a bad number costs the
// easing but not the motion.
FiniteTimeAction* eased(int ease, FiniteTimeAction* action) {
    FiniteTimeAction* wrapped = ExtendParticleDataManager::createEaseAction(ease, action);
    return wrapped ? wrapped : action;
}

FiniteTimeAction* buildMove(const PathPointData& point, float seconds) {
    if (point.moveType == PathPointData::Straight)
        return moveBy3D(seconds, drawn(point.target));
    if (point.moveType != PathPointData::Bezier)
        return nullptr;
    // The drawn target loses its z here, so a Bezier move, unlike a straight one, stays in the
    // plane.
    const tessel::Vec2 end = drawn(point.target);
    return bezierBy(seconds, {.control1 = drawn(point.control1), .control2 = drawn(point.control2), .end = end});
}

/// Null for a point that does nothing.
FiniteTimeAction* buildPoint(const PathPointData& point) {
    // Drawn once for the point, so that its move, turn, scale and skew end together. The floor
    // keeps a variance larger than the duration from giving a negative time.
    const float seconds = std::max(drawn(point.duration, point.durationVar), 0.0f);
    std::vector<FiniteTimeAction*> parts;
    if (FiniteTimeAction* move = buildMove(point, seconds))
        parts.push_back(eased(point.moveEase, move));
    if (const auto& turn = point.rotate; turn.enabled)
        parts.push_back(eased(turn.ease, (turn.relative ? rotateBy3D : rotateTo3D)(seconds, drawn(turn.amount))));
    if (const auto& scale = point.scale; scale.enabled)
        parts.push_back(eased(scale.ease, (scale.relative ? scaleBy3D : scaleTo3D)(seconds, drawn(scale.amount))));
    if (const auto& skew = point.skew; skew.enabled) {
        const tessel::Vec3 amount = drawn(skew.amount);
        parts.push_back(eased(skew.ease, (skew.relative ? skewBy : skewTo)(seconds, amount.x, amount.y)));
    }
    // The event is copied into the callback, which runs after this call has returned and so must
    // not refer to the point. Being one part of the spawn, it fires when the point begins, not
    // when it ends.
    for (const EventData& event : point.events)
        parts.push_back(callWithNode([event](tessel::Node* node) {
            ExtendParticleDataManager::getInstance().fireEvent(event, node, {0, 0});
        }));
    if (parts.size() > 1)
        return spawn(parts);
    return parts.empty() ? nullptr : parts[0];
}

/// Null for a path whose points do nothing.
FiniteTimeAction* buildPass(const PathData& path) {
    std::vector<FiniteTimeAction*> points;
    // Points without an action are left out, so the sequence never holds a null.
    for (const PathPointData& point : path.points)
        if (FiniteTimeAction* action = buildPoint(point))
            points.push_back(action);
    return points.empty() ? nullptr : eased(path.ease, sequence(points));
}

FiniteTimeAction* buildAllPasses(const PathData& path) {
    FiniteTimeAction* first = buildPass(path);
    const int count = std::clamp(path.repeatCount, 0, MOST_PASSES);
    if (!first || (!path.repeatForever && count == 0))
        return nullptr;
    // The one pass is played again with the draws it was built with. No further actions are built,
    // so the count is passed on without the limit.
    if (!path.rebuildEachPass)
        return path.repeatForever ? repeatForever(first) : repeat(first, path.repeatCount);
    // The callback at the end of the pass starts the path afresh: the node goes back to its start
    // with a newly drawn offset, and the next pass gets new draws. The name is captured rather
    // than the record, so a path that is gone by then just ends.
    if (path.repeatForever)
        return sequence({first, callWithNode([name = path.name](tessel::Node* node) {
                             ExtendParticleDataManager::getInstance().runPathToNode(name, node);
                         })});
    std::vector<FiniteTimeAction*> passes{first};
    // No null gets in: whether a pass has actions depends on the record and not on the draws, so
    // if the first was built, the others are too.
    while (std::ssize(passes) < count)
        passes.push_back(buildPass(path));
    return eased(path.ease, sequence(passes));
}

} // namespace

FiniteTimeAction* ExtendParticleDataManager::createEaseAction(int number, FiniteTimeAction* action) {
    if (number == 0)
        return action;
    // Number 1 is BackIn and 30, the last, is SineOut; others give null. Widening before the
    // subtraction keeps the smallest int from overflowing.
    const Easing* easing = findAt(EASES, std::int64_t{number} - 1);
    return easing ? ease(action, *easing) : nullptr;
}

// Gives a single pass, whatever the record says about repeats, and leaves offset and tag to
// runPathToNode. The node only has to be non-null.
FiniteTimeAction* ExtendParticleDataManager::getPathAction(const std::string& name, tessel::Node* node) const {
    return node ? buildPass(getPathData(name)) : nullptr;
}

void ExtendParticleDataManager::runPathToNode(const std::string& name, tessel::Node* node) const {
    const PathData* path = findIn(file.paths, name);
    if (!node || !path)
        return;
    const auto* particleNode = dynamic_cast<ParticleNode*>(node);
    // Straight and Bezier moves are relative, so this place decides where the path runs. It is set
    // even if no action follows.
    node->setPosition3D((particleNode ? particleNode->getStartPosition() : tessel::Vec3{0}) + drawn(path->offset));
    if (FiniteTimeAction* action = buildAllPasses(*path)) {
        action->setTag(ParticleNode::PATH_ACTION_TAG);
        node->runAction(action);
    }
}

} // namespace cc
