/*
 * Runs the wheel shown after a battle. A watched video or the one free button starts a spin
 * through theRotation, and the base wheel calls onPrizeCollected once the prize has been shown,
 * which counts the spin and pays the bonus. The current level picks the prize table.
 */
#include "forms/shop/rewards/FormLottery1UI.h"

#include "app/gameStateM.h"
#include "app/host/HostCalls.h"
#include "app/online/DcUtil.h"
#include "battle/flow/DungeonManager.h"
#include "data/GameData.h"
#include "data/tables/LotteryTable.h"
#include "data/tables/RunDataManager.h"
#include "data/util/Tools.h"
#include "forms/common/Goods.h"
#include "qorCore/component/tools/Tools.h"

namespace qor {

namespace {

constexpr const char* FIRST_VIDEO_BUTTON = "or4";
constexpr const char* SECOND_VIDEO_BUTTON = "or6";
constexpr const char* FREE_BUTTON = "or43";
constexpr const char* NO_NETWORK = "or39";
constexpr const char* NO_VIDEO = "or37";
constexpr const char* NO_VIDEO_HINT = "or35";
constexpr const char* BONUS_LABEL = "tb13";

constexpr int MOST_BONUS_JEWELS = 2;

} // namespace

FormLottery1UI::FormLottery1UI(Parameters&& parameters)
    : CreateSimpleT(std::move(parameters)),
      firstVideo(this, MovieType::WinLottery, {FIRST_VIDEO_BUTTON, NO_NETWORK, NO_VIDEO, NO_VIDEO_HINT}),
      secondVideo(this, MovieType::WinLottery, {SECOND_VIDEO_BUTTON, NO_NETWORK, NO_VIDEO}) {
    ignoreBackKey(BATTLE_RESULT);
    initUIInfo();
    registerUiControl();
    initLotteryStatus();
    showWatchCount();
    // Serves both videos: secondVideo gets no handler of its own, and spinForVideo tells the two
    // apart by counting.
    firstVideo.onWatched([this] {
        hideAll({NO_VIDEO, NO_VIDEO_HINT});
        post([this] { spinForVideo(); });
    });
    jniTrackEvent("showAgainAD");
}

const LotteryTable& FormLottery1UI::setLotteryType() const {
    // Tested from the highest bound down: level 71 takes table 7, levels 16 to 70 take table 6,
    // and level 15 or lower takes table 5.
    const int level = DungeonManager::getInstance().curLevel;
    if (level >= 71)
        return RunDataManager::table<RDLotteryData_7>();
    if (level >= 16)
        return RunDataManager::table<RDLotteryData_6>();
    return RunDataManager::table<RDLotteryData_5>();
}

void FormLottery1UI::onPrizeCollected() {
    GameData::getInstance().setWinLotteryCount(1);
    showWatchCount();
    refreshWatchCount();
}

void FormLottery1UI::initUIInfo() {
    // The mode is copied while the form lives, because the function queued below runs after it has
    // closed.
    onClick("or9", [this, mode = GameData::getInstance().gameMode] {
        // A second press while the form is closing would otherwise queue leaving the battle twice.
        if (!isOpen())
            return;
        close();
        // Not `post`: the form is gone by then.
        cc::Tools::pushFunctionToTesselThread([mode] {
            if (mode == BattleMode::Normal)
                gameStateM::getInstance().returnState = gameStateM::Return::FromLevel;
            leaveBattleForMenu();
        });
    });
}

void FormLottery1UI::registerUiControl() {
    auto& data = GameData::getInstance();
    if (!control(FREE_BUTTON) || !data.firstShowWinLottery) {
        firstVideo.start([this] { firstVideo.play({"watchLotteryAD", "watchAD"}); });
        onVideoClick(SECOND_VIDEO_BUTTON, [this] { playSecondVideo(); });
        return;
    }
    // Recorded when the button is offered, not when it is pressed, so the offer is made once even
    // if the player leaves without spinning.
    data.setFirstShowWinL();
    show(FREE_BUTTON);
    hideAll({FIRST_VIDEO_BUTTON, SECOND_VIDEO_BUTTON});
    onClick(FREE_BUTTON, [this] {
        theRotation();
        hide(FREE_BUTTON);
    });
}

void FormLottery1UI::showWatchCount() {
    setFraction(BONUS_LABEL, GameData::getInstance().winLotteryCount, SPINS_FOR_BONUS);
}

void FormLottery1UI::refreshWatchCount() {
    auto& data = GameData::getInstance();
    if (data.winLotteryCount < SPINS_FOR_BONUS)
        return;
    // The argument is a change, not a new value. The count grows by one for each prize, so it is
    // caught at ten and falls to the 0 shown next.
    data.setWinLotteryCount(-SPINS_FOR_BONUS);
    setFraction(BONUS_LABEL, 0, SPINS_FOR_BONUS);
    grantAndShowItem(CANBUY_JEWEL, Tools::nextValue(MOST_BONUS_JEWELS, 1));
}

void FormLottery1UI::playSecondVideo() {
    DcUtil::onEvent("watchLotteryAD");
    requestVideo(MovieType::WinLottery, {"watchAD", "againAD"});
}

void FormLottery1UI::spinForVideo() {
    // The first video gives 1, which swaps the buttons and opens the second offer. The second
    // gives 2, which closes that offer, so no third video can be asked for.
    const bool wasFirst = ++videosWatched == 1;
    firstVideo.close();
    hide(FIRST_VIDEO_BUTTON);
    show(SECOND_VIDEO_BUTTON, wasFirst);
    if (wasFirst)
        secondVideo.start([this] { playSecondVideo(); });
    else
        secondVideo.close();
    GameData::getInstance().setWatchADCount(1);
    theRotation();
}

} // namespace qor
