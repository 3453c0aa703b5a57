#include "forms/shop/store/FormCDkeyUI.h"

#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/WingmanManager.h"
#include "data/util/bign.h"
#include "forms/common/Goods.h"
#include "forms/common/Navigation.h"
#include "forms/common/Texts.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/server/ServerFunction.h"
#include "qorCore/component/ui/UIEditBox.h"
#include "qorCore/component/ui/UILabelBase.h"
#include "tessel/storage/KeyValueStore.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace qor {

namespace {

constexpr const char* SUBMIT_BUTTON = "or3";
constexpr const char* CODE_FIELD = "or5";

// The server's goods ids. Each run of ids ends where the next begins.
constexpr Goods PLAIN_GOODS[]{
    Goods::coins(1),
    Goods::jewels(1),
    Goods::prop(PropKind::FIRE),
    Goods::prop(PropKind::MAX_FIRE),
    Goods::prop(PropKind::BOMB),
    Goods::prop(PropKind::SHIELD),
    Goods::prop(PropKind::LIFE),
    Goods::normalBoxes(1),
    Goods::epicBoxes(1),
};
constexpr int FIRST_WINGMAN_ID = 9;
constexpr int FIRST_PLANE_ID = 18;
constexpr int FIRST_SHIP_ID = 26;
constexpr int FIRST_TOP_LEVEL_ID = 35;
constexpr int HANGAR_COINS_ID = 38;
constexpr int DEBRIS_ID = 39;

constexpr int FIRST_SHIP_PLANE = 1;
constexpr int TOP_LEVELS[]{LEVEL_COUNT, 130, 50};
/// A locked wingman brings parts along only from this count on.
constexpr int LEAST_COUNT_WITH_PARTS = 3;

/// The save notes each code that has paid, under this prefix and the code in capitals, as the server reads it.
constexpr const char* PAID_CODE_KEY = "paidgiftcode_";

std::string paidCodeKey(std::string code) {
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return PAID_CODE_KEY + code;
}

std::string grantDescribed(const Goods& goods) {
    std::string arrived = describe(goods);
    grant(goods);
    return arrived;
}

std::string grantWingman(int wingman, int count) {
    const bool wasLocked = !WingmanManager::getInstance().wingmanUnlocked.test(wingman);
    std::string arrived = grantDescribed(Goods::wingman(wingman, count));
    if (wasLocked && count >= LEAST_COUNT_WITH_PARTS)
        arrived = listArrivals(std::array{arrived, grantDescribed(Goods::wingmanParts(wingman, count - 1))});
    return arrived;
}

} // namespace

FormCDkeyUI::FormCDkeyUI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey(BackKey::WhileTouchable);
    onClickPosted(SUBMIT_BUTTON, [this] { submit(); });
}

std::string FormCDkeyUI::getReward(int goodsId, int count) {
    if (goodsId < 0)
        return "";
    if (const Goods* goods = cc::findAt(PLAIN_GOODS, goodsId))
        return grantDescribed(goods->withCount(count));
    if (goodsId < FIRST_PLANE_ID)
        return grantWingman(goodsId - FIRST_WINGMAN_ID, count);
    if (goodsId < FIRST_SHIP_ID)
        return grantDescribed(Goods::plane(goodsId - FIRST_PLANE_ID + FIRST_LOCKED_PLANE));
    if (goodsId < FIRST_TOP_LEVEL_ID)
        return grantDescribed(Goods::ship(goodsId - FIRST_SHIP_ID + FIRST_SHIP_PLANE, count));
    if (goodsId < HANGAR_COINS_ID) {
        const int topLevel = TOP_LEVELS[goodsId - FIRST_TOP_LEVEL_ID];
        GameData::getInstance().setTopLevel(topLevel);
        return withNumber(cc::UILabelBase::translate("Levels open up to %d"), topLevel);
    }
    if (goodsId == HANGAR_COINS_ID) {
        WingmanManager::getInstance().addWingmanCoin(bign(count));
        return describeAmount("Hangar coins", count);
    }
    if (goodsId == DEBRIS_ID)
        return grantDescribed(Goods::debris(count));
    return "";
}

namespace {

/// Grants what the server gave for the code, and gives what the player reads of it, unless the code paid this save
/// before: a server answers a repeat of a redemption with the same grant, so that a game that ended before it saved
/// the grant can ask again. The grant and its note reach the save in one commit.
std::optional<std::vector<std::string>> payOnce(const std::string& code, const std::vector<cc::CDkeyReward>& rewards) {
    tessel::KeyValueStore& store = tessel::KeyValueStore::instance();
    const std::string paid = paidCodeKey(code);
    if (store.getBool(paid))
        return std::nullopt;
    std::vector<std::string> arrived;
    for (const auto& [goodsId, count] : rewards)
        arrived.push_back(FormCDkeyUI::getReward(goodsId, count));
    // The hangar keeps its coins for its own next save; a paid code's coins go with its note.
    if (std::ranges::any_of(rewards, [](const cc::CDkeyReward& reward) { return reward.goodsId == HANGAR_COINS_ID; }))
        WingmanManager::getInstance().save(GameDataSaveType::WingmanCoin);
    store.setBool(paid, true);
    store.flush();
    return arrived;
}

} // namespace

void FormCDkeyUI::submit() {
    enable(SUBMIT_BUTTON, false);
    const auto* field = control<cc::UIEditBox>(CODE_FIELD);
    const std::string code = field ? field->getText() : "";
    // The form may be gone by the time the server answers; what the server granted is paid all the same.
    auto show =
        getWatcher().guard([this](const std::optional<std::vector<std::string>>& arrived) { takeReply(arrived); });
    cc::ServerFunction::getInstance().sumbitCDkey(
        code, [code, show](bool redeemed, const std::string&, const std::vector<cc::CDkeyReward>& rewards) mutable {
            show(redeemed ? payOnce(code, rewards) : std::nullopt);
        });
}

void FormCDkeyUI::takeReply(const std::optional<std::vector<std::string>>& arrived) {
    enable(SUBMIT_BUTTON);
    if (!arrived) {
        openPopUp("R_code_no");
        return;
    }
    close();
    showArrivals("R_code_yes", listArrivals(*arrived));
}

} // namespace qor
