#include "forms/menus/battle/FormChoosePlanePropUI.h"

#include "data/GameData.h"
#include "data/GameRules.h"
#include "forms/menus/battle/PropShopEntry.h"
#include "qorCore/component/ui/UIAniBox.h"

namespace qor {

namespace {

constexpr const char* CLOSE_BUTTON = "bt1";
constexpr const char* WHEEL_MARK = "or30";
constexpr const char* SHIP_CHANGED = "showPlaneShip";

struct ShipCell {
    std::string button;
    std::string count;
    std::string picture;
};

ShipCell cellOf(int plane) {
    if (plane <= 9)
        return {numbered("or", plane + 2), numbered("tb", plane + 1), numbered("or", plane + 12)};
    return {numbered("or", plane + 13), numbered("tb", plane + 2), numbered("or", plane + 16)};
}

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
        const ShipCell cell = cellOf(plane);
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
    if (!isOpen())
        return;
    chosenPlane = plane;
    if (GameData::getInstance().planeShipCount[plane] >= 1)
        directUseProp();
    else if (plane <= LAST_PLANE_WITH_SHIPS_ON_SALE)
        openPropShop(PropKind::COUNT - 1 + plane, control<cc::UIAniBox>(cellOf(plane).picture));
}

void FormChoosePlanePropUI::directUseProp() {
    auto& data = GameData::getInstance();
    data.addPlaneShipCount(chosenPlane, -1);
    data.shipPlaneId = chosenPlane;
    setText(cellOf(chosenPlane).count, data.planeShipCount[chosenPlane]);
    sendEvent(SHIP_CHANGED);
    close();
}

} // namespace qor
