/*
 * Runs the plane screen: the constructor picks a plane, fills the list and the panel below it, and
 * ties refreshes, purchases and the way out to the methods that redraw the parts concerned. The
 * selected plane, current, is shared with the panel code and handed to the wingmen screen.
 * initGiftBt starts the timed offer, refreshTime reports what is left of it, and the leave handler
 * acts on that.
 */
#include "forms/menus/upgrades/FormUpgradeUI.h"

#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/Products.h"
#include "data/WingmanManager.h"
#include "forms/common/Goods.h"
#include "forms/menus/upgrades/FormWmUpgradeUI.h"
#include "tessel/base/Clock.h"

#include <algorithm>
#include <utility>

namespace qor {

namespace {

constexpr const char* LEFT_SLOT = "or89";
constexpr const char* RIGHT_SLOT = "or94";
constexpr const char* PLANE_PACK_OFFER = "or39";
constexpr const char* ATHENA_OFFER = "or40";
constexpr const char* ATHENA_COUNTDOWN = "tb29";

bool isUnlocked(int plane) {
    return GameData::getInstance().planeUnlocked.test(plane);
}

/// Empty once the offer is over or needless.
std::string athenaTimeLeft() {
    return isUnlocked(ATHENA_PLANE) ? "" : GameData::getInstance().getAthenaT();
}

} // namespace

FormUpgradeUI::FormUpgradeUI(Parameters&& parameters)
    : CreateSimpleT(std::move(parameters),
                    Layout{.totalPower = "tb3",
                           .powerEffect = "or87",
                           .slots = {{{LEFT_SLOT, "or92", "or91"}, {RIGHT_SLOT, "or90", "or95"}}}}) {
    // A hint to open on a certain plane serves once: both fields are reset as they are read, and
    // the id is clamped to the range of the list.
    if (auto& data = GameData::getInstance(); std::exchange(data.upgradePlaneHint, false))
        current = std::clamp(std::exchange(data.upgradePlaneHintId, 0), 0, PLANE_COUNT - 1);

    initListView(PLANE_COUNT, [](int plane) { return numbered("img/z3_", plane) + ".png"; });
    initUIStatus();
    changeCheckBoxStatus();
    refreshButton();
    initUIInfo();
    // The offers come before the countdown, because this call may start the one that the countdown
    // reads.
    initGiftBt();
    clockSpine();
    releaseUIMaskTouch();
    showWmUpgradPoint();
    showCountdown(ATHENA_COUNTDOWN, [this] { return refreshTime(); });
    onClick(LEFT_SLOT, [this] { openWingmen(true); });
    onClick(RIGHT_SLOT, [this] { openWingmen(false); });

    onBackKey(
        [this] {
            if (!boostPending)
                post([this] { leave(); });
        },
        BackKey::OutsideTutorial);
    onPlanePurchase([this] { celebrateUnlock(); });
    onRefresh("upgradeADD", [this] { onPackBought(); });
    onRefresh("removeAD", [this] {
        refreshButton();
        showTotalPower();
    });
    onRefresh([this] {
        refreshButton();
        refreshWingman();
        showWmUpgradPoint();
        initGiftBt();
    });
    onLeftScene([this] {
        sendEvent("changePower");
        fireRefresh();
        // countdownRunning holds the answer of the latest refreshTime, so this refresh is sent
        // only if the offer still had time left.
        if (countdownRunning)
            fireRefresh("tPackG");
    });
}

void FormUpgradeUI::showSelection() {
    refreshPlaneShow();
    refreshButton();
}

// Hides offers and never shows them again, so it can be repeated after a purchase or a refresh.
void FormUpgradeUI::initGiftBt() {
    if (!hasControls({PLANE_PACK_OFFER, ATHENA_OFFER}))
        return;
    auto& data = GameData::getInstance();
    const bool athenaReached = data.topLevel >= ATHENA_LEVEL;
    if (athenaReached && data.athenaNotOpened) {
        data.openAthenaTime();
        data.setAthenaTime(tessel::Clock::seconds());
    }
    if (std::ranges::any_of(Product::PLANE_PACK_PLANES, isUnlocked))
        hide(PLANE_PACK_OFFER);
    if (!athenaReached || athenaTimeLeft().empty())
        hide(ATHENA_OFFER);
}

std::optional<std::string> FormUpgradeUI::refreshTime() {
    // An empty time becomes nullopt, and the flag remembers it for the leave handler.
    const std::string timeLeft = athenaTimeLeft();
    countdownRunning = !timeLeft.empty();
    return countdownRunning ? std::optional(timeLeft) : std::nullopt;
}

void FormUpgradeUI::openWingmen(bool leftSide) {
    // Both are set before the pop-up opens, so that it can find the plane and the side to edit.
    GameData::getInstance().wingmanEditPlane = current;
    WingmanManager::getInstance().editLeftSide = leftSide;
    Controls(openPopUp("upgrade1")).show(FormWmUpgradeUI::WAY_BACK);
}

void FormUpgradeUI::showWmUpgradPoint() {
    bool anyReady = false;
    for (int wingman = 0; wingman < WINGMAN_COUNT && !anyReady; ++wingman)
        anyReady = FormWmUpgradeUI::canUpgrade(wingman);
    showAll({"or97", "or98"}, anyReady);
}

void FormUpgradeUI::onPackBought() {
    // The celebration ends by opening the same pop-up, so only the other branch opens it directly.
    if (productOfPlane(current) && isUnlocked(current)) {
        celebrateUnlock();
    } else {
        showTotalPower();
        openPopUp("zhulijinbi");
    }
}

} // namespace qor
