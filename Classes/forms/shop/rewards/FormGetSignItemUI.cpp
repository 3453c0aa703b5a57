/*
 * Shows the picture and description of the latest signed day, read from the sign-in table, and
 * separately pays a day's reward from a table of its own. Nothing ties the two tables together, so
 * a reward changed in one must be changed in the other.
 */
#include "forms/shop/rewards/FormGetSignItemUI.h"

#include "data/SignInManager.h"
#include "data/tables/RDSignData.h"
#include "data/tables/RunDataManager.h"
#include "forms/common/Goods.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/base/Lookup.h"

namespace qor {

namespace {

using namespace PropKind;

constexpr float PICTURE_SCALE = 1.2f;

/// The sign-in table only pictures these.
constexpr Goods DAY_REWARDS[SignInManager::CYCLE_DAYS]{
    Goods::coins(500), Goods::ship(3),       Goods::prop(FIRE),      Goods::coins(2000),       Goods::jewels(1),
    Goods::ship(4),    Goods::prop(SHIELD),  Goods::prop(BOMB),      Goods::coins(2500),       Goods::prop(MAX_FIRE),
    Goods::jewels(1),  Goods::prop(LIFE),    Goods::ship(5),         Goods::coins(3000),       Goods::prop(FIRE, 2),
    Goods::ship(6),    Goods::jewels(2),     Goods::prop(SHIELD, 2), Goods::coins(3500),       Goods::prop(BOMB, 2),
    Goods::ship(7),    Goods::prop(LIFE, 2), Goods::coins(4000),     Goods::prop(MAX_FIRE, 2), Goods::jewels(2),
    Goods::ship(8),    Goods::coins(5000),   Goods::ship(9),
};

} // namespace

FormGetSignItemUI::FormGetSignItemUI(Parameters&& parameters) : Form(std::move(parameters)) {
    initUIStatus();
}

void FormGetSignItemUI::initUIStatus() {
    const auto& rewards = RunDataManager::table<RDSignData>();
    // Days count from 1 and rows from 0, so the first signed day reads row 0.
    const int row = SignInManager::getInstance().getSignedDays() - 1;
    if (auto* picture = addPicture("or4", rewards.getRewardImage(row)))
        picture->setScale(PICTURE_SCALE);
    setText("tb2", rewards.getRewardDescription(row));
    // The reward is paid before the form opens, so the back key closes it as its button does.
    const Work dismiss = [this] { close(); };
    onClick("bt1", dismiss);
    onBackKey(dismiss);
}

void FormGetSignItemUI::getReward(int day) {
    // Widened before the subtraction, so that even the smallest int cannot overflow. Day 3 takes
    // index 2, one FIRE; day 0 gives -1 and day 29 gives 28, both outside the table.
    if (const Goods* reward = cc::findAt(DAY_REWARDS, std::int64_t{day} - 1))
        grant(*reward);
}

} // namespace qor
