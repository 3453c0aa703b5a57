/*
 * Rolls the lucky box's prizes and grants them at once. A roll picks a table row by weights that
 * depend on the kind of draw and the number made so far, and the row's type decides what is
 * granted. The draw must be counted before it is rolled, because the weights read the counters. A
 * HangarDraw also counts its own boosts, so one object has to serve all prizes of a draw.
 */
#include "forms/menus/hangar/HangarDraw.h"

#include "data/GameData.h"
#include "data/WingmanManager.h"
#include "data/tables/RDLuckyBoxData.h"
#include "data/tables/RDWingmanIDData.h"
#include "data/tables/RunDataManager.h"
#include "data/util/Tools.h"
#include "forms/common/Goods.h"
#include "forms/common/Navigation.h"
#include "forms/common/WeightedPick.h"
#include "forms/menus/hangar/HangarRules.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/actions/Actions.h"

namespace qor {

namespace {

constexpr int PRIZE_ROWS = 12;
constexpr int ROLLS = 100;
constexpr int FIRST_MIDDLE_SINGLE_DRAW = 4;
constexpr int FIRST_LATE_SINGLE_DRAW = 50;
constexpr int FIRST_LATE_TEN_DRAW = 5;

const RDLuckyBoxData& prizes() {
    return RunDataManager::table<RDLuckyBoxData>();
}

// Picks one of three weight columns. Single draws use the first at counts 0 to 3, the second from
// 4 to 49 and the third from 50. Tenfold draws skip the first: 0 to 4 use the second, and 5 or
// more the third.
int weightOf(DrawKind kind, int row) {
    const auto& hangar = WingmanManager::getInstance();
    const bool single = kind == DrawKind::Single;
    const int draws = single ? hangar.singleDrawCount : hangar.tenDrawCount;
    if (draws < (single ? FIRST_MIDDLE_SINGLE_DRAW : 0))
        return prizes().getRewardProbability1(row);
    if (draws < (single ? FIRST_LATE_SINGLE_DRAW : FIRST_LATE_TEN_DRAW))
        return prizes().getRewardProbability2(row);
    return prizes().getRewardProbability3(row);
}

/// Equal refreshes of one frame run once, so a draw's further boosts of a kind follow a second apart. They wait on the
/// pop-up layer, which outlives the result.
void fireBoost(const char* name, bool GameData::*fromVideo, int earlierBoosts) {
    using namespace tessel::actions;
    const auto fire = [name, fromVideo] {
        // Cleared before the refresh, so that its receivers don't take the boost for one earned by
        // a video.
        GameData::getInstance().*fromVideo = false;
        fireRefresh(name);
    };
    if (earlierBoosts == 0)
        fire();
    else if (auto* layer = cc::UIManager::getInstance().getPopUpLayer())
        layer->runAction(sequence({delay(static_cast<float>(earlierBoosts)), call(fire)}));
}

HangarDraw::Outcome grantCards(int wingman, int count) {
    using enum HangarDraw::Outcome;
    const auto& wingmen = WingmanManager::getInstance();
    // Must be read before the grant, which can unlock the wingman.
    const bool owned = wingmen.wingmanUnlocked.test(wingman);
    grant(Goods::wingman(wingman, count));
    if (!owned)
        return NewWingman;
    const auto& steps = RunDataManager::table<RDWingmanIDData>().getUpgradeCount(wingman);
    // The level limit counts from 1 and the steps from 0: a limit of 3 reads entry 2. If that
    // entry is 20, then 20 cards are ready for an upgrade and 19 are not; without an entry the
    // outcome is Plain.
    const int* needed = cc::findAt(steps, std::int64_t{wingmen.wingmanLevelLimit[wingman]} - 1);
    return needed && wingmen.wingmanLevelCount[wingman] >= *needed ? UpgradeReady : Plain;
}

} // namespace

std::optional<int> randomInt_To_RewardType(DrawKind kind, int roll) {
    return pickByWeight(
        PRIZE_ROWS, [kind](int row) { return weightOf(kind, row); }, roll);
}

HangarDraw::HangarDraw(DrawKind kind) : kind(kind) {
    Tools::initRandomSeed();
}

std::optional<HangarDraw::Prize> HangarDraw::drawPrize() {
    const auto row = randomInt_To_RewardType(kind, Tools::nextValue(ROLLS));
    return row ? std::optional(Prize{*row, grantRow(*row)}) : std::nullopt;
}

HangarDraw::Outcome HangarDraw::grantRow(int row) {
    const int type = prizes().getRewardType(row);
    // Types 0 to 8 are wingman ids themselves, and the row's number is the count of cards.
    if (type >= 0 && type < WINGMAN_SPEED_UP)
        return grantCards(type, prizes().getRewardNumber(row));
    if (type == WINGMAN_COINS) {
        WingmanManager::getInstance().addWingmanCoin(bestIncomeFor(COIN_PRIZE_SECONDS));
        return Outcome::Coins;
    }
    // The postfix increment passes the number of earlier boosts: the first speed-up gets 0 and
    // fires now, the third gets 2 and fires two seconds later.
    if (type == WINGMAN_SPEED_UP)
        fireBoost(HangarRefresh::SPEED_UP, &GameData::speedUpFromVideo, speedUps++);
    if (type == WINGMAN_KING_BOX)
        fireBoost(HangarRefresh::KING_BOX, &GameData::kingBoxFromVideo, kingBoxes++);
    return Outcome::Plain;
}

} // namespace qor
