/*
 * Runs the main wheel with its three ways to spin: coins, a video, or the free spin earned by
 * earlier ones. Each way checks or records its cost and then calls theRotation; the base wheel
 * later calls onPrizeCollected, which adds to the count behind the free spin. The video way also
 * starts a countdown, kept by a one-second timer, that holds back the next video.
 */
#include "forms/shop/rewards/FormLotteryUI.h"

#include "app/host/HostCalls.h"
#include "app/online/DcUtil.h"
#include "data/GameData.h"
#include "data/tables/LotteryTable.h"
#include "data/tables/RunDataManager.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "forms/common/Goods.h"
#include "tessel/base/Clock.h"

#include <algorithm>

namespace qor {

namespace {

constexpr const char* VIDEO_BUTTON = "or6";
constexpr const char* NO_NETWORK = "or38";
constexpr const char* NO_VIDEO = "or35";
constexpr const char* COOL_DOWN = "or13";
constexpr const char* COOL_DOWN_LABEL = "tb12";
constexpr const char* FREE_BUTTON = "or4";
constexpr const char* FREE_SPIN_PROGRESS = "or14";

constexpr int SPIN_PRICE = 2500;

} // namespace

FormLotteryUI::FormLotteryUI(Parameters&& parameters)
    : CreateSimpleT(std::move(parameters)),
      video(this, MovieType::FreeLottery, {.button = VIDEO_BUTTON, .noNetwork = NO_NETWORK, .waiting = NO_VIDEO}) {
    showTime();
    registerUiControl();
    initLotteryStatus();
    showFreeLottery();
    showWatchCount();
    video.onWatched([this] { post([this] { spinForVideo(); }); });
    closeOnBackKey(BackKey::WhileTouchable);
    if (GameData::getInstance().lotteryFromEntry)
        postTrackEvent("showPlaneLottery");
    // Clearing the flag on leaving keeps the next visit from being tracked as one that came from
    // the entry.
    onLeftScene([] {
        fireRefresh("propPlaneC");
        GameData::getInstance().lotteryFromEntry = false;
    });
}

const LotteryTable& FormLotteryUI::setLotteryType() const {
    // Tested from the highest bound down: level 101 takes the first table, 40 to 100 the second,
    // 20 to 39 the third, and anything lower the fourth.
    const int topLevel = GameData::getInstance().topLevel;
    if (topLevel >= 101)
        return RunDataManager::table<RDLotteryData>();
    if (topLevel >= 40)
        return RunDataManager::table<RDLotteryData_2>();
    if (topLevel >= 20)
        return RunDataManager::table<RDLotteryData_3>();
    return RunDataManager::table<RDLotteryData_4>();
}

void FormLotteryUI::onPrizeCollected() {
    // Adds one spin. It must come first, since both calls below read the count.
    GameData::getInstance().setMainLotteryCount(1);
    showFreeLottery();
    showWatchCount();
}

void FormLotteryUI::registerUiControl() {
    // Set before start, so that no state reported from there on is missed.
    video.onShown = [this](VideoOffer::State state) { showVideo(state); };
    const bool offered = control(COOL_DOWN) && video.start([this] { playVideo(); });
    if (offered && GameData::getInstance().lotteryWatchVideo)
        jniTrackEvent("showOldLotteryAD");
    onClickPosted("or7", [this] { spinForCoins(); });
    onClickPosted(FREE_BUTTON, [this] { spinForFree(); });
}

// The button needs both a ready video and the flag that allows one. Without a network neither the
// button nor the cool-down is shown, which leaves room for the network notice.
void FormLotteryUI::showVideo(VideoOffer::State state) {
    const bool playable = state == VideoOffer::State::Ready && GameData::getInstance().lotteryWatchVideo;
    show(VIDEO_BUTTON, playable);
    show(COOL_DOWN, !playable && state != VideoOffer::State::NoNetwork);
}

void FormLotteryUI::showTime() {
    if (!control(COOL_DOWN_LABEL))
        return;
    // A clock set back before the last spin counts as no time passed, so the wait never shows more than itself.
    secondsSinceVideoSpin = std::max(GameData::getInstance().getLotteyTime(), 0);
    every(1, COOL_DOWN_LABEL, [this] { refreshTime(); });
    refreshTime();
}

void FormLotteryUI::refreshTime() {
    const auto& data = GameData::getInstance();
    const int wait = data.getLotteryVideoWait();
    // Steps the count before showing it. With a wait of 60 and 57 seconds passed, the calls show
    // 2, 1 and 0 seconds left, and the one after that stops the timer.
    if (secondsSinceVideoSpin < wait) {
        setText(COOL_DOWN_LABEL, Tools::toTime(saturatingSubtract(wait, ++secondsSinceVideoSpin)));
        return;
    }
    stopTimer(COOL_DOWN_LABEL);
    if (data.lotteryTime != 0) {
        show(VIDEO_BUTTON);
        hide(COOL_DOWN);
    }
}

void FormLotteryUI::showFreeLottery() {
    if (!hasControls({FREE_BUTTON, FREE_SPIN_PROGRESS}))
        return;
    auto& data = GameData::getInstance();
    // Derived afresh from the count, so the flag and the two controls agree: 9 spins show the
    // progress, 10 show the button.
    data.setFreeSpin(data.mainLotteryCount >= SPINS_FOR_BONUS);
    show(FREE_BUTTON, data.lotteryFreeSpin);
    show(FREE_SPIN_PROGRESS, !data.lotteryFreeSpin);
}

void FormLotteryUI::showWatchCount() {
    setFraction("tb4", GameData::getInstance().mainLotteryCount, SPINS_FOR_BONUS);
}

void FormLotteryUI::playVideo() {
    // Hidden before the request, so the button cannot be pressed again while the video is on its
    // way.
    hideAll({VIDEO_BUTTON, NO_NETWORK, NO_VIDEO});
    show(COOL_DOWN);
    DcUtil::onEvent("video_lucky");
    trackEvents({"watchAD", "watchOldLotteryAD"});
    if (GameData::getInstance().lotteryFromEntry)
        jniTrackEvent("clickPlaneLottery");
    requestVideo(MovieType::FreeLottery);
}

void FormLotteryUI::spinForVideo() {
    auto& data = GameData::getInstance();
    data.setWatchADCount(1);
    // Must precede showVideo below: with the flag still set, the Ready state would bring back the
    // button instead of the cool-down.
    data.setWatchVideo(false);
    // Stored before showTime, which restarts the countdown from the time passed since the last
    // video spin.
    data.setLotteryTime(tessel::Clock::seconds());
    showTime();
    theRotation();
    // The host may have announced its next video, and so brought the button back, before it reported this one.
    showVideo(VideoOffer::State::Ready);
    video.close();
}

void FormLotteryUI::spinForCoins() {
    // The readiness test stands first, so no coins are taken while the wheel is turning or showing
    // a prize.
    if (!isReady() || !spendOrShowShortage(Currency::Coins, SPIN_PRICE))
        return;
    theRotation();
    DcUtil::onEvent("play_lottery");
}

void FormLotteryUI::spinForFree() {
    auto& data = GameData::getInstance();
    // Checked again because the click is posted: a second one may arrive after the first has used
    // up the count.
    if (!isReady() || data.mainLotteryCount < SPINS_FOR_BONUS)
        return;
    // Ten spins are paid now, and the free spin itself counts once its prize is collected, so a
    // count of 10 goes to 0 and then to 1.
    data.setMainLotteryCount(-SPINS_FOR_BONUS);
    data.setFreeSpin(false);
    hide(FREE_BUTTON);
    show(FREE_SPIN_PROGRESS);
    showWatchCount();
    theRotation();
    DcUtil::onEvent("free_lucky");
}

} // namespace qor
