/*
 * Steers the hero with one simulated finger and makes one decision per step. A step measures the
 * hero's box, then look() rebuilds the threats and pick-ups, chooseGoal() picks a place,
 * chooseMove() weighs ways there against the predicted paths of the threats, and drag() turns the
 * result into a touch. The order matters: the choosers read what look() has just stored, and
 * velocities come from positions kept by the step before. drag(), release() and dismissHint()
 * share the finger, whose presence means that a touch is open.
 */
#include "tests/drive/Autopilot.h"

#include "battle/bullets/Laser.h"
#include "battle/collision/AttackManager.h"
#include "battle/enemies/GameObject.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/Window.h"
#include "battle/player/Player.h"
#include "data/GameData.h"
#include "qorCore/component/ui/UIButton.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/loop/View.h"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace drive {
namespace {

using tessel::Vec2;

constexpr int FINGER = 0;
/// The finger stays this near to the middle of the screen, where the HUD has no buttons.
constexpr float FINGER_RANGE = 120;
constexpr int FRAMES_TO_READ_HINT = 45;
constexpr int ENDLESS_STAMINA_FRAMES = 12'000;

/// Units per frame. Anything that seems faster than the last is a new thing at a recycled address.
constexpr std::array SPEEDS{3.0f, 8.0f};
// The last speed has to stay the largest, since this caps every move.
constexpr float TOP_SPEED = SPEEDS.back();
constexpr float FASTEST_THING = 40;

constexpr int DIRECTIONS = 12;
/// A plan is to move for this many frames and then to stay; it is judged at these frames.
constexpr float PLAN_FRAMES = 12;
// Ascending, as the last one is also the horizon of the forecast. Those after frame 12 judge the
// place where the plan comes to rest.
constexpr std::array CHECKED_FRAMES{1, 2, 4, 6, 8, 10, 12, 15, 18, 21, 24, 28, 32};
constexpr float SAFE_GAP = 22;
constexpr float NEAR_MISS_COST = 260;
constexpr float HIT_COST = 9000;
// Keeps the hero from flipping between plans of nearly equal cost: turning from 8 right to 8 left
// adds 0.4 * 16 = 6.4.
constexpr float TURN_COST = 0.4f;

constexpr float HOME_Y = 170;
constexpr float EDGE = 24;
constexpr float HIGHEST_Y = 560;
/// About how many units the hero's bullets fly in a frame.
constexpr float SHOT_SPEED = 16;

tessel::View& view() {
    return *tessel::Director::instance().getView();
}

Vec2 centreOf(const qor::AABB& box) {
    return (box.min + box.max) / 2.0f;
}

/// From the shape itself, since a laser's own bounds are not where it hurts.
std::optional<qor::AABB> boundsOf(qor::ShapeDelegate& thing, int shapeIndex) {
    b2PolygonShape shape;
    // The transform has no initial value of its own, while a new polygon has no corners. A thing
    // that fills in neither therefore ends as nullopt below.
    b2Transform transform;
    transform.SetIdentity();
    thing.getShapeAndTrans(shapeIndex, shape, transform);
    if (shape.m_count < 3)
        return std::nullopt;
    b2AABB box;
    shape.ComputeAABB(&box, transform, 0);
    return qor::AABB{{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

/// Harmless ones too: a thin beam is the warning of a real one.
std::vector<qor::Laser*> findLasers(const qor::GameObject* craft) {
    std::vector<qor::Laser*> lasers;
    if (!craft)
        return lasers;
    craft->forEachEmitter([&lasers](const qor::BulletEmitter& gun) {
        for (tessel::Node* child : gun.getChildren()) {
            if (auto* laser = dynamic_cast<qor::Laser*>(child))
                lasers.push_back(laser);
        }
    });
    return lasers;
}

// The side margin is the design offset plus EDGE, the same left and right; y stays within 48 to
// 560.
Vec2 keepInReach(const Vec2& point) {
    const float left = qor::GameManager::getInstance().getDesignOffset().width + EDGE;
    return glm::clamp(point, Vec2{left, 2 * EDGE}, Vec2{qor::windowSize().width - left, HIGHEST_Y});
}

// Keeps the direction and shortens the length: (6, 8) is 10 long and becomes (4.8, 6.4).
Vec2 limited(const Vec2& move) {
    const float length = glm::length(move);
    return length > TOP_SPEED ? move * (TOP_SPEED / length) : move;
}

// Depth first, the element before its children; nullptr when no button is visible.
const cc::UIButton* findButton(const cc::UIBase& element) {
    if (const auto* button = dynamic_cast<const cc::UIButton*>(&element); button && button->isVisibleInTree())
        return button;
    for (const cc::UIBase* child : element.getChildElements()) {
        if (const cc::UIButton* button = findButton(*child))
            return button;
    }
    return nullptr;
}

} // namespace

void Autopilot::step() {
    qor::Player* hero = qor::GameLayer::getCurrentHero();
    qor::BulletEmitter* hull = hero ? hero->getMainEmitter() : nullptr;
    // Counts steps under a pop-up too, and starts again from 0 once there is no hero or the mode
    // is another.
    endlessFrames = hero && GameData::getInstance().gameMode == BattleMode::Endless ? endlessFrames + 1 : 0;
    const auto body = hull ? boundsOf(*hull, 1) : std::nullopt;
    if (!body || cc::UIManager::getInstance().getTopPopUpForm()) {
        // Also ends the tap that dismissHint() began a step earlier. Forgetting the last positions
        // makes everything start with no velocity after the break.
        release();
        lastSeen.clear();
        dismissHint();
        return;
    }

    look();
    const Vec2 before = hero->getPosition();
    if (endlessFrames > ENDLESS_STAMINA_FRAMES)
        lastMove = chooseCrash(before);
    else
        lastMove = chooseMove({.centre = before, .halfSize = (body->max - body->min) / 2.0f}, chooseGoal(before));
    drag(lastMove);
    // The touch went to something else, such as a fade or a countdown: try again with a new one.
    if (hero->getPosition() == before && glm::length(lastMove) > 1)
        release();
}

void Autopilot::look() {
    std::unordered_map<const void*, Vec2> seen;
    const auto sight = [&](const void* thing, const qor::AABB& box) {
        Body body{.centre = centreOf(box), .halfSize = (box.max - box.min) / 2.0f};
        const auto last = lastSeen.find(thing);
        // A thing seen for the first time, or one that jumped 40 units or more, keeps a velocity
        // of zero.
        if (last != lastSeen.end() && glm::distance(last->second, body.centre) < FASTEST_THING)
            body.velocity = body.centre - last->second;
        seen[thing] = body.centre;
        return body;
    };

    // The whole layer swings while the screen shakes.
    const auto steady = [shake = qor::GameLayer::getCurrent()->getPosition()](const qor::AABB& box) {
        return qor::AABB{box.min - shake, box.max - shake};
    };
    const qor::AttackManager& attacks = qor::AttackManager::getInstance();
    threats.clear();
    attacks.getAttackers(false).forEach([&](qor::Attacker* attacker) {
        const auto box = boundsOf(*attacker, 0);
        auto* craft = dynamic_cast<qor::GameObject*>(attacker);
        // Lasers are skipped here and reached through the guns of their craft below, so that none
        // is listed twice.
        if (!box || dynamic_cast<qor::Laser*>(attacker))
            return;
        threats.push_back(sight(attacker, craft ? steady(*box) : *box));
        threats.back().isCraft = craft != nullptr;
        for (qor::Laser* laser : findLasers(craft)) {
            if (const auto beam = boundsOf(*laser, 0))
                threats.push_back(sight(laser, steady(*beam)));
        }
    });
    pickUps.clear();
    for (qor::ShapeDelegate* pickUp : attacks.getBuffs()) {
        if (const auto box = boundsOf(*pickUp, 1))
            pickUps.push_back(sight(pickUp, steady(*box)));
    }
    // Replacing the whole map drops the things that are gone.
    lastSeen = std::move(seen);
}

Vec2 Autopilot::chooseGoal(const Vec2& hero) const {
    Vec2 goal{qor::windowCentre().x, HOME_Y};
    float leastEffort = std::numeric_limits<float>::max();
    const auto consider = [&](const Vec2& place, float effort) {
        if (effort < leastEffort) {
            leastEffort = effort;
            goal = place;
        }
    };

    for (const Body& enemy : threats) {
        const float above = enemy.centre.y - hero.y;
        // Only a craft above the hero and not yet past the top of the screen is worth aiming at.
        if (!enemy.isCraft || above < enemy.halfSize.y || enemy.centre.y > qor::windowSize().height)
            continue;
        // Leads the target: 320 units above, a shot needs 20 frames, so a craft drifting 2 a frame
        // is met 40 units further on.
        const float x = enemy.centre.x + enemy.velocity.x * above / SHOT_SPEED;
        if (keepInReach({x, HOME_Y}).x == x)
            consider({x, HOME_Y}, 300 + std::abs(x - hero.x) + above / 4);
    }
    for (const Body& pickUp : pickUps) {
        // A pick-up costs half its distance and an enemy at least 300, so any pick-up nearer than
        // 600 units wins.
        if (pickUp.centre.y > 0 && pickUp.centre.y < HIGHEST_Y - 120)
            consider(pickUp.centre + pickUp.velocity * 4.0f, glm::distance(pickUp.centre, hero) / 2);
    }
    return keepInReach(goal);
}

Vec2 Autopilot::chooseMove(const Body& hero, const Vec2& goal) const {
    const float horizon = CHECKED_FRAMES.back();
    std::vector<Body> near;
    for (Body threat : threats) {
        // Growing the threat by the hero's half size lets the hero count as a point from here on.
        threat.halfSize += hero.halfSize;
        const Vec2 halfway = threat.centre + threat.velocity * (horizon / 2);
        // Covers the threat's path over all 32 frames, plus the 96 units that the hero can fly in
        // a plan. Whatever lies outside cannot add to a cost.
        const Vec2 reach = threat.halfSize + glm::abs(threat.velocity) * (horizon / 2) + TOP_SPEED * PLAN_FRAMES;
        if (glm::all(glm::lessThan(glm::abs(halfway - hero.centre), reach + SAFE_GAP)))
            near.push_back(threat);
    }

    const auto costOf = [&](const Vec2& move, float frames) {
        float cost =
            glm::distance(keepInReach(hero.centre + move * frames), goal) + TURN_COST * glm::distance(move, lastMove);
        for (const float frame : CHECKED_FRAMES) {
            const Vec2 place = keepInReach(hero.centre + move * std::min(frame, frames));
            for (const Body& threat : near) {
                const Vec2 gaps = glm::abs(threat.centre + threat.velocity * frame - place) - threat.halfSize;
                // The larger gap decides, as boxes apart on one axis do not touch. A gap of 11
                // gives danger 0.5 and a cost of 65, halved at frame 6; a gap under 2.2 counts as
                // a hit. Later frames weigh less, being less certain.
                const float danger = 1 - std::max(gaps.x, gaps.y) / SAFE_GAP;
                if (danger > 0)
                    cost += (danger > 0.9f ? HIT_COST : NEAR_MISS_COST * danger * danger) * 6 / (frame + 6);
            }
        }
        return cost;
    };

    // Straight to the goal, unless some other way is safer.
    Vec2 best = limited((goal - hero.centre) / 4.0f);
    // Stops the plan at the goal instead of beyond it: 20 units away, the move is 5 and takes 4
    // frames. The lower bound avoids dividing by zero when the hero is already there.
    const float framesToGoal = glm::distance(goal, hero.centre) / std::max(glm::length(best), 0.01f);
    float leastCost = costOf(best, std::min(framesToGoal, PLAN_FRAMES));
    const auto consider = [&](const Vec2& move) {
        if (const float cost = costOf(move, PLAN_FRAMES); cost < leastCost) {
            leastCost = cost;
            best = move;
        }
    };
    consider({0, 0});
    for (const float speed : SPEEDS) {
        // With no threat near, only the straight way and staying are compared.
        for (int direction = 0; direction < DIRECTIONS && !near.empty(); ++direction) {
            const float angle = tessel::toRadians(360.0f * direction / DIRECTIONS);
            consider(Vec2{std::cos(angle), std::sin(angle)} * speed);
        }
    }
    // Limited once more, because a hero outside the reach would be pulled back in one long jump.
    return limited(keepInReach(hero.centre + best) - hero.centre);
}

Vec2 Autopilot::chooseCrash(const Vec2& hero) const {
    const auto nearest = std::ranges::min_element(
        threats, {}, [&hero](const Body& threat) { return glm::distance(threat.centre, hero); });
    return nearest == threats.end() ? Vec2{0, 0} : limited(keepInReach(nearest->centre) - hero);
}

void Autopilot::drag(const Vec2& move) {
    // Starting again from the middle loses no movement: the new touch begins there and makes this
    // same move at once.
    if (finger && glm::distance(*finger + move, qor::windowCentre()) > FINGER_RANGE)
        release();
    if (!finger) {
        finger = qor::windowCentre();
        view().handleTouchBegin(FINGER, view().worldToView(*finger));
    }
    *finger += move;
    view().handleTouchMove(FINGER, view().worldToView(*finger));
}

void Autopilot::release() {
    // The destructor comes here too, when the view may be gone already; the finger is forgotten
    // either way.
    if (finger && tessel::Director::instance().getView())
        view().handleTouchEnd(FINGER, view().worldToView(*finger));
    finger.reset();
}

void Autopilot::dismissHint() {
    const cc::UIBase* top = cc::UIManager::getInstance().getTopPopUpForm();
    framesOnHint = top && top->getFormName() == "teach" ? framesOnHint + 1 : 0;
    // Beyond this point top is not null, since without the hint the count is 0. If the tap does
    // not close the hint, another 45 steps pass before the next.
    if (framesOnHint < FRAMES_TO_READ_HINT)
        return;
    framesOnHint = 0;
    const cc::UIButton* button = findButton(*top);
    // Pressed now, lifted at the next step.
    finger = button ? button->getTouchRectInWorldTransform().getCenter() : qor::windowCentre();
    view().handleTouchBegin(FINGER, view().worldToView(*finger));
}

} // namespace drive
