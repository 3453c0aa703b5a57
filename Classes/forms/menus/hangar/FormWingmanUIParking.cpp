// The hangar's parking: buying, merging, recycling and the boxes that drop into it.

#include "forms/menus/hangar/FormWingmanUI.h"

#include "app/online/DcUtil.h"
#include "battle/effects/SoundManager.h"
#include "data/util/Tools.h"
#include "forms/menus/hangar/HangarRules.h"
#include "qorCore/component/animation/Spine.h"
#include "qorCore/component/ui/UIFlowLayoutPanel.h"
#include "tessel/actions/Actions.h"
#include "tessel/loop/Director.h"
#include "tessel/scene/Sprite.h"

#include <algorithm>

namespace qor {

namespace {

using SoundEffect = SoundManager::SoundEffect;

constexpr const char* PARKING = "or4";
constexpr const char* SLOT_TEMPLATE = "or5";
constexpr const char* PORT = "or36";
constexpr const char* BOX_TEMPLATE = "or7";
constexpr const char* BOX_HOLDER = "or8";
constexpr const char* LOCKED_WHILE_MERGING = "or13";
constexpr const char* MERGE_HINT = "or46";

constexpr const char* PLANE_SKELETON = "feijihecheng";
constexpr int SKELETON_Z_ORDER = 100;
constexpr tessel::Vec2 PLANE_POSITION{-1, 10};
constexpr tessel::Color3B AWAY_COLOUR{150, 150, 150};
constexpr int AWAY_OPACITY = 100;

// Planes of this level can't merge any further: allParkingAirID hides them from the search for
// pairs, and quickMerge counts them to choose its notice.
constexpr int TOP_LEVEL = WingmanManager::MAX_HANGAR_LEVEL;

constexpr tessel::Vec2 BOX_POSITION{1, 10.5f};
constexpr float BOX_FALL_SECONDS = 0.4f;
// Counted from the start of the fall, so the tilt begins 0.1 seconds after the landing. Below
// BOX_FALL_SECONDS it would begin in mid-air.
constexpr float BOX_OPEN_DELAY = 0.5f;
constexpr float BOX_TILT = 20;
constexpr float BOX_TILT_SECONDS = 0.1f;

/// Plays the animation once, and runs `then` at its end, or at once when it can't be played.
void playOnce(cc::Spine* skeleton, const char* animation, Controls::Work then) {
    // A missing skeleton or animation must not stall the caller, whose next step, such as
    // unlocking a control, waits in `then`.
    if (skeleton && skeleton->setAnimation(0, animation, false))
        skeleton->setCompleteListener([then = std::move(then)](const skeleton::TrackEntryPtr&) { then(); });
    else
        then();
}

void remove(cc::Spine* skeleton) {
    if (skeleton)
        skeleton->removeFromParent();
}

cc::Spine* addMergeSkeleton(cc::UIBase* port, int level) {
    auto* skeleton = port ? cc::Spine::create(PLANE_SKELETON) : nullptr;
    if (skeleton) {
        skeleton->setSkin(std::to_string(level));
        skeleton->setPosition(PLANE_POSITION);
        port->addChild(skeleton, SKELETON_Z_ORDER);
    }
    return skeleton;
}

void raiseDust(tessel::Node* box) {
    if (auto* dust = cc::Spine::create("diaoluo")) {
        dust->setAnimation(0, "animation", false);
        box->addChild(dust, -1);
    }
}

} // namespace

void FormWingmanUI::initParking() {
    auto* parking = control<cc::UIFlowLayoutPanel>(PARKING);
    if (!parking)
        return;
    // The slots are laid out together on resuming, not again for each one that is added.
    parking->setAutoLayout(false);
    for (int slot = 0; slot < SLOTS; ++slot) {
        if (auto* item = buildElement(getFormName(), SLOT_TEMPLATE))
            parking->pushBack(item);
    }
    parking->resumeAutoLayout();
    for (int slot = 0; slot < SLOTS; ++slot)
        updatePark(slot, false);
}

cc::UIBase* FormWingmanUI::getCarPort(int slot) const {
    const auto* parking = control<cc::UIFlowLayoutPanel>(PARKING);
    return parking ? Controls(parking->getItem(slot)).control(PORT) : nullptr;
}

// Clears whatever the port shows, be it a plane, a box or a merge skeleton, but leaves
// hangar.parking alone. The callers change that themselves.
void FormWingmanUI::emptyPort(int slot) {
    if (auto* port = getCarPort(slot))
        port->removeAllChildren();
}

// Draws what hangar.parking holds for the slot. It adds to the port without clearing it, so
// earlier content has to be removed, hidden or about to go. An empty slot draws nothing, and king
// matters only for an unopened box.
void FormWingmanUI::updatePark(int slot, bool king) {
    auto* port = getCarPort(slot);
    const int level = hangar.getParkingAirID(slot);
    if (!port || level < WingmanManager::UNOPENED_BOX)
        return;
    if (level == WingmanManager::UNOPENED_BOX) {
        dropBox(slot, king);
        return;
    }
    if (auto* plane = tessel::Sprite::createWithSpriteFrameName(parkedPlaneFrame(level))) {
        plane->setPosition(PLANE_POSITION);
        // greyParkedPlane finds the sprite by this tag.
        plane->setTag(slot);
        port->addChild(plane);
    }
    if (hangar.getParkingAirIsRun(slot))
        greyParkedPlane(slot);
    showMergeTips();
}

void FormWingmanUI::greyParkedPlane(int slot) {
    // A plane that is still coming out of a merge or a box is greyed when it is drawn.
    const auto* port = getCarPort(slot);
    if (auto* plane = port ? port->getChildByTag(slot) : nullptr) {
        plane->setColor(AWAY_COLOUR);
        plane->setOpacity(AWAY_OPACITY);
    }
}

// Puts a plane or an unopened box into the first empty slot. When the parking is full it changes
// nothing and returns false.
bool FormWingmanUI::park(int level, bool king) {
    const auto slot = firstEmptySlot();
    if (!slot)
        return false;
    // Stored before the drawing, because updatePark reads the level back from the hangar.
    hangar.parking[*slot] = level;
    hangar.save(GameDataSaveType::Parking);
    updatePark(*slot, king);
    return true;
}

void FormWingmanUI::quickBuy() {
    // payForHangarPlane checks for a free slot before it charges, so the plane that was paid for
    // has a place to go.
    if (const int level = hangar.quickBuyAirID(); payForHangarPlane(level))
        shopQuickBuy(level);
}

// Charges nothing itself: the level must be paid for before this call.
void FormWingmanUI::shopQuickBuy(int level) {
    park(level);
    refreshQuickBuyCoin();
}

// Finds the highest level in the list and its slot, and compares nothing. findPair calls it twice
// to learn whether two planes are equal.
FormWingmanUI::Parked FormWingmanUI::findSameAir(const std::vector<int>& levels) {
    Parked highest;
    Tools::findBigNum(levels, highest.level, highest.slot);
    return highest;
}

std::vector<int> FormWingmanUI::allParkingAirID() const {
    std::vector<int> levels;
    for (int slot = 0; slot < SLOTS; ++slot) {
        const int level = hangar.getParkingAirID(slot);
        // A top plane is listed as an empty slot, which keeps it out of every pair while each
        // index still equals its slot number.
        levels.push_back(level == TOP_LEVEL ? WingmanManager::EMPTY_SLOT : level);
    }
    return levels;
}

// Finds the highest level that is parked twice. With levels 3, 5, 3 it takes out the 5, finds a 3
// and sees no match; it then takes out that 3, finds the other one and pairs slots 0 and 2. Each
// round sets one entry to 0, so the loop ends when nothing above 0 is left.
std::optional<FormWingmanUI::Pair> FormWingmanUI::findPair() const {
    std::vector<int> levels = allParkingAirID();
    for (Parked first = findSameAir(levels); first.level > 0;) {
        levels[first.slot] = 0;
        const Parked second = findSameAir(levels);
        if (second.level == first.level)
            return Pair{first.level, first.slot, second.slot};
        first = second;
    }
    return std::nullopt;
}

void FormWingmanUI::showMergeTips() {
    show(MERGE_HINT, findPair().has_value());
}

void FormWingmanUI::quickMerge() {
    if (const auto pair = findPair()) {
        merge(*pair);
        updateGoldSpeedLabel();
        return;
    }
    // Two top planes are equal and still make no pair, so the player gets a notice of their own
    // for that case. Levels 35, 35 and 4 give "max_zquan", while 35, 4 and 3 give "no_two".
    const auto topPlanes = std::ranges::count_if(hangar.parking, [](int level) { return level >= TOP_LEVEL; });
    showHangarNotice(topPlanes >= 2 ? "max_zquan" : "no_two");
}

// Settles the parking data and saves it before the animation starts, so the merge holds even if
// the game ends while it plays.
void FormWingmanUI::merge(const Pair& pair) {
    enable(LOCKED_WHILE_MERGING, false);
    SoundManager::playSound(SoundEffect::Merge);
    emptyPort(pair.target);
    emptyPort(pair.source);
    // A pair from findPair is below TOP_LEVEL, so the sum stays within the levels that exist.
    hangar.parking[pair.target] = pair.level + 1;
    hangar.parking[pair.source] = WingmanManager::EMPTY_SLOT;
    hangar.save(GameDataSaveType::Parking);
    // The new plane is one level above the pair: with a best level of 7, merging two 7s makes an 8
    // and raises it, while merging two 6s doesn't.
    if (pair.level >= hangar.bestAirID)
        raiseBestLevel();
    land(pair.target);
    land(pair.source);
    playMerge(pair);
}

void FormWingmanUI::raiseBestLevel() {
    hangar.setBestAirID(0);
    hangar.save(GameDataSaveType::BestAir);
    refreshQuickBuyCoin();
    refreshQuickBuyShowAirPlane();
    openPopUp("zjiesuo");
    DcUtil::onEvent(numbered("bestAirPlane_", hangar.bestAirID));
}

// Both ports show the old level while the data already holds the new one. The source plays "1" and
// vanishes; the target plays "1", then "2", and gives way to the new plane.
void FormWingmanUI::playMerge(const Pair& pair) {
    auto* source = addMergeSkeleton(getCarPort(pair.source), pair.level);
    playOnce(source, "1", [source] { remove(source); });

    auto* target = addMergeSkeleton(getCarPort(pair.target), pair.level);
    const auto showNewPlane = [this, target, slot = pair.target] {
        // Lifts the lock that merge set. playOnce gets here even without a skeleton, but not if
        // the port is emptied during the animation, which is why recycle unlocks too.
        enable(LOCKED_WHILE_MERGING);
        updatePark(slot, false);
        remove(target);
    };
    playOnce(target, "1", [target, showNewPlane] { playOnce(target, "2", showNewPlane); });
}

void FormWingmanUI::recycle() {
    const std::optional<ParkedPlane> sold = curParkingSmallestAirID();
    if (!sold)
        return;
    const auto [level, slot] = *sold;
    emptyPort(slot);
    // The port may have held the merge whose end would have done this.
    enable(LOCKED_WHILE_MERGING);
    hangar.parking[slot] = WingmanManager::EMPTY_SLOT;
    hangar.save(GameDataSaveType::Parking);
    hangar.addWingmanCoin(hangar.getSellPrice(level));
    land(slot);
    showMergeTips();
    updateGoldSpeedLabel();
    SoundManager::playSound(SoundEffect::Merge);
}

// Relies on updatePark having found the port. The slot counts as an unopened box until openGift
// draws its plane.
void FormWingmanUI::dropBox(int slot, bool king) {
    using namespace tessel::actions;
    auto* box = buildElement(getFormName(), BOX_TEMPLATE);
    auto* holder = Controls(box).control(BOX_HOLDER);
    if (!holder)
        return;
    auto* skeleton = Controls(box).addTo(BOX_HOLDER, cc::Spine::create(PLANE_SKELETON), SKELETON_Z_ORDER);
    if (skeleton)
        skeleton->setAnimation(0, king ? "zyellowxiang2" : "zgreenxiang2", true);
    // Starts one screen height above the port's origin.
    box->setPosition(0, tessel::Director::instance().getWinSize().height);
    getCarPort(slot)->addChild(box);
    // This sequence and the next run side by side: one drops the box and raises the dust, the
    // other waits and then opens it.
    box->runAction(
        sequence({ease(moveTo(BOX_FALL_SECONDS, BOX_POSITION), tessel::Easing::SineIn), callWithNode(raiseDust)}));
    box->runAction(sequence({delay(BOX_OPEN_DELAY), call([=, this] { openGift(holder, slot, skeleton, king); })}));
}

void FormWingmanUI::openGift(cc::UIBase* box, int slot, cc::Spine* skeleton, bool king) {
    using namespace tessel::actions;
    const auto open = [=, this] {
        // Replaces the unopened box in the parking with a level, so it has to come before the
        // skin, which shows that level.
        hangar.dropGiftAirID(slot, king);
        if (skeleton)
            skeleton->setSkin(std::to_string(hangar.getParkingAirID(slot)));
        SoundManager::playSound(SoundEffect::OpenBox);
        playOnce(skeleton, king ? "yellowxiang" : "greenxiang", [=, this] {
            // Hides the holder only; the box around it remains a child of the port until
            // emptyPort.
            box->setVisible(false);
            remove(skeleton);
            updatePark(slot, false);
        });
    };
    // Swings 20 degrees one way, 40 back and 20 again, which ends at the starting angle. The last
    // turn takes no time, so the box is upright when it opens.
    box->runAction(sequence({rotateBy(BOX_TILT_SECONDS, BOX_TILT), rotateBy(2 * BOX_TILT_SECONDS, -2 * BOX_TILT),
                             rotateBy(0, BOX_TILT), call(open)}));
}

} // namespace qor
