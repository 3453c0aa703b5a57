/*
 * Draws a prize, lays out the slots and turns the wheel to the drawn one. The prize is settled in
 * initLotteryStatus, before the spin, so the motion only has to arrive at it. The phase goes from
 * Ready through Spinning to ShowingPrize, and the refreshLottery event leads back to Ready with a
 * new draw. A derived form supplies the table through setLotteryType, must call initLotteryStatus
 * before the first spin, and learns of a finished one through onPrizeCollected.
 */
#include "forms/shop/rewards/LuckyWheel.h"

#include "data/GameData.h"
#include "data/tables/LotteryTable.h"
#include "data/util/Tools.h"
#include "forms/common/Goods.h"
#include "forms/common/WeightedPick.h"
#include "tessel/actions/Actions.h"
#include "tessel/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qor {

namespace {

constexpr const char* WHEEL_HOLDER = "or1";
constexpr const char* POINTER = "or24";
constexpr int WHEEL_Z_ORDER = 10;
constexpr int SLOT_Z_ORDER = 20;
constexpr int POINTER_ACTION_TAG = 8989;

constexpr float WHEEL_RADIUS = 192;
constexpr float SLOT_RADIUS = 134.4f;
constexpr float SLOT_DEGREES = 360.0f / LuckyWheel::SLOT_COUNT;

// Speeds are in degrees for each call of update, whatever time has passed between calls.
constexpr float BRAKING_SPEED = 10;
/// Below it the pointer ticks instead of rattling.
constexpr float SLOW_SPEED = 3;

/// The rows of a table in a random order.
std::vector<int> loadRandomVec() {
    std::vector<int> order;
    // A repeated row is thrown away and drawn again, so the loop ends when each row occurs once.
    while (std::ssize(order) < LuckyWheel::SLOT_COUNT) {
        const int row = Tools::nextValue(LuckyWheel::SLOT_COUNT);
        if (std::ranges::find(order, row) == order.end())
            order.push_back(row);
    }
    return order;
}

} // namespace

LuckyWheel::LuckyWheel(Parameters&& parameters)
    : FormBase(std::move(parameters)), wheel(tessel::Sprite::createWithSpriteFrameName("img/lucky.png")) {
    if (!wheel) {
        // An empty node of the wheel's size stands in for the picture, so the slots placed from
        // WHEEL_RADIUS still lie around its centre.
        wheel = tessel::Node::create();
        wheel->setContentSize({2 * WHEEL_RADIUS, 2 * WHEEL_RADIUS});
    }
    wheel->setAnchorPoint({0.5f, 0.5f});
    addTo(WHEEL_HOLDER, wheel.get(), WHEEL_Z_ORDER);
    showCurrencies("tb10", "tb8", "tb9");
    onEvent("refreshLottery", [this] { post([this] { resetLotteryStatus(); }); });
    onLeftScene([] { fireRefresh(); });
}

void LuckyWheel::initLotteryStatus() {
    const LotteryTable& table = setLotteryType();
    getPlayerGetRewardBy_probability(table);
    initRewardsTypes(table);
    phase = Phase::Ready;
    setTouchEnable(true);
}

void LuckyWheel::resetLotteryStatus() {
    // Other forms show their rewards in the same pop-up.
    if (phase != Phase::ShowingPrize)
        return;
    wheel->setRotation(0);
    // Makes the phase Ready, without which an owed spin started below would only be put back in
    // the queue.
    initLotteryStatus();
    onPrizeCollected();
    if (spinsOwed > 0) {
        --spinsOwed;
        theRotation();
    }
}

void LuckyWheel::getPlayerGetRewardBy_probability(const LotteryTable& table) {
    Tools::initRandomSeed();
    const auto probabilityOf = [&table](int row) { return table.getRewardProbability(row); };
    // If the roll picks no row, the earlier draw is kept.
    if (const auto row = pickByWeight(SLOT_COUNT, probabilityOf, Tools::nextValue(100, 1))) {
        drawnRow = row;
        drawnType = table.getRewardType(*row);
        drawnNumber = table.getRewardNumber(*row);
    }
}

void LuckyWheel::initRewardsTypes(const LotteryTable& table) {
    const std::vector<int> order = loadRandomVec();
    wheel->removeAllChildren();
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        addSlot(slot, table, order[SLOT_COUNT - 1 - slot]);
}

void LuckyWheel::addSlot(int slot, const LotteryTable& table, int row) {
    const float degrees = static_cast<float>(slot) * SLOT_DEGREES;
    // Holds the slot's far edge, half a slot past its centre. It is stored before the item is
    // built, so the wheel still stops correctly when that layout is absent.
    angleOfRow[row] = degrees + SLOT_DEGREES / 2;
    auto* item = buildElement("item_lucky", "or2");
    if (!item)
        return;
    item->setAnchorType(UIAnchorType::Centre);
    Controls(item).addPicture("or1", table.getRewardImage(row));
    Controls(item).setText("tb1", table.getRewardDescription(row));

    const float radians = degrees * std::numbers::pi_v<float> / 180;
    wheel->addChild(item, SLOT_Z_ORDER);
    // Sine for x and cosine for y put slot 0 at the top and go clockwise: 90 degrees gives (326.4,
    // 192), the right-hand side.
    item->placeAt({WHEEL_RADIUS + SLOT_RADIUS * std::sin(radians), WHEEL_RADIUS + SLOT_RADIUS * std::cos(radians)});
    item->setRotation(degrees);
}

void LuckyWheel::theRotation() {
    // A spin asked for too early is owed, not lost: resetLotteryStatus starts one after each
    // collected prize.
    if (!isReady()) {
        ++spinsOwed;
        return;
    }
    phase = Phase::Spinning;
    setTouchEnable(false);
    scheduleUpdate();
    GameData::getInstance().setDailyNumManager(DailyTaskType::PlayLottery, 1);
    GameData::getInstance().setAccPlayLuckyCount();
}

void LuckyWheel::update(float) {
    motion.speed += motion.acceleration;
    if (motion.speed > BRAKING_SPEED && !motion.stopping) {
        motion.stopping = true;
        motion.stopDistance = getFinalAngelByLotteryRewardType();
        // From v² = 2as, the even braking that ends at stopDistance: speed 10.5 over 1100 degrees
        // loses about 0.05 a call.
        motion.acceleration = -motion.speed * motion.speed / static_cast<float>(2 * motion.stopDistance);
    }
    // Both flags are cleared as they are read, so the swing restarts once and not on every call.
    if (motion.speed < SLOW_SPEED && std::exchange(motion.restartWhenSlow, false))
        motion.restartPointer = true;
    if (std::exchange(motion.restartPointer, false)) {
        restPointer();
        turnplatePointer();
    }
    wheel->setRotation(wheel->getRotation() + motion.speed);
    if (!motion.stopping)
        return;
    motion.travelled += motion.speed;
    // Taken in steps, the braking covers about half its first step more than stopDistance, so the
    // distance is reached while the wheel still moves forward.
    if (motion.travelled >= static_cast<float>(motion.stopDistance)) {
        unscheduleUpdate();
        finalGetRewards();
        motion = {};
        restPointer();
    }
}

int LuckyWheel::getFinalAngelByLotteryRewardType() const {
    // About three turns, after which the slot's far edge stands 10 degrees past the pointer.
    constexpr int THREE_TURNS = 1090;
    constexpr int FOUR_TURNS = 1450;
    const float target = drawnRow ? angleOfRow[*drawnRow] : 0;
    const int turned = static_cast<int>(wheel->getRotation()) % 360;
    const int pastPointer = static_cast<int>(target + static_cast<float>(turned)) % 360;
    // With a target of 100 and the wheel at 50, pastPointer is 150 and the way is 940, ending at
    // 1090, or 10 past three turns. The longer base for 180 and up keeps the way between 911 and
    // 1270, so spins look alike.
    return (pastPointer >= 180 ? FOUR_TURNS : THREE_TURNS) - pastPointer;
}

void LuckyWheel::turnplatePointer() {
    using namespace tessel::actions;
    auto* pointer = control(POINTER);
    if (!pointer)
        return;
    // The turns of either sequence add up to zero, so repeating it does not make the pointer
    // drift.
    auto* swing = motion.speed > SLOW_SPEED
                      ? sequence({rotateBy(0.05f, 15), rotateBy(0.05f, -15), rotateBy(0.05f, -25), rotateBy(0.05f, 25)})
                      : sequence({rotateBy(0.2f, -25), rotateBy(0.2f, 25)});
    auto* swinging = repeatForever(swing);
    swinging->setTag(POINTER_ACTION_TAG);
    pointer->runAction(swinging);
}

void LuckyWheel::restPointer() {
    if (auto* pointer = control(POINTER)) {
        // Stops only the swing, found by its tag. It may be caught halfway, hence the turn back to
        // 0.
        pointer->stopActionByTag(POINTER_ACTION_TAG);
        pointer->runAction(tessel::actions::rotateTo(0.1f, 0));
    }
}

void LuckyWheel::finalGetRewards() {
    // Set before the pop-up opens, because resetLotteryStatus ignores the refresh event in any
    // other phase.
    phase = Phase::ShowingPrize;
    grant(Goods::ofItem(drawnType, drawnNumber));
    showBoughtItem(drawnType, drawnNumber);
    setTouchEnable(true);
}

} // namespace qor
