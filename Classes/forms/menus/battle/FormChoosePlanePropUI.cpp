/*
 * Shows how many ships the player owns for each plane and loads the chosen one for the next
 * battle. A ship in stock goes straight to directUseProp. One that is sold out can open the prop
 * shop, and the changePlaneNum event then leads to directUseProp, with chosenPlane remembering the
 * plane in between. Leaving sends showPlaneShip, on which FormMapInUI redraws its badge.
 */
#include "forms/menus/battle/FormChoosePlanePropUI.h"

#include "data/GameData.h"
#include "data/GameRules.h"
#include "forms/common/PlaneControls.h"
#include "forms/menus/battle/PropShopEntry.h"
#include "qorCore/component/ui/UIAniBox.h"

namespace qor {

namespace {

constexpr const char* CLOSE_BUTTON = "bt1";
constexpr const char* WHEEL_MARK = "or30";
constexpr const char* SHIP_CHANGED = "showPlaneShip";

} // namespace

FormChoosePlanePropUI::FormChoosePlanePropUI(Parameters&& parameters) : Form(std::move(parameters)) {
    initUIStatus();
    showLotteryy();
    onClick(CLOSE_BUTTON, [] { sendEvent(SHIP_CHANGED); });
    onEvent("changePlaneNum", [this] { post([this] { directUseProp(); }); });
    onBackKey([this] {
        leave();
        sendEvent(SHIP_CHANGED);
    });
    onRefresh("propPlaneC", [this] { initUIStatus(); });
    onRefresh([this] { showLotteryy(); });
}

void FormChoosePlanePropUI::initUIStatus() {
    for (int plane = 1; plane < PLANE_COUNT; ++plane) {
        const PlaneControls::ShipCell cell = PlaneControls::shipCell(plane);
        if (!control(cell.button) || !control(cell.count))
            continue;
        setText(cell.count, GameData::getInstance().planeShipCount[plane]);
        onClickPosted(cell.button, [this, plane] { choose(plane); });
    }
}

void FormChoosePlanePropUI::showLotteryy() {
    const auto& data = GameData::getInstance();
    show(WHEEL_MARK, data.lotteryFreeSpin || data.lotteryWatchVideo);
}

void FormChoosePlanePropUI::choose(int plane) {
    // Clicks arrive posted, so a second tap may land after the first has taken a ship and closed
    // the form.
    if (!isOpen())
        return;
    chosenPlane = plane;
    if (GameData::getInstance().planeShipCount[plane] >= 1)
        directUseProp();
    else if (plane <= LAST_PLANE_WITH_SHIPS_ON_SALE)
        openPropShop(PropKind::COUNT - 1 + plane, control<cc::UIAniBox>(PlaneControls::shipCell(plane).picture));
}

void FormChoosePlanePropUI::directUseProp() {
    auto& data = GameData::getInstance();
    data.addPlaneShipCount(chosenPlane, -1);
    data.shipPlaneId = chosenPlane;
    setText(PlaneControls::shipCell(chosenPlane).count, data.planeShipCount[chosenPlane]);
    sendEvent(SHIP_CHANGED);
    close();
}

} // namespace qor
