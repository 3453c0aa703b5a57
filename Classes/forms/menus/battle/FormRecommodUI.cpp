/*
 * Sets the player's total power beside the one recommended for the level and offers three ways on:
 * the upgrade form, the purchase of the first locked plane, or the battle as it is. Level and
 * difficulty are noted on construction, and the start uses those. It prepares the level at once
 * and leaves the change of scene to the Tessel thread.
 */
#include "forms/menus/battle/FormRecommodUI.h"

#include "app/RuntimeConfigManager.h"
#include "app/ads/ADs.h"
#include "app/online/DcUtil.h"
#include "battle/flow/DungeonManager.h"
#include "battle/player/PlayerM.h"
#include "data/GameData.h"
#include "data/tables/RDNormalData.h"
#include "data/tables/RunDataManager.h"
#include "forms/common/Goods.h"
#include "forms/common/Showcase.h"
#include "forms/menus/battle/FormPlaneEnterUI.h"
#include "qorCore/component/tools/Tools.h"

#include <utility>

namespace qor {

namespace {

constexpr const char* PLANE_HOLDER = "or8";
constexpr const char* PRICE_LABEL = "tb1";
constexpr const char* OWN_POWER_LABEL = "tb4";
constexpr const char* RECOMMENDED_POWER_LABEL = "tb5";
constexpr const char* BUY_BUTTON = "or3";
constexpr const char* START_BUTTON = "or4";
constexpr const char* UPGRADE_BUTTON = "or5";

// Each difficulty has its value in a column of its own, and an unknown one gives 0.
int recommendedPower(int level, int difficulty) {
    const auto& levels = RunDataManager::table<RDNormalData>();
    switch (difficulty) {
    case Difficulty::NORMAL: return levels.getAttack(level);
    case Difficulty::HARD: return levels.getDegree(level);
    case Difficulty::HELL: return levels.getMapID(level);
    default: return 0;
    }
}

// Empty if no plane is locked or the first locked one has no product; both hide the buy button.
std::optional<int> productOfNextPlane() {
    const std::vector<int> locked = PlayerM::getLockPlane();
    return locked.empty() ? std::nullopt : productOfPlane(locked.front());
}

} // namespace

FormRecommodUI::FormRecommodUI(Parameters&& parameters)
    : Form(std::move(parameters)), level(DungeonManager::getInstance().curLevel),
      difficulty(GameData::getInstance().levelDifficulty) {
    closeOnBackKey();
    onPlanePurchase([this] {
        close();
        sendEvent("changePower");
    });
    showNextPlane();
    if (hasControls({OWN_POWER_LABEL, RECOMMENDED_POWER_LABEL})) {
        setText(OWN_POWER_LABEL, GameData::getInstance().planeTotalPower());
        setText(RECOMMENDED_POWER_LABEL, recommendedPower(level, difficulty));
    }
    onClickPosted(UPGRADE_BUTTON, [] { openPopUp("upgrade"); });
    // The product is looked up at the press, so it fits the planes that are locked at that moment.
    onClickPosted(BUY_BUTTON, [] {
        if (const auto product = productOfNextPlane())
            ADs::getInstance().PlayerPay(*product);
    });
    onClickPosted(START_BUTTON, [this] { startAnyway(); });
}

void FormRecommodUI::showNextPlane() {
    const std::vector<int> locked = PlayerM::getLockPlane();
    const std::optional<int> product = productOfNextPlane();
    show(BUY_BUTTON, product.has_value());
    if (locked.empty() || !hasControls({PRICE_LABEL, PLANE_HOLDER}))
        return;
    addShowcase(*this, PLANE_HOLDER, locked.front());
    // A locked plane without a product is still shown, just with no price.
    if (product)
        setPrice(PRICE_LABEL, *product);
}

void FormRecommodUI::startAnyway() {
    if (std::exchange(starting, true))
        return;
    // Puts back the noted difficulty, in case the shared one has changed while the form was open.
    GameData::getInstance().levelDifficulty = difficulty;
    FormPlaneEnterUI::prepareLevel();
    // The work copies both values and does not touch the form, which may be gone when it runs.
    // Only a start on normal difficulty is reported.
    cc::Tools::pushFunctionToTesselThread([level = level, difficulty = difficulty] {
        if (difficulty == Difficulty::NORMAL) {
            if (level >= 1)
                DcUtil::startLevel(level);
            DcUtil::onEvent("_play");
        }
        RuntimeConfigManager::enterToNextScene(GameState::GAME);
    });
}

} // namespace qor
