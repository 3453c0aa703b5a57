// The hangar's track: taking off, flying laps and being paid for them.

#include "forms/menus/hangar/FormWingmanUI.h"

#include "battle/effects/CircleBy.h"
#include "battle/effects/SoundManager.h"
#include "data/util/Tools.h"
#include "forms/menus/hangar/HangarRules.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleGroup.h"
#include "tessel/actions/Actions.h"
#include "tessel/actions/SpeedAction.h"
#include "tessel/scene/Sprite.h"
#include "tessel/text/Label.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace qor {

namespace {

using namespace tessel::actions;

constexpr const char* TRACK = "or11";
constexpr const char* TAKE_OFF_PRESSED = "or30";
constexpr const char* TAKE_OFF_NORMAL = "or32";
constexpr const char* PAYMENT_PARTICLES = "or6";
constexpr const char* TAKE_OFF_PARTICLES = "or35";

constexpr float RELAUNCH_INTERVAL = 0.1f;
constexpr float PRESSED_SECONDS = 0.5f;

// The track is two straights between two half circles, flown clockwise from the middle of the left one.
constexpr float TRACK_RADIUS = 190;
constexpr float UPPER_STRAIGHT = 150;
constexpr float LOWER_STRAIGHT = 145;
// Half the circumference, about pi times TRACK_RADIUS; the two have to change together, or the
// pace in the bends no longer matches the straights.
constexpr float HALF_CIRCLE = 596.90326f;
constexpr int HALF_TURN = 180;
constexpr tessel::Vec2 TRACK_START{-TRACK_RADIUS, 0};
constexpr tessel::Vec2 EXHAUST_POSITION{0, -30};
constexpr int PLANE_Z_ORDER = 10;
constexpr int LAP_ACTION_TAG = 101;
constexpr float SPEED_UP_PACE = 1.6f;

constexpr int GAIN_Z_ORDER = 100;
constexpr float GAIN_FONT_SIZE = 26;
constexpr tessel::Color4B GAIN_COLOUR{255, 255, 84, 255};
constexpr tessel::Vec2 GAIN_POSITION{220, 30};
constexpr tessel::Vec2 GAIN_RISE{0, 150};
constexpr float GAIN_GROWTH = 1.2f;
constexpr float GAIN_SECONDS = 0.8f;

/// `pay` runs half way round.
tessel::FiniteTimeAction* createLap(float speed, Controls::Work pay) {
    // Durations come from length over speed, so speed must be above zero. At a speed of 300 the
    // upper straight takes 0.5 seconds and a bend about 2.
    const auto straight = [speed](float rise) { return moveBy(std::abs(rise) / speed, {0, rise}); };
    const auto bend = [seconds = HALF_CIRCLE / speed](float centreY) {
        return spawn({CircleBy::create(seconds, {0, centreY}, TRACK_RADIUS, -HALF_TURN), rotateBy(seconds, HALF_TURN)});
    };
    // From (-190, 0) up to y 150, round to x 190 and down to y 0, where the payment runs; then
    // down to y -145, round to x -190 and home. The last leg is absolute, so rounding errors don't
    // add up over the laps, and the two half turns bring the plane's heading full circle.
    return sequence({straight(UPPER_STRAIGHT), bend(UPPER_STRAIGHT), straight(-UPPER_STRAIGHT), call(std::move(pay)),
                     straight(-LOWER_STRAIGHT), bend(-LOWER_STRAIGHT), moveTo(LOWER_STRAIGHT / speed, TRACK_START)});
}

tessel::Label* createGainLabel(const bign& amount) {
    auto* label = tessel::Label::createWithSystemFont("+" + wingmanCoinText(amount), GAIN_FONT_SIZE);
    if (!label)
        return nullptr;
    // Anchored at its right edge, so longer amounts extend to the left.
    label->setAnchorPoint({1, 0.5f});
    label->setTextColor(GAIN_COLOUR);
    label->setPosition(GAIN_POSITION);
    label->runAction(
        sequence({spawn({scaleBy(GAIN_SECONDS, GAIN_GROWTH), moveBy(GAIN_SECONDS, GAIN_RISE), fadeOut(GAIN_SECONDS)}),
                  removeSelf()}));
    return label;
}

} // namespace

// Sends up as many planes as were flying, a tenth of a second apart, so ten take one second. The
// flags are cleared first because takeOff looks for planes on the ground and sets each flag anew.
// It picks by level, so these need not be the same planes as before.
void FormWingmanUI::relaunchPlanes() {
    relaunchesLeft = static_cast<int>(std::ranges::count(hangar.parkingIsRun, true));
    std::ranges::fill(hangar.parkingIsRun, false);
    hangar.save(GameDataSaveType::RunFlags);
    for (int step = 1; step <= relaunchesLeft; ++step) {
        after(RELAUNCH_INTERVAL * static_cast<float>(step), [this] {
            // Counted down even if takeOff then refuses, so the leaving code doesn't count this
            // launch again.
            --relaunchesLeft;
            takeOff();
        });
    }
}

FormWingmanUI::Parked FormWingmanUI::curParkingBestAirID() const {
    Parked best;
    for (int slot = 0; slot < SLOTS; ++slot) {
        // The strict comparison keeps the first slot among equal levels, and starting from level 0
        // means that lower or equal values never win.
        if (const int level = hangar.getParkingAirID(slot); level > best.level && !hangar.getParkingAirIsRun(slot))
            best = {level, slot};
    }
    return best;
}

void FormWingmanUI::onTakeOffTapped() {
    // Comes before the search for a plane, so a full track is announced even when nothing is left
    // on the ground.
    if (flyingCount >= MOST_FLYING) {
        showHangarNotice("no10");
        return;
    }
    if (!isCanTakeOff())
        return;
    const auto showPressed = [this](bool pressed) {
        show(TAKE_OFF_PRESSED, pressed);
        show(TAKE_OFF_NORMAL, !pressed);
    };
    showPressed(true);
    after(PRESSED_SECONDS, [showPressed] { showPressed(false); });
    takeOff();
}

void FormWingmanUI::takeOff() {
    const Parked plane = curParkingBestAirID();
    // Checked here as well as in onTakeOffTapped, since relaunches call this directly.
    if (!control(TRACK) || plane.level < 1 || flyingCount >= MOST_FLYING)
        return;
    SoundManager::playSound(SoundManager::SoundEffect::TakeOff);
    ++flyingCount;
    refreshRuningLabel();
    hide(TAKE_OFF_PARTICLES); // Starts them over.
    playParticles(TAKE_OFF_PARTICLES);
    // Must precede the rate label below, whose sum covers flagged slots.
    hangar.setParkingAirIsRun(plane.slot, true);
    hangar.save(GameDataSaveType::RunFlags);
    greyParkedPlane(plane.slot);
    addFlyingPlane(plane);
    // Starts the clock for the first payment; a time left from an earlier flight of this slot
    // would pay for its rest on the ground too.
    lastPaymentTimes[plane.slot] = Tools::getCurrentTime();
    updateGoldLabel();
    updateGoldSpeedLabel();
}

void FormWingmanUI::addFlyingPlane(const Parked& plane) {
    auto* node = addTo(TRACK, tessel::Node::create(), PLANE_Z_ORDER);
    // The slot is the node's tag, by which getFlyingPlane finds it.
    node->setTag(plane.slot);
    node->setCascadeOpacityEnabled(true);
    node->setPosition(TRACK_START);
    if (auto* body = tessel::Sprite::createWithSpriteFrameName(numbered("img/", plane.level) + ".png"))
        node->addChild(body);
    const auto& particles = cc::ExtendParticleDataManager::getInstance();
    if (auto* exhaust = particles.createParticleGroupByName("feijiwei", EXHAUST_POSITION))
        node->addChild(exhaust);

    const int speed = hangar.getSpeed(plane.level);
    // A lap divides by the speed, so a plane without one stays at the start of the track and is
    // never paid.
    if (speed <= 0)
        return;
    auto* lap = createLap(static_cast<float>(speed), [this, plane] { showRewardEffect(plane.level, plane.slot); });
    // The wrapper lets the pace of a lap change while it is being flown, without rebuilding the
    // lap.
    auto* laps = tessel::SpeedAction::create(repeatForever(lap), 1);
    laps->setTag(LAP_ACTION_TAG);
    node->runAction(laps);
    // Gives the new plane the faster pace if a speed-up is already running.
    setSpeedUp();
}

tessel::Node* FormWingmanUI::getFlyingPlane(int slot) const {
    const auto* track = control(TRACK);
    return track ? track->getChildByTag(slot) : nullptr;
}

void FormWingmanUI::land(int slot) {
    // Protects flyingCount: landing a parked plane must not lower it.
    if (!hangar.getParkingAirIsRun(slot))
        return;
    --flyingCount;
    refreshRuningLabel();
    if (auto* plane = getFlyingPlane(slot))
        plane->removeFromParent();
    hangar.setParkingAirIsRun(slot, false);
    hangar.save(GameDataSaveType::RunFlags);
}

void FormWingmanUI::showRewardEffect(int level, int slot) {
    SoundManager::playSound(SoundManager::SoundEffect::Jewel);
    playParticles(PAYMENT_PARTICLES);
    const double now = Tools::getCurrentTime();
    // The exchange stores now as the start of the next period. The clamp turns a clock that was
    // set back into zero seconds and keeps the cast to int in range.
    const double flown = std::clamp<double>(now - std::exchange(lastPaymentTimes[slot], now), 0, INT_MAX);
    const bign amount = hangar.getCoinNum(level) * static_cast<int>(flown);
    hangar.addWingmanCoin(amount);
    addTo(TRACK, createGainLabel(amount), GAIN_Z_ORDER);
}

// Serves both the start and the end of a speed-up, as it sets the pace from hangar.speeding. Slots
// without a flying plane or a lap are passed over.
void FormWingmanUI::setSpeedUp() {
    for (int slot = 0; slot < SLOTS; ++slot) {
        auto* plane = getFlyingPlane(slot);
        if (auto* laps = plane ? dynamic_cast<tessel::SpeedAction*>(plane->getActionByTag(LAP_ACTION_TAG)) : nullptr)
            laps->setSpeed(hangar.speeding ? SPEED_UP_PACE : 1);
    }
}

// Sums by saved flags and not by nodes on the track, so offlineCoin can use it before a plane has
// taken off.
bign FormWingmanUI::getIncomeRate() const {
    bign rate;
    for (int slot = 0; slot < SLOTS; ++slot) {
        if (hangar.getParkingAirIsRun(slot))
            rate += hangar.getCoinNum(hangar.getParkingAirID(slot));
    }
    return rate;
}

} // namespace qor
