// The hangar's timed extras: the speed-up, the gift boxes and the UFO.

#include "forms/menus/hangar/FormWingmanUI.h"

#include "app/ads/ADs.h"
#include "battle/effects/SoundManager.h"
#include "data/GameData.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "forms/menus/hangar/HangarRules.h"
#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/animation/Spine.h"
#include "tessel/loop/Director.h"

#include <algorithm>
#include <utility>

namespace qor {

namespace {

constexpr const char* UFO = "or2";
constexpr const char* UFO_BUTTON = "or3";
constexpr const char* COIN_RAIN_PARTICLES = "or38";
constexpr const char* COUNTDOWN = "tb4";
constexpr const char* UFO_OFFER = "feidie";
constexpr const char* GIFT_TIMER = "gift";

constexpr int LONGEST_SPEED_UP = 1800;
constexpr float GIFT_INTERVAL = 30;
constexpr int DROPS_PER_KING_BOX = 4;
constexpr int UFO_WAIT_SECONDS = 120;
constexpr int UFO_IDLE_ACTION = 149;
constexpr int ANNOUNCEMENT_Z_ORDER = 1000;

/// A draw clears the flag before it fires the same reward, which is then no watched video.
void countVideo(bool& fromVideo) {
    // The flag goes back to true, so the next reward counts as a video unless a draw clears it
    // again.
    if (std::exchange(fromVideo, true))
        GameData::getInstance().setWatchADCount(1);
}

} // namespace

// When start reports failure, the button gets no click handler here. Otherwise a tap with 1800
// seconds or more remaining is ignored, while one at 1799 still plays.
void FormWingmanUI::initSpeedUpButton() {
    const auto playVideo = [this] { speedUpVideo.play({"watchAD", "watchSpeedAD"}); };
    if (!speedUpVideo.start(playVideo))
        return;
    onClick(SPEED_UP_BUTTON, [this, playVideo] {
        if (hangar.timeRemaining() >= LONGEST_SPEED_UP)
            return;
        ADs::shieldVideoButton(control(SPEED_UP_BUTTON));
        post(playVideo);
    });
}

// The video is counted at once, but the reward itself is posted and runs after the refresh has
// been handled.
void FormWingmanUI::initRewardCallBack() {
    onRefresh(HangarRefresh::SPEED_UP, [this] {
        countVideo(GameData::getInstance().speedUpFromVideo);
        post([this] { addSpeedUp(); });
    });
    onRefresh(HangarRefresh::KING_BOX, [this] {
        countVideo(GameData::getInstance().kingBoxFromVideo);
        post([this] { addKingBox(); });
    });
    onRefresh(HangarRefresh::COIN_RAIN, [this] {
        GameData::getInstance().setWatchADCount(1);
        post([this] { rainCoins(); });
    });
}

void FormWingmanUI::addSpeedUp() {
    speedUpVideo.checkVideo();
    SoundManager::playMusic(SoundManager::MusicKind::HangarSpeedUp);
    SoundManager::playSound(SoundManager::SoundEffect::SpeedUp);
    announce("shuangbei");

    hangar.adSpeedCount = saturatingAdd(hangar.adSpeedCount, 1);
    hangar.save(GameDataSaveType::SpeedUpCount);
    // A count of 1 means that no speed-up was running. Later videos keep the first start time and
    // raise the count alone.
    const bool starts = hangar.adSpeedCount == 1;
    if (starts)
        hangar.speedStartTime = static_cast<TimeStamp>(Tools::getCurrentTime());
    // Read after the count and start time are up to date. With 2100 seconds remaining the excess
    // is 300, and the countdown shows 1800; with 1500 remaining the excess is 0.
    excessSpeedUpSeconds = std::max(hangar.timeRemaining(), LONGEST_SPEED_UP) - LONGEST_SPEED_UP;
    if (starts) {
        hangar.speeding = true;
        setSpeedUp();
        updateGoldSpeedLabel();
        showTime();
    }
    sendUfoAway();
}

void FormWingmanUI::addKingBox() {
    announce("sixiang");
    hangar.setUfoAirCount(DROPS_PER_KING_BOX);
    // Added, not assigned: a second reward while three boxes still wait makes seven.
    // refreshKingGift parks them as slots become free.
    kingDropsLeft += DROPS_PER_KING_BOX;
    sendUfoAway();
}

void FormWingmanUI::rainCoins() {
    hangar.addWingmanCoin(coinRainAmount());
    sendUfoAway();
    if (playParticles(COIN_RAIN_PARTICLES))
        SoundManager::playSound(SoundManager::SoundEffect::CoinDrop);
}

void FormWingmanUI::announce(const std::string& skeleton) {
    auto* banner = cc::Spine::create(skeleton);
    if (!banner)
        return;
    banner->setSkin(GameData::getInstance().language == "cn" ? "cn" : "en");
    // The banner is removed by the end of its animation. Without one it would stay on screen for
    // good, so it isn't added at all.
    if (!banner->setAnimation(0, "shuangbei1", false))
        return;
    // The middle of the window, converted to this form's coordinates.
    banner->setPosition(convertToNodeSpace(tessel::Director::instance().getWinSize().toVec2() / 2.f));
    banner->setCompleteListener([banner](const skeleton::TrackEntryPtr&) { banner->removeFromParent(); });
    addChild(banner, ANNOUNCEMENT_Z_ORDER);
}

void FormWingmanUI::showTime() {
    if (!control(COUNTDOWN))
        return;
    // The timer must exist before the first refresh, which stops it when no speed-up is running.
    // That refresh also spares the label a second of stale text.
    every(1, COUNTDOWN, [this] { refreshTime(); });
    refreshTime();
}

// Ends the speed-up once the remaining time has fallen to the excess. With an excess of 300 that
// is at 300 seconds remaining, not at 0.
void FormWingmanUI::refreshTime() {
    // Without the count, a clock that was set back would show the last speed-up as still running.
    const bool running = hangar.adSpeedCount > 0 && hangar.timeRemaining() > excessSpeedUpSeconds;
    show(COUNTDOWN, running);
    if (running) {
        setText(COUNTDOWN, Tools::toTime(hangar.timeRemaining() - excessSpeedUpSeconds));
        return;
    }
    // Back to zero, so the next video counts as a start and takes a new start time. This also
    // discards the excess.
    hangar.adSpeedCount = 0;
    hangar.save(GameDataSaveType::SpeedUpCount);
    hangar.speeding = false;
    setSpeedUp();
    updateGoldSpeedLabel();
    stopTimer(COUNTDOWN);
}

void FormWingmanUI::dropGift() {
    // The result of park is ignored: with no empty slot this box is skipped, and the next try
    // comes 30 seconds later.
    every(GIFT_INTERVAL, GIFT_TIMER, [this] { park(WingmanManager::UNOPENED_BOX); });
}

// Unlike plain boxes, king boxes wait for room. With four due and one empty slot, one is parked
// and three stay for later frames.
void FormWingmanUI::refreshKingGift() {
    while (kingDropsLeft > 0 && park(WingmanManager::UNOPENED_BOX, true))
        --kingDropsLeft;
}

void FormWingmanUI::initUFO() {
    if (auto* ufo = control(UFO)) {
        ufo->stopAllActions();
        // The idle motion is relative, and would drift each time it is stopped half way.
        ufo->setPosition(ufo->getLayoutPosition());
        cc::TesselActionDataManager::getInstance().runActionByNode(ufo, UFO_IDLE_ACTION);
    }
}

void FormWingmanUI::showUFO() {
    every(1, UFO, [this] { refreshUfO(); });
}

// Checked once a second: at 119 seconds since ufoTime the UFO stays away, at 120 it appears and
// the timer stops until sendUfoAway starts it again.
void FormWingmanUI::refreshUfO() {
    if (Tools::secondsSince(hangar.ufoTime) < UFO_WAIT_SECONDS)
        return;
    if (hasControls({UFO, UFO_BUTTON})) {
        initUFO();
        show(UFO);
        enable(UFO_BUTTON);
    }
    stopTimer(UFO);
}

// Restarts the check for the UFO's return but leaves ufoTime as it is; FormUFOUI sets that when
// its video is played.
void FormWingmanUI::sendUfoAway() {
    closePopUp(UFO_OFFER);
    showUFO();
    hide(UFO);
    enable(UFO_BUTTON, false);
}

} // namespace qor
