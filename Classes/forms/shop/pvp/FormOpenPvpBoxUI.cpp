/*
 * Turns the place from the last race into a box, rolls its prizes and pays them. All of this
 * happens in the constructor: a prize is granted at the moment it is shown, and the button merely
 * leads out. The path runs from place to box row, from there to a group of prize rows for each
 * slot, and from the group to one prize.
 */
#include "forms/shop/pvp/FormOpenPvpBoxUI.h"

#include "app/gameStateM.h"
#include "data/GameData.h"
#include "data/tables/PvpLinkTable.h"
#include "data/tables/RDPvpRewardTypeData.h"
#include "data/tables/RunDataManager.h"
#include "data/util/Tools.h"
#include "forms/common/Goods.h"
#include "forms/common/WeightedPick.h"
#include "forms/shop/pvp/PvpControls.h"
#include "forms/shop/pvp/PvpLadder.h"
#include "qorCore/component/base/Lookup.h"

namespace qor {

namespace {

constexpr const char* CLOSE_BUTTON = "or8";
constexpr int FIRST_BOX_PICTURE = 35;
constexpr int FIRST_HIGH_TIER = 3;

struct Slot {
    const char* holder;
    const char* label;
};

/// Where the three prizes show.
struct Frame {
    const char* name;
    std::array<Slot, 3> slots;
};
constexpr Frame WIDE_FRAME{"or16", {{{"or5", "tb3"}, {"or6", "tb5"}, {"or7", "tb7"}}}};
constexpr Frame NARROW_FRAME{"or17", {{{"or12", "tb9"}, {"or13", "tb11"}, {"or13", "tb11"}}}};

const Frame& frameOf(int place) {
    return place == 1 || place == 2 ? WIDE_FRAME : NARROW_FRAME;
}

// Paid through PVEDataManager, not as Goods. The empty first entry below stands in for this type,
// so that the index of each entry equals its prize type.
constexpr int PVP_COIN_TYPE = 0;
/// By the type of a prize.
constexpr std::array PRIZE_GOODS{
    Goods{},
    Goods::coins(1),
    Goods::jewels(1),
    Goods::prop(PropKind::MAX_FIRE),
    Goods::prop(PropKind::SHIELD),
    Goods::prop(PropKind::LIFE),
    Goods::prop(PropKind::FIRE),
};

const PropInfo* prizeAt(int row) {
    return RunDataManager::table<RDPvpRewardTypeData>().getImapctByIndex(row);
}

int randNum() {
    Tools::initRandomSeed();
    return Tools::nextValue(100, 1);
}

/// The prize row that a roll picks from one group of a table.
template <class Table>
std::optional<int> rollPrize(int groupRow) {
    const auto* group = RunDataManager::table<Table>().getImapctByIndex(groupRow);
    if (!group)
        return std::nullopt;
    const auto weightOf = [group](int i) { return cc::orEmpty(prizeAt(group->rows[i])).weight; };
    const auto picked = pickByWeight(static_cast<int>(group->rows.size()), weightOf, randNum());
    return picked ? std::optional(group->rows[*picked]) : std::nullopt;
}

void getReward(const PropInfo& prize) {
    // A prize of type 2 with amount 5 grants five jewels. A type beyond the table grants nothing.
    if (prize.type == PVP_COIN_TYPE)
        PVEDataManager::getInstance().plusPvpCoin(prize.amount);
    else if (const Goods* goods = cc::findAt(PRIZE_GOODS, prize.type))
        grant(goods->withCount(prize.amount));
}

void leaveRace() {
    // FormPvpUI looks for this state when it opens, to decide whether a winning streak may be
    // rewarded.
    gameStateM::getInstance().returnState = gameStateM::Return::FromPvpBox;
    GameData::getInstance().gameMode = BattleMode::Pvp;
    leaveBattleForMenu();
}

} // namespace

FormOpenPvpBoxUI::FormOpenPvpBoxUI(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey("the box is left by its button, which leads out of the race");
    // Must be set before the two calls below, which choose the frame and the box by it.
    place = PVEDataManager::getInstance().lastPlace;
    initUI();
    showReward();
}

void FormOpenPvpBoxUI::initUI() {
    onClick(CLOSE_BUTTON, [this] {
        // Disabled before the work is posted, so that a second click can't leave the race twice.
        enable(CLOSE_BUTTON, false);
        post(leaveRace);
    });
    show(frameOf(place).name);
    const int box = PvpLadder::boxOfPlace(GameData::getInstance().buyItemIndex);
    stampElement(control("or3"), "pvp_end", numbered("or", FIRST_BOX_PICTURE + box));
}

void FormOpenPvpBoxUI::showReward() {
    const int row = PvpLadder::boxOfPlace(place);
    // Rank 2 still draws from the lower table, rank 3 already from the upper one.
    const auto* box = PVEDataManager::getInstance().pvpRank < FIRST_HIGH_TIER
                          ? RunDataManager::table<RDPvpBoxDownData>().getImapctByIndex(row)
                          : RunDataManager::table<RDPvpBoxUpData>().getImapctByIndex(row);
    if (!box)
        return;
    // The first prize is not rolled: it is the first row of its group.
    if (const auto* first = RunDataManager::table<RDPvpProp1stData>().getImapctByIndex(box->rows[0]))
        refreshRewardInfo(0, first->rows[0]);
    refreshRewardInfo(1, rollPrize<RDPvpProp2ndData>(box->rows[1]));
    refreshRewardInfo(2, rollPrize<RDPvpProp3thData>(box->rows[2]));
}

// Shows and pays in one step, so calling it again for a slot would pay again. Without a row the
// slot stays as it is and nothing is paid.
void FormOpenPvpBoxUI::refreshRewardInfo(int prize, std::optional<int> row) {
    const PropInfo* info = row ? prizeAt(*row) : nullptr;
    if (!info)
        return;
    const Slot& slot = frameOf(place).slots[prize];
    addPicture(slot.holder, info->image);
    setText(slot.label, info->amount);
    getReward(*info);
}

} // namespace qor
