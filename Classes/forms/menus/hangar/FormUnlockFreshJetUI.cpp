/*
 * Shows the best plane's name, picture, speed and income, and holds its unlock coins as text until
 * they are paid. The claim button and leaving the scene both lead to pay(), which empties that
 * text, so whichever comes first pays and the other does nothing.
 */
#include "forms/menus/hangar/FormUnlockFreshJetUI.h"

#include "data/WingmanManager.h"
#include "data/tables/RDZhuanQData.h"
#include "data/tables/RunDataManager.h"
#include "forms/menus/hangar/HangarRules.h"

#include <utility>

namespace qor {

namespace {

constexpr const char* PICTURE = "or2";
constexpr const char* SPEED_BAR = "or5";
constexpr const char* INCOME_BAR = "or6";
constexpr const char* CLAIM_BUTTON = "or11";
constexpr const char* NAME_LABEL = "tb1";
constexpr const char* COINS_LABEL = "tb4";

} // namespace

FormUnlockFreshJetUI::FormUnlockFreshJetUI(Parameters&& parameters)
    : Form(std::move(parameters)), unlockCoins(WingmanManager::getInstance().getUnlcokCoin().toStr()) {
    ignoreBackKey("the new plane's coins are taken by its one button");
    const auto& planes = RunDataManager::table<RDZhuanQData>();
    // Plane ids start at 1 and table rows at 0: plane 5 is in row 4.
    const int row = WingmanManager::getInstance().bestAirID - 1;
    setText(NAME_LABEL, planes.getName(row));
    addPicture(PICTURE, planes.getImg(row));
    if (hasControls({SPEED_BAR, INCOME_BAR})) {
        setPercent(SPEED_BAR, static_cast<float>(planes.getSpeed(row)));
        setPercent(INCOME_BAR, static_cast<float>(planes.getIncome(row)));
    }
    setText(COINS_LABEL, wingmanCoinText(unlockCoins));
    onClickPosted(CLAIM_BUTTON, [this] { pay(); });
    // Covers a scene change before the button was tapped.
    onLeftScene([this] { pay(); });
}

void FormUnlockFreshJetUI::pay() {
    if (unlockCoins.empty())
        return;
    auto& hangar = WingmanManager::getInstance();
    // The exchange empties the member before the coins are added, so a second call returns early.
    hangar.addWingmanCoin(std::exchange(unlockCoins, {}));
    hangar.save(GameDataSaveType::WingmanCoin);
    fireRefresh(HangarRefresh::COINS_CREDITED);
}

} // namespace qor
