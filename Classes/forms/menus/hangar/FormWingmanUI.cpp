// How the hangar opens and closes, and what its labels show.

#include "forms/menus/hangar/FormWingmanUI.h"

#include "app/online/DcUtil.h"
#include "battle/effects/SoundManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "forms/menus/hangar/HangarRules.h"
#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleGroup.h"
#include "qorCore/component/ui/UIParticleBox.h"
#include "tessel/actions/Actions.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/events/EventListener.h"
#include "tessel/scene/Sprite.h"

#include <algorithm>
#include <utility>

namespace qor {

namespace {

constexpr const char* TAKE_OFF_BUTTON = "or10";
constexpr const char* MERGE_BUTTON = "or12";
constexpr const char* CLOSE_BUTTON = "or14";
constexpr const char* QUICK_BUY_BUTTON = "or20";
constexpr const char* QUICK_BUY_ICON = "or29";
constexpr const char* VIDEO_PLANE_MARK = "or37";
constexpr const char* GOLD_EFFECT = "or39";
constexpr const char* TOUCH_NODE = "or41";
constexpr const char* DRAW_RED_POINT = "or43";
constexpr const char* TAKE_OFF_HINT = "or45";
constexpr const char* COIN_LABEL = "tb1";
constexpr const char* RATE_LABEL = "tb2";
constexpr const char* QUICK_BUY_PRICE = "tb3";
constexpr const char* FLYING_LABEL = "tb5";

constexpr float POP_UP_DELAY = 0.5f;
constexpr float COIN_SAVE_DELAY = 30;
constexpr int LEAVE_ACTION = 127;
constexpr int FIRST_LEVEL_WITH_VIDEO_MARK = 8;

constexpr int LEAST_OFFLINE_RATE = 10;
constexpr int MOST_OFFLINE_SECONDS = 3600;
constexpr int MOST_UNANNOUNCED_SECONDS = 120;

constexpr float PULSE_SECONDS = 0.1f;
constexpr float PULSE_SCALE = 1.3f;
constexpr float QUICK_BUY_ICON_SCALE = 0.35f;

// Having finished either of the two hangar lessons is enough to skip the tutorial. The request is
// set before the pop-up opens.
void teachNewcomer() {
    auto& data = GameData::getInstance();
    if (data.getIsLevelTeached(HANGAR_LEVEL) || data.getIsLevelTeached(SECOND_HANGAR_LESSON_LEVEL))
        return;
    data.teachRequest = HANGAR_LEVEL;
    openPopUp("teachitem");
}

} // namespace

FormWingmanUI::FormWingmanUI(Parameters&& parameters) : Form(std::move(parameters)) {
    if (hangar.speeding)
        SoundManager::playMusic(SoundManager::MusicKind::HangarSpeedUp);
    DcUtil::onEvent("into_circle");
    trackEvents({"showSpeedAD"});
    activeTouchEvent();

    // First, while the planes and the speed-up are still as the player left them.
    offlineCoin();
    // Clears the run flags by way of relaunchPlanes. getIncomeRate sums those flags, so with
    // offlineCoin after this call the rate would be zero and nothing would be paid.
    initGame();
    dropGift();
    initUFO();
    showUFO();
    initParking();
    initRewardCallBack();
    showTime();
    updateGoldLabel();
    updateGoldSpeedLabel();
    refreshQuickBuyShowAirPlane();
    refreshQuickBuyCoin();
    refreshRuningLabel();

    scheduleUpdate();
    after(COIN_SAVE_DELAY, [this] { hangar.save(GameDataSaveType::WingmanCoin); });
    initRefreshes();
    initLeaving();
    after(POP_UP_DELAY, [this] {
        // The player may have left during the delay; the tutorial must not open then.
        if (!leaving)
            teachNewcomer();
    });
}

FormWingmanUI::~FormWingmanUI() {
    DcUtil::onEvent("exit_circle");
}

// Polls the state each frame instead of being told of changes, so a slot that becomes free is soon
// filled by a waiting king box.
void FormWingmanUI::update(float) {
    show(TAKE_OFF_HINT, isCanTakeOff());
    show(VIDEO_PLANE_MARK, hangar.bestAirID >= FIRST_LEVEL_WITH_VIDEO_MARK && (hangar.canWatchAd || hangar.wmShopAD()));
    refreshKingGift();
}

// Pays the income rate for the time away, up to an hour. At a rate of 50, 90 seconds give 4500
// coins at once, 600 seconds give 30000 through the pop-up, and two hours count as 3600 seconds
// and give 180000. A rate below 10 pays nothing, and neither does a negative time, which a clock
// that was set back produces.
void FormWingmanUI::offlineCoin() {
    const bign rate = getIncomeRate();
    const int secondsAway =
        saturate(std::min<std::int64_t>(Tools::secondsSince(hangar.onlineTime), MOST_OFFLINE_SECONDS));
    if (rate < LEAST_OFFLINE_RATE || secondsAway < 0)
        return;
    // Set before either way of paying, because payOfflineCoins takes no amount.
    hangar.pendingOfflineCoins = rate * secondsAway;
    if (secondsAway <= MOST_UNANNOUNCED_SECONDS) {
        payOfflineCoins();
        return;
    }
    offlineCoinsOwed = true;
    after(POP_UP_DELAY, [this] {
        // If the pop-up fails to open, the debt stays and saveVisit pays it. If saveVisit ran
        // during the delay, the flag is already clear and no pop-up follows.
        if (offlineCoinsOwed && openPopUp("offline"))
            offlineCoinsOwed = false;
    });
}

void FormWingmanUI::initGame() {
    relaunchPlanes();
    onClick(MERGE_BUTTON, [this] { quickMerge(); });
    onClick(TAKE_OFF_BUTTON, [this] { onTakeOffTapped(); });
    initSpeedUpButton();
    onClick(QUICK_BUY_BUTTON, [this] { quickBuy(); });
}

void FormWingmanUI::initRefreshes() {
    onRefresh([this] {
        updateGoldLabel();
        showRedPoint();
    });
    // The level travels in hangar.levelToPlace, since the refresh itself carries no value.
    onRefreshPosted(HangarRefresh::PLANE_BOUGHT, [this] {
        updateGoldLabel();
        shopQuickBuy(hangar.levelToPlace);
    });
    onRefreshPosted(HangarRefresh::RECYCLE, [this] { recycle(); });
    onRefreshPosted(HangarRefresh::COINS_CREDITED, [this] {
        if (!control(GOLD_EFFECT))
            return;
        SoundManager::playSound(SoundManager::SoundEffect::CoinDrop);
        addTo(GOLD_EFFECT, cc::ExtendParticleDataManager::getInstance().createParticleGroupByName("goldout", {0, 0}));
    });
}

// Sets up three ways out: the close button, the back key and a change of scene. More than one may
// run for the same visit, so saveVisit has to bear being repeated.
void FormWingmanUI::initLeaving() {
    const auto sayGoodbye = [this] {
        SoundManager::playMusic(SoundManager::MusicKind::Cover);
        saveVisit();
    };
    onClick(CLOSE_BUTTON, sayGoodbye);
    onBackKey(
        [this, sayGoodbye] {
            const auto& data = GameData::getInstance();
            // While the hangar's own lesson is due and not yet taught, the back key does nothing.
            if (data.topLevel == HANGAR_LEVEL && !data.getIsLevelTeached(HANGAR_LEVEL))
                return;
            sayGoodbye();
            cc::TesselActionDataManager::getInstance().runActionByNode(this, LEAVE_ACTION);
            post([this] { leave(); });
        },
        BackKey::OutsideTutorial);
    onLeftScene([this] {
        // Planes that were still waiting for their relaunch count as flying.
        for (; relaunchesLeft > 0 && flyingCount < MOST_FLYING && isCanTakeOff(); --relaunchesLeft, ++flyingCount)
            hangar.setParkingAirIsRun(curParkingBestAirID().slot, true);
        saveVisit();
    });
}

// Settles the debt, saves the hangar and stamps the time from which the next offlineCoin counts.
// It can run twice: the exchange clears the debt on the first run, and removeTouchEvent clears its
// listener.
void FormWingmanUI::saveVisit() {
    leaving = true;
    if (std::exchange(offlineCoinsOwed, false))
        payOfflineCoins();
    hangar.save(GameDataSaveType::Hangar);
    hangar.setOnlineTime(static_cast<TimeStamp>(Tools::getCurrentTime()));
    removeTouchEvent();
}

void FormWingmanUI::activeTouchEvent() {
    auto* node = control(TOUCH_NODE);
    if (!node)
        return;
    auto* listener = tessel::TouchListener::create();
    // Returning true claims the touch for this listener.
    listener->onTouchBegan = [](tessel::Touch*, tessel::Event*) { return true; };
    touchListener = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

void FormWingmanUI::removeTouchEvent() {
    if (touchListener)
        getEventDispatcher()->removeEventListener(touchListener);
    // Cleared so that a second call has nothing to remove.
    touchListener = nullptr;
}

void FormWingmanUI::updateGoldLabel() {
    using namespace tessel::actions;
    setText(COIN_LABEL, wingmanCoinText(hangar.wingmanCoin));
    // Both scales are absolute, so the last step brings the label back to 1 even if a new pulse
    // starts during an old one.
    if (auto* label = control(COIN_LABEL))
        label->runAction(sequence({scaleTo(PULSE_SECONDS, PULSE_SCALE), scaleTo(PULSE_SECONDS, 1)}));
}

void FormWingmanUI::updateGoldSpeedLabel() {
    // The unit is part of the rule, not a text of the language files.
    setVerbatim(RATE_LABEL,
                wingmanCoinText(getIncomeRate()) + (GameData::getInstance().language == "cn" ? "/秒" : "/sec"));
}

// Price and icon both follow quickBuyAirID, so a change of that level calls for this and
// refreshQuickBuyShowAirPlane.
void FormWingmanUI::refreshQuickBuyCoin() {
    setText(QUICK_BUY_PRICE, wingmanCoinText(hangar.bugGoldPriceAdd(hangar.quickBuyAirID())));
}

void FormWingmanUI::refreshQuickBuyShowAirPlane() {
    // The old icon goes first, or the new sprite would be stacked on it. The new one may be null,
    // hence the check before scaling.
    if (quickBuyIcon)
        quickBuyIcon->removeFromParent();
    quickBuyIcon = addSprite(QUICK_BUY_ICON, parkedPlaneFrame(hangar.quickBuyAirID()));
    if (quickBuyIcon)
        quickBuyIcon->setScale(QUICK_BUY_ICON_SCALE);
}

void FormWingmanUI::refreshRuningLabel() {
    setFraction(FLYING_LABEL, flyingCount, MOST_FLYING);
}

void FormWingmanUI::showRedPoint() {
    show(DRAW_RED_POINT, hasWingmanCoins(hangar.get1DrawPrice()) || hasWingmanCoins(hangar.get10DrawPrice()));
}

bool FormWingmanUI::playParticles(Name box) {
    auto* holder = control<cc::UIParticleBox>(box);
    auto* effect = holder ? holder->getParticleSystem() : nullptr;
    if (!effect)
        return false;
    // A visible box with a running effect is left alone, so frequent payments don't restart it.
    if (!holder->isVisible() || !effect->isRunning()) {
        holder->setVisible(true);
        // Hiding the box at the end is also what lets the next call show it again.
        effect->onGroupFinished = [holder](cc::ParticleGroup*) { holder->setVisible(false); };
    }
    return true;
}

} // namespace qor
