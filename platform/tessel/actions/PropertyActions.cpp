// The actions that change a node's scale, rotation, skew and looks.

#include "tessel/actions/Actions.h"

#include "tessel/actions/Animation.h"
#include "tessel/base/Ref.h"
#include "tessel/render/SpriteFrame.h"
#include "tessel/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace tessel::actions {
namespace {

/// Up to three numbers of a node that are animated together.
struct Property {
    Vec3 (*get)(const Node&);
    void (*set)(Node&, Vec3);
};

// Clamps before it rounds, since a tween may run past either end of a byte: 300 becomes 255 and
// -20 becomes 0.
std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 255.f)));
}

constexpr Property SCALE{[](const Node& node) { return Vec3(node.getScaleX(), node.getScaleY(), node.getScaleZ()); },
                         [](Node& node, Vec3 value) {
                             node.setScaleX(value.x);
                             node.setScaleY(value.y);
                             node.setScaleZ(value.z);
                         }};
constexpr Property ROTATION{[](const Node& node) { return Vec3(node.getRotation()); },
                            [](Node& node, Vec3 value) { node.setRotation(value.x); }};
constexpr Property ROTATION_3D{[](const Node& node) { return node.getRotation3D(); },
                               [](Node& node, Vec3 value) { node.setRotation3D(value); }};
constexpr Property SKEW{[](const Node& node) { return Vec3(node.getSkewX(), node.getSkewY(), 0); },
                        [](Node& node, Vec3 value) {
                            node.setSkewX(value.x);
                            node.setSkewY(value.y);
                        }};
constexpr Property OPACITY{[](const Node& node) { return Vec3(node.getOpacity()); },
                           [](Node& node, Vec3 value) { node.setOpacity(toByte(value.x)); }};
constexpr Property COLOR{[](const Node& node) { return Vec3(node.getColor().r, node.getColor().g, node.getColor().b); },
                         [](Node& node, Vec3 value) {
                             node.setColor({toByte(value.r), toByte(value.g), toByte(value.b)});
                         }};

/// How a tween's amount gives its end value.
enum class Aim { To, By, Times, ToAngle };

// Reads the property when it starts, settles both ends there, and sets a blend of them at each
// update. Only the amount is fixed beforehand, so a relative tween that is started again goes on
// from what the node has by then: scaling by 2 twice from 1 gives 2, then 4.
class Tween final : public IntervalAction {
public:
    Tween(float seconds, Property property, Aim aim, Vec3 amount)
        : IntervalAction(seconds), property(property), aim(aim), amount(amount) {}

    IntervalAction* clone() const override { return autoreleased(new Tween(*this)); }

    void startWithTarget(Node* node) override {
        IntervalAction::startWithTarget(node);
        from = property.get(*node);
        to = aim == Aim::By ? from + amount : aim == Aim::Times ? from * amount : amount;
        // The start is moved by whole turns and the end is left alone, so the node finishes at
        // exactly the angle asked for. From 350 to 10, the turn of -340 becomes 20 and the start
        // becomes -10, which looks the same as 350.
        if (aim == Aim::ToAngle)
            for (int axis = 0; axis < Vec3::length(); ++axis)
                from[axis] = to[axis] - shortTurn(std::fmod(from[axis], FULL_TURN), to[axis]);
    }

    void update(float t) override {
        // `std::lerp` gives exactly `to` at 1, and runs on past the ends for a `t` outside 0 to 1.
        property.set(*target, {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t), std::lerp(from.z, to.z, t)});
    }

private:
    static constexpr float FULL_TURN = 360;

    /// Saves at most one full turn, so an aim of several turns still spins.
    static float shortTurn(float from, float to) {
        // From 0 to 720 the turn is cut to 360, so one spin remains; 180 is not over half a turn
        // and stays.
        const float turn = to - from;
        return std::abs(turn) > FULL_TURN / 2 ? turn - std::copysign(FULL_TURN, turn) : turn;
    }

    Property property;
    Aim aim;
    Vec3 amount;
    Vec3 from{};
    Vec3 to{};
};

IntervalAction* tween(float seconds, Property property, Aim aim, Vec3 amount) {
    return autoreleased(new Tween(seconds, property, aim, amount));
}

// Works out its angles from `t` alone and keeps nothing from the start, so the orbit's angles are
// absolute, whatever the node's tilt was.
class OrbitCamera final : public IntervalAction {
public:
    OrbitCamera(float seconds, const Orbit& orbit) : IntervalAction(seconds), orbit(orbit) {}

    IntervalAction* clone() const override { return autoreleased(new OrbitCamera(*this)); }

    void update(float t) override {
        const float away = orbit.angleZ + orbit.angleZDelta * t;
        const float direction = toRadians(orbit.angleX + orbit.angleXDelta * t);
        // With `away` at 30, a direction of 0 gives x 0 and y -30, and one of 90 degrees gives x
        // 30 and y 0. The node's rotation is read anew at each update, so a change made to it
        // meanwhile is not undone.
        target->setRotation3D({away * std::sin(direction), -away * std::cos(direction), target->getRotation()});
    }

private:
    Orbit orbit;
};

class Blink final : public IntervalAction {
public:
    Blink(float seconds, int times) : IntervalAction(seconds), times(times) {}

    IntervalAction* clone() const override { return autoreleased(new Blink(*this)); }

    void startWithTarget(Node* node) override {
        IntervalAction::startWithTarget(node);
        wasVisible = node->isVisible();
    }

    void update(float t) override {
        // Each blink hides the node first and shows it in its second half: with 2 blinks it is
        // hidden up to 0.25, shown up to 0.5, and so on. The end is a case of its own, since the
        // remainder there is 0 and would hide the node.
        if (times > 0)
            target->setVisible(t >= 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.f) > 0.5f);
    }

    void stop() override {
        // An early stop may fall in a hidden half, so the visibility is put back here, before the
        // base's `stop` can let go of the target.
        if (target)
            target->setVisible(wasVisible);
        IntervalAction::stop();
    }

private:
    int times;
    bool wasVisible = true;
};

class Animate final : public IntervalAction {
public:
    explicit Animate(Animation* animation) : IntervalAction(animation->getDuration()), animation(animation) {}

    // Goes through `animate` instead of copying, so the clone shares the animation but starts with
    // no sprite and no shown frame.
    IntervalAction* clone() const override { return animate(animation); }

    void startWithTarget(Node* node) override {
        IntervalAction::startWithTarget(node);
        sprite = dynamic_cast<Sprite*>(node);
        // Matches no frame, so the first update after a restart sets its frame even if that was
        // the last one shown.
        shown = -1;
    }

    void update(float t) override {
        constexpr float ROUNDING = 1e-4f;
        const int count = static_cast<int>(animation->getFrames().size());
        if (!sprite || count == 0)
            return;
        // The small addition keeps a product just short of a whole number from showing the frame
        // before. Of 4 frames, 0.5 shows frame 2, and 1 would give 4, which is clamped to 3.
        const int frame = std::clamp(static_cast<int>(t * static_cast<float>(count) + ROUNDING), 0, count - 1);
        if (frame != shown)
            sprite->setSpriteFrame(animation->getFrames()[shown = frame].get());
    }

private:
    Ref<Animation> animation;
    Sprite* sprite = nullptr;
    int shown = -1;
};

} // namespace

IntervalAction* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

// The depth scale is brought to 1 as well, whatever it was.
IntervalAction* scaleTo(float seconds, float x, float y) {
    return scaleTo3D(seconds, {x, y, 1});
}

IntervalAction* scaleTo3D(float seconds, Vec3 scale) {
    return tween(seconds, SCALE, Aim::To, scale);
}

IntervalAction* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

IntervalAction* scaleBy(float seconds, float x, float y) {
    return scaleBy3D(seconds, {x, y, 1});
}

IntervalAction* scaleBy3D(float seconds, Vec3 factor) {
    return tween(seconds, SCALE, Aim::Times, factor);
}

IntervalAction* rotateTo(float seconds, float degrees) {
    return tween(seconds, ROTATION, Aim::ToAngle, Vec3(degrees));
}

// Unlike `rotateTo`, this keeps full turns: 720 spins the node twice.
IntervalAction* rotateBy(float seconds, float degrees) {
    return tween(seconds, ROTATION, Aim::By, Vec3(degrees));
}

IntervalAction* rotateTo3D(float seconds, Vec3 degrees) {
    return tween(seconds, ROTATION_3D, Aim::ToAngle, degrees);
}

IntervalAction* rotateBy3D(float seconds, Vec3 degrees) {
    return tween(seconds, ROTATION_3D, Aim::By, degrees);
}

IntervalAction* skewTo(float seconds, float x, float y) {
    return tween(seconds, SKEW, Aim::To, {x, y, 0});
}

IntervalAction* skewBy(float seconds, float x, float y) {
    return tween(seconds, SKEW, Aim::By, {x, y, 0});
}

IntervalAction* orbitCamera(float seconds, const Orbit& orbit) {
    return autoreleased(new OrbitCamera(seconds, orbit));
}

IntervalAction* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

IntervalAction* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

IntervalAction* fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, OPACITY, Aim::To, Vec3(opacity));
}

IntervalAction* tintTo(float seconds, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return tween(seconds, COLOR, Aim::To, Vec3(red, green, blue));
}

// The amounts are signed, so a tint can also darken. The end itself isn't held to a byte, only
// what is set: 200 plus 100 aims at 300, and stands at 255 from about 0.55 on.
IntervalAction* tintBy(float seconds, int red, int green, int blue) {
    return tween(seconds, COLOR, Aim::By, Vec3(red, green, blue));
}

IntervalAction* blink(float seconds, int times) {
    return autoreleased(new Blink(seconds, times));
}

// The constructor reads the animation's duration, so null must be turned away here.
IntervalAction* animate(Animation* animation) {
    return animation ? autoreleased(new Animate(animation)) : nullptr;
}

} // namespace tessel::actions
