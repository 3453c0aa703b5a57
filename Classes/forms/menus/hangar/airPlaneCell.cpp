/*
 * Shows one level of the plane shop and sells it for coins or for a watched video. The list reuses
 * its cells, so refresh rebinds a cell to another row, and purchases carry the level they were
 * started with. Both ways of buying store the level in hangar.levelToPlace and then fire
 * PLANE_BOUGHT. The hangar's canWatchAd flag decides whether the video is on offer, and after a
 * video a timer on the cell waits for it to return.
 */
#include "forms/menus/hangar/airPlaneCell.h"

#include "app/ads/videoADManager.h"
#include "battle/effects/SoundManager.h"
#include "data/GameData.h"
#include "data/WingmanManager.h"
#include "data/util/Tools.h"
#include "forms/common/Navigation.h"
#include "forms/menus/hangar/HangarRules.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/ui/UIManager.h"

namespace qor {

namespace {

constexpr const char* PICTURE = "or2";
constexpr const char* SILHOUETTE = "or15";
constexpr const char* NAME_LABEL = "tb1";
constexpr const char* SPEED_BAR = "or3";
constexpr const char* INCOME_BAR = "or4";
constexpr const char* UNKNOWN_SPEED = "or13";
constexpr const char* UNKNOWN_INCOME = "or14";
constexpr const char* LOCK = "or12";
constexpr const char* BUY_BUTTON = "or9";
constexpr const char* BUY_PRICE = "tb4";
constexpr const char* DEAR_BUTTON = "or10";
constexpr const char* DEAR_PRICE = "tb6";
constexpr const char* VIDEO_BUTTON = "or11";
constexpr const char* NO_NETWORK = "or16";
constexpr const char* NO_VIDEO = "or17";

constexpr const char* VIDEO_WAIT_TIMER = "video wait";
constexpr int DEAR_OPACITY = 125;

/// An empty element where the layout is missing.
cc::UIBase* buildContent() {
    // Never null, since the constructor uses the content without a check.
    auto* element = buildElement("zshop", "or1");
    return element ? element : cc::UIBase::create();
}

// Requests are registered under one name for the whole shop, so this drops those of every cell.
void dropVideoRequests() {
    cc::UIManager::getInstance().removeUIRefreshByNameFunction(videoADManager::refreshNameOf(MovieType::WingmanShop));
}

} // namespace

airPlaneCell::airPlaneCell()
    : hangar(WingmanManager::getInstance()), content(buildContent()), controls(content),
      video(content, MovieType::WingmanShop, {.button = VIDEO_BUTTON, .noNetwork = NO_NETWORK, .waiting = NO_VIDEO}),
      shopLimit(hangar.getShopCanBuyAirplaneID()) {
    content->setPosition(0, 0);
    addChild(content);
    addToChildrenList(content);
    setContentSize(content->getContentSize());
    // The level is copied at the tap, because the posted purchase runs later, when the cell may
    // show another row.
    controls.onClick(BUY_BUTTON, [this] { post([this, tapped = level] { buyWithCoins(tapped); }); });
    refreshTime();
}

void airPlaneCell::refresh(int row, const std::string& name, int speed, int income, const cc::AnimationID& picture,
                           const cc::AnimationID& silhouette) {
    // Rows count from 0 and levels from 1.
    level = row + 1;
    // Levels above the best one reached appear as a silhouette.
    const bool known = level <= hangar.bestAirID;
    controls.show(PICTURE, known);
    controls.show(SILHOUETTE, !known);
    refreshButton();
    progressShow(speed, income);
    if (known)
        showPicture(picturePlayer, PICTURE, picture);
    else
        showPicture(silhouettePlayer, SILHOUETTE, silhouette);
    controls.setText(NAME_LABEL, name);
}

// The player is taken by reference, so the first call creates it and later ones give it a new
// picture.
void airPlaneCell::showPicture(cc::AniPlayer*& player, const std::string& frame, const cc::AnimationID& picture) {
    if (player)
        player->resetAnimation(picture);
    else
        player = controls.addPicture(frame, picture);
}

void airPlaneCell::progressShow(int speed, int income) {
    if (isBuyable()) {
        controls.setPercent(SPEED_BAR, static_cast<float>(speed));
        controls.setPercent(INCOME_BAR, static_cast<float>(income));
    }
    controls.showAll({SPEED_BAR, INCOME_BAR}, isBuyable());
    controls.showAll({UNKNOWN_SPEED, UNKNOWN_INCOME}, !isBuyable());
}

// Closes the video and hides every button first, as a reused cell still shows the state of its
// last row. Then a locked level keeps just the lock, the one level on offer for a video gets that
// button, and the others get a price.
void airPlaneCell::refreshButton() {
    video.close();
    controls.hideAll({BUY_BUTTON, DEAR_BUTTON, VIDEO_BUTTON, NO_NETWORK, NO_VIDEO});
    controls.show(LOCK, !isBuyable());
    if (!isBuyable())
        return;
    if (hangar.canWatchAd && level == hangar.ADBuyAirID(hangar.bestAirID)) {
        video.start([this] { requestVideoPlane(); });
        trackEvents({"showWingmanShop"});
    } else {
        showPrice();
    }
}

void airPlaneCell::showPrice() {
    const bign price = hangar.bugGoldPriceAdd(level);
    const bool affordable = hasWingmanCoins(price);
    controls.show(affordable ? BUY_BUTTON : DEAR_BUTTON);
    controls.setText(affordable ? BUY_PRICE : DEAR_PRICE, wingmanCoinText(price));
    if (auto* dearButton = controls.control(DEAR_BUTTON))
        dearButton->setOpacity(DEAR_OPACITY);
}

// Nothing changes if the payment is refused. Otherwise the button is drawn again, since both the
// balance and the price may differ now.
void airPlaneCell::buyWithCoins(int boughtLevel) {
    if (!payForHangarPlane(boughtLevel))
        return;
    refreshButton();
    // Stored before the refresh, whose receivers get no level with the call.
    hangar.levelToPlace = boughtLevel;
    fireRefresh(HangarRefresh::PLANE_BOUGHT);
    fireRefresh(HangarRefresh::SHOP_COINS);
}

void airPlaneCell::requestVideoPlane() {
    // The room is checked before the video, so that nobody watches one for a plane that can't be
    // parked.
    if (video.isClosed() || !checkParkingRoom())
        return;
    // A cell whose video was cut short must not be paid for this one as well.
    dropVideoRequests();
    video.onWatched([this, requested = level] {
        SoundManager::playSound(SoundManager::SoundEffect::BuyPlane);
        post([this, requested] { takeVideoPlane(requested); });
    });
    requestVideo(MovieType::WingmanShop, {"watchAD", "watchWingmanShop"});
}

void airPlaneCell::takeVideoPlane(int takenLevel) {
    dropVideoRequests();
    // Has to precede refreshButton, which would otherwise offer the video again instead of the
    // price.
    hangar.canWatchAd = false;
    hangar.setAdBuyTime(static_cast<TimeStamp>(Tools::getCurrentTime()));
    // Checks once a second whether the next video is due; refreshTime ends the timer itself.
    schedule([this](float) { refreshTime(); }, 1, VIDEO_WAIT_TIMER);
    refreshButton();
    hangar.levelToPlace = takenLevel;
    GameData::getInstance().setWatchADCount(1);
    fireRefresh(HangarRefresh::PLANE_BOUGHT);
}

void airPlaneCell::refreshTime() {
    // Goes on waiting only while the flag is off and wmShopAD doesn't yet allow a video.
    if (!hangar.canWatchAd && !hangar.wmShopAD())
        return;
    hangar.canWatchAd = true;
    // The constructor calls this before a row is bound, when there is no level to draw a button
    // for.
    if (level > 0)
        refreshButton();
    unschedule(VIDEO_WAIT_TIMER);
}

} // namespace qor
