/*
 * Builds the main menu's frame and keeps its buttons, offers and red points in step with GameData.
 * The constructor reads the player's top level first, since the panels and locks depend on it,
 * then builds the panels and opens the pop-ups that are due. Later changes arrive as named events
 * and refreshes, which set the affected controls again. Pending flags in GameData keep one-time
 * offers from coming back each time the menu is built.
 */
#include "forms/menus/start/FormMainMenuUI.h"

#include "app/RuntimeConfigManager.h"
#include "app/ads/videoADManager.h"
#include "app/gameStateM.h"
#include "app/host/abManager.h"
#include "battle/effects/SoundManager.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/Products.h"
#include "data/util/Tools.h"
#include "forms/common/Goods.h"

#include <algorithm>
#include <utility>

namespace qor {

namespace {

constexpr const char* COVER_BUTTON = "bt6";
constexpr const char* SHOP_BUTTON = "or26";
constexpr const char* UPGRADE_BUTTON = "or20";
constexpr const char* WHEEL_BUTTON = "or24";
constexpr const char* TASKS_BUTTON = "bt7";
constexpr const char* BOX_BUTTON = "or33";
constexpr const char* PVP_BUTTON = "bt8";
constexpr const char* PVP_LOCK = "or66";
constexpr const char* CHRISTMAS_BUTTON = "or54";
constexpr const char* HALLOWEEN_BUTTON = "or55";
constexpr const char* UFO_BUTTON = "or62";
constexpr const char* FIRST_OFFER_BUTTON = "or37";
constexpr const char* SECOND_OFFER_BUTTON = "or38";
constexpr const char* THIRD_OFFER_BUTTON = "or39";
constexpr const char* OPEN_HANGAR = "or43";
constexpr const char* LOCKED_HANGAR = "or44";
constexpr const char* UFO = "or63";
constexpr const char* UFO_COUNT_LABEL = "tb13";
constexpr const char* BOX_POINTER = "or42";

constexpr int UFO_VISITS_A_DAY = 5;
constexpr int VIDEOS_FOR_GIFT_POINT = 10;
/// After the first win, the sign-in waits for the stars to land.
constexpr float FIRST_SIGN_IN_DELAY = 3.4f;

} // namespace

FormMainMenuUI::FormMainMenuUI(Parameters&& parameters) : Form(std::move(parameters)) {
    auto& data = GameData::getInstance();
    data.leavingBattle = false;
    data.getLotteyTime();
    SoundManager::playMusic(SoundManager::MusicKind::Cover);

    // Both calls below need this: initBossID works out the newest boss from it and stores the boss
    // to open on, which initBossModeUI then reads inside initInfo.
    topLevel = data.topLevel;
    initBossID();
    initInfo();

    if (data.normalBoxCount > 0 || data.epicBoxCount > 0)
        openPopUp("boxtip");
    offerTrialPlane();
    showUnlockedEntries();
    onClick(WHEEL_BUTTON, [&data] { data.lotteryFromEntry = false; });
}

void FormMainMenuUI::initInfo() {
    initNormalModeUI();
    initTileMap();
    initEndlessModeUI();
    initBossModeUI();
    initGameModeUIPos();
    initModeStatus();
    initLevelPos();
    initUIInfo();
    refreshBossInfo();
    initBossMode();
    signUI();
    getStar();
    initEventListener();
    showRedPoint();
    showTipsPoint();
    porpSubscription();
    initAllButton();
    initUFO();
    initShowView();
}

void FormMainMenuUI::initUIInfo() {
    showCurrencies("tb6", "tb4", "tb5");
}

void FormMainMenuUI::initUFO() {
    const int visits = GameData::getInstance().jewelUFOCount;
    if (visits < UFO_VISITS_A_DAY) {
        setFraction(UFO_COUNT_LABEL, visits, UFO_VISITS_A_DAY);
        return;
    }
    hide(UFO);
    enable(UFO_BUTTON, false);
}

void FormMainMenuUI::payUfoJewels() {
    auto& data = GameData::getInstance();
    data.setJewelUFOCount(1);
    data.setWatchADCount(1);
    // Drawn once and kept, so that the number shown and the number paid agree.
    const int jewels = Tools::nextValue(2, 1);
    closePopUp("feidie2");
    showBoughtItem(CANBUY_JEWEL, jewels);
    ECOManager::getInstance().plusJewel(jewels);
    // Comes after the count has been set, so the label shows the new number, or the UFO goes if
    // the limit is reached.
    initUFO();
}

void FormMainMenuUI::initAllButton() {
    onClickPosted(COVER_BUTTON, [] { RuntimeConfigManager::enterToNextScene(GameState::COVER); });
    // The button stays clickable below PVP_LEVEL and then opens a different form.
    onClickPosted(PVP_BUTTON, [this] { openPopUp(topLevel < PVP_LEVEL ? "pvp_next" : "pvp_zhu"); });
    show(PVP_LOCK, topLevel < PVP_LEVEL);

    // The first offer is the plane pack, the second the ace pack.
    const auto owns = [](int plane) { return GameData::getInstance().planeUnlocked.test(plane); };
    const bool pastSecond = std::ranges::any_of(Product::ACE_PACK_PLANES, owns);
    // Owning one plane of the ace pack counts as past both offers, even with no plane of the plane
    // pack. That way exactly one of the three buttons shows in every case.
    const bool pastFirst = pastSecond || std::ranges::any_of(Product::PLANE_PACK_PLANES, owns);
    show(FIRST_OFFER_BUTTON, !pastFirst);
    show(SECOND_OFFER_BUTTON, pastFirst && !pastSecond);
    show(THIRD_OFFER_BUTTON, pastSecond);
}

void FormMainMenuUI::setAllButtonUI(bool on) {
    const Names entries{SHOP_BUTTON, UPGRADE_BUTTON, WHEEL_BUTTON,     TASKS_BUTTON,
                        BOX_BUTTON,  PVP_BUTTON,     CHRISTMAS_BUTTON, HALLOWEEN_BUTTON};
    // These eight are switched together or not at all. The UFO and the offers are not part of the
    // condition.
    if (!hasControls(entries))
        return;
    for (const char* entry : entries)
        enable(entry, on);
    for (const char* entry : {UFO_BUTTON, FIRST_OFFER_BUTTON, SECOND_OFFER_BUTTON, THIRD_OFFER_BUTTON})
        enable(entry, on);
    setGiftButtonUI();
}

void FormMainMenuUI::showUnlockedEntries() {
    auto& data = GameData::getInstance();
    // A player who has had the hangar lesson keeps the hangar open even if topLevel is lower.
    const bool hangarOpen = topLevel >= HANGAR_LEVEL || data.getIsLevelTeached(HANGAR_LEVEL);
    show(OPEN_HANGAR, hangarOpen);
    show(LOCKED_HANGAR, !hangarOpen);

    // Either the stored flag or the remote switch ends the season. A player below SEASON_LEVEL
    // sees no buttons either, but that does not close the season.
    const bool seasonOver = !data.christmasOpen || abManager::getInstance().close_Christmas;
    showAll({CHRISTMAS_BUTTON, HALLOWEEN_BUTTON}, !seasonOver && topLevel >= SEASON_LEVEL);
    if (seasonOver)
        data.setIsCloseChirs();
}

void FormMainMenuUI::showRedPoint() {
    const auto& data = GameData::getInstance();
    show("or19", data.isCanShowPoint());

    const std::pair<const char*, bool> points[]{
        {"or25", data.lotteryFreeSpin || data.lotteryWatchVideo},
        {"or28", hasTaskRewardWaiting()},
        {"or27", data.normalBoxCount > 0 || data.epicBoxCount > 0},
        {"or21", data.watchADCount >= VIDEOS_FOR_GIFT_POINT},
    };
    // The loop never stops early, because points that are no longer due have to be hidden as well.
    // With 10 videos watched and nothing else due, "or21" and the summary point "or32" light up.
    bool anyDue = false;
    for (const auto& [point, due] : points) {
        show(point, due);
        anyDue |= due;
    }
    show("or32", anyDue);
}

void FormMainMenuUI::initEventListener() {
    onEvent("redPoint1", [this] { showRedPoint(); });
    onRefresh([this] {
        showRedPoint();
        initAllButton();
    });
    onRefresh("beatboss", [this] {
        // claimBossReward fires this refresh whenever the reward is a normal box, so the flag
        // decides whether the pointer is still wanted.
        if (auto& data = GameData::getInstance(); data.firstBeatBoss) {
            show(BOX_POINTER);
            data.setFirstBeatBoss();
        }
    });
    onRefresh("tPackG", [this] { initShowView(); });
    onRefreshPosted(videoADManager::refreshNameOf(MovieType::Jewel), [this] { payUfoJewels(); });
}

void FormMainMenuUI::offerTrialPlane() {
    auto& data = GameData::getInstance();
    // The exchange comes first, so the offer is used up even if the plane has no product or is
    // already owned. The product lookup comes before the test, so an id without a product is never
    // tested.
    if (std::exchange(data.trialOfferPending, false) && productOfPlane(data.tryPlaneId) &&
        !data.planeUnlocked.test(data.tryPlaneId))
        openPopUp("dazhe399");
}

void FormMainMenuUI::porpSubscription() {
    auto& data = GameData::getInstance();
    // On an odd day the offer stays pending: at intervalDays 3 nothing opens, and a menu built at
    // 4 opens it.
    if (data.removeAdsOfferPending && data.intervalDays % 2 == 0 && !data.adsRemoved) {
        data.removeAdsOfferPending = false;
        openPopUp("ads1111");
    }
}

void FormMainMenuUI::signUI() {
    if (GameData::getInstance().signInShownToday)
        return;
    // A top level of 2 on the way back from a level is taken as the first win.
    const bool afterFirstWin = topLevel == 2 && gameStateM::getInstance().returnState == gameStateM::Return::FromLevel;
    after(afterFirstWin ? FIRST_SIGN_IN_DELAY : 0, [] {
        const Controls signIn(openPopUp("signin"));
        // Set when the form opens and not when the delay starts, so the day counts as shown only
        // once the sign-in is really up.
        GameData::getInstance().setFirstHasShowToday(true);
        signIn.hide("or31");
    });
}

} // namespace qor
