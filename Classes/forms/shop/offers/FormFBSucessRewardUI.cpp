/*
 * Grants the login jewels from the button's click, with the back key ignored so that the reward is
 * not passed over.
 */
#include "forms/shop/offers/FormFBSucessRewardUI.h"

#include "data/GameData.h"
#include "forms/common/Goods.h"

namespace qor {

namespace {

constexpr int LOGIN_JEWELS = 20;

} // namespace

FormFBSucessRewardUI::FormFBSucessRewardUI(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey(REWARD_TO_TAKE);
    onClickPosted("or3", [] {
        // The flag is checked at the click, not on opening.
        if (auto& data = GameData::getInstance(); data.firstLoginFB) {
            grant(Goods::jewels(LOGIN_JEWELS));
            data.setIsFirstLoginFB();
        }
    });
}

} // namespace qor
