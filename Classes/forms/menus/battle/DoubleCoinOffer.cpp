/*
 * Runs the choice between plain and multiplied coins. `setCoins` and `rollMultiplier` settle the
 * amounts, `open` wires both buttons, and `collect` or a watched video ends in `pay`, which leaves
 * the sum in `pendingCoin` for "money2". The closed state of `video` is the shared lock: `pay`
 * sets it, and the ways into `pay` test it first.
 */
#include "forms/menus/battle/DoubleCoinOffer.h"

#include "app/host/HostCalls.h"
#include "app/online/DcUtil.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "forms/common/FormBase.h"
#include "forms/menus/battle/ResultRules.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/tools/Tools.h"

namespace qor {

namespace {

constexpr const char* TIP_FORM = "adstixing";
/// Action 0 is the roll; action n shows the multiplier n + 1.
constexpr const char* ROLL_CLIP = "shuangbei";

} // namespace

DoubleCoinOffer::DoubleCoinOffer(FormBase& form, const Layout& layout)
    : form(form), layout(layout), video(&form, MovieType::DoubleCoin, layout.video) {
    video.onWatched([this] {
        closePopUp(TIP_FORM);
        this->form.post([this] {
            // The work was posted, so the player may have collected the plain coins in the
            // meantime; without this test both would be paid.
            if (video.isClosed())
                return;
            GameData::getInstance().setWatchADCount(1);
            pay(multipliedCoins());
        });
    });
}

void DoubleCoinOffer::rollMultiplier() {
    Tools::initRandomSeed();
    const int roll = Tools::nextValue(100);
    multiplier = coinMultiplier(roll, jniHasRewardAd(), ECOManager::getInstance().coins);

    auto* dice = form.addTo(layout.video.button, cc::AniPlayer::create(ROLL_CLIP, 0, 0, true, cc::AniPlayState::Once));
    const auto showResult = [this, dice] {
        form.enable(layout.video.button);
        form.setText(layout.multipliedLabel, multipliedCoins());
        if (dice) {
            // The callback is emptied first, so that the action started next cannot bring the
            // result up again.
            dice->setPlayOverFunction({});
            // A multiplier of 3 plays action 2.
            dice->getPlayer()->setActionID(multiplier - 1, false, 0);
            dice->getPlayer()->setPlayState(cc::AniPlayState::Loop, true);
        }
    };
    form.enable(layout.video.button, false);
    if (dice)
        dice->setPlayOverFunction(form.getWatcher().guard([this, showResult](void*) { form.post(showResult); }));
    else
        form.post(showResult);
}

void DoubleCoinOffer::open(std::function<void()> beforeTip) {
    form.show(layout.collectButton);
    form.show(layout.video.button);
    form.onClickPosted(layout.collectButton, [this] { collect(); });
    video.start([this, beforeTip = std::move(beforeTip)] { askForVideo(beforeTip); });
}

void DoubleCoinOffer::askForVideo(const std::function<void()>& beforeTip) {
    if (video.isClosed())
        return;
    // With `tips` set the video is requested straight away. Otherwise the tip opens first, and it
    // is given the plain coins, not the multiplied ones.
    if (GameData::getInstance().tips) {
        DcUtil::onEvent("watchWinAD");
        video.play({"watchWinAD", "watchAD"});
        return;
    }
    if (beforeTip)
        beforeTip();
    ECOManager::getInstance().pendingCoin = coins;
    openPopUp(TIP_FORM);
}

void DoubleCoinOffer::collect() {
    if (!video.isClosed())
        pay(coins);
}

int DoubleCoinOffer::multipliedCoins() const {
    // The product is taken in 64 bits: 1,000,000,000 coins times 3 would overflow an int before
    // `saturate` could limit it.
    return saturate(std::int64_t{coins} * multiplier);
}

void DoubleCoinOffer::pay(int amount) {
    // Closed before "money2" opens, so that a second tap or a late video finds the offer over.
    video.close();
    ECOManager::getInstance().pendingCoin = amount;
    openPopUp("money2");
}

void DoubleCoinOffer::hideControls() const {
    // The binding names every field of the video layout, so a field added there must be added here
    // for this to compile.
    const auto& [button, noNetwork, waiting, hint] = layout.video;
    for (const std::string& name : {layout.collectButton, button, noNetwork, waiting, hint})
        form.hide(name);
}

void DoubleCoinOffer::finish() {
    video.close();
    hideControls();
    cc::Tools::pushFunctionToTesselThread([] { reportResultEvent("showLottery"); });
}

void reportResultEvent(const char* name) {
    DcUtil::onEvent(name);
    jniTrackEvent(name);
}

} // namespace qor
