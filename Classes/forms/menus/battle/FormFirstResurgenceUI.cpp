/*
 * Offers the player a revival after death, paid with coins or with a video, and lets them decline.
 * Both ways end in Revival, which does the charging and reviving, while VideoOffer runs the video
 * and reports back through callBackData. Revivals from FIRST_LATE_LEVEL on are reported under
 * separate events for coins and video.
 */
#include "forms/menus/battle/FormFirstResurgenceUI.h"

#include "app/online/DcUtil.h"
#include "data/GameData.h"
#include "forms/menus/battle/ResultRules.h"

namespace qor {

namespace {

constexpr const char* DECLINE_BUTTON = "bt1";
constexpr const char* COIN_BUTTON = "or2";
constexpr const char* PRICE_LABEL = "tb3";
constexpr int FIRST_LATE_LEVEL = 100;

} // namespace

FormFirstResurgenceUI::FormFirstResurgenceUI(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey(REVIVE_OFFER);
    initUIStatus();
    video.onWatched([this] { post([this] { callBackData(); }); });
    trackEvents({"showResurgenceAD"});
}

void FormFirstResurgenceUI::initUIStatus() {
    const int price = revivePrice(revival.getLevel());
    setText(PRICE_LABEL, price);
    onClick(DECLINE_BUTTON, [this] { revival.decline(); });
    // The captured price keeps the charge equal to the label, and a purchase that fails is not
    // reported.
    onClickPosted(COIN_BUTTON, [this, price] {
        if (revival.buy(Currency::Coins, price))
            reportLateRevive("coinRE");
    });
    // The offer is used up by asking for the video, even if that then fails.
    const auto playVideo = [this] {
        revival.advanceStage();
        video.play({"watchAD", "watchResurgenceAD"});
    };
    if (!video.start(playVideo))
        onVideoClick(VIDEO_BUTTON, playVideo);
}

void FormFirstResurgenceUI::callBackData() {
    // This runs posted, so the form can have closed since the video ended.
    if (!isOpen())
        return;
    auto& data = GameData::getInstance();
    data.winStreak = 0;
    data.setWatchADCount(1);
    revival.revive();
    reportLateRevive("adRE");
}

void FormFirstResurgenceUI::reportLateRevive(const char* event) const {
    if (revival.getLevel() >= FIRST_LATE_LEVEL)
        DcUtil::onEvent(event);
}

} // namespace qor
