/*
 * Offers help with a level that keeps being lost: one of three planes, picked on opening, and an
 * extra life in return for a video. The finished video arrives as a refresh and leads to
 * restartWithHelp, which loads both and enters the battle.
 */
#include "forms/menus/battle/FormLose4UI.h"

#include "app/ads/videoADManager.h"
#include "app/host/HostCalls.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/util/Tools.h"
#include "forms/common/VideoOffer.h"

#include <algorithm>
#include <utility>

namespace qor {

namespace {

constexpr const char* VIDEO_BUTTON = "or4";
const Controls::Names VIDEO_NOTICES{"or51", "or52"};

struct Bonus {
    int plane;
    const char* picture;
};
constexpr Bonus BONUSES[]{{TITAN_PLANE, "or7"}, {EXTRA_LIFE_PLANE, "or6"}, {FESTIVAL_PLANE, "or8"}};

} // namespace

FormLose4UI::FormLose4UI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey(BackKey::WhileTouchable);
    postTrackEvent("showretryAD");
    onRefreshPosted(videoADManager::refreshNameOf(MovieType::GivePlane), [this] { restartWithHelp(); });
    onRefresh("uiADloaded", [this] { showVideo(); });

    const Bonus& bonus = BONUSES[Tools::nextValue(std::size(BONUSES))];
    bonusPlane = bonus.plane;
    show(bonus.picture);
    onVideoClick(VIDEO_BUTTON, [] { requestVideo(MovieType::GivePlane, {"watchAD", "watchretryAD"}); });
}

void FormLose4UI::showVideo() {
    // An ad that loads after the grant must not bring the button back.
    show(VIDEO_BUTTON, !granted);
    hideAll(VIDEO_NOTICES);
}

void FormLose4UI::restartWithHelp() {
    // A repeated refresh would otherwise add another life.
    if (std::exchange(granted, true))
        return;
    hide(VIDEO_BUTTON);
    auto& data = GameData::getInstance();
    // The last death left the count at -1.
    data.extraLives = std::max(data.extraLives, 0) + 1;
    data.shipPlaneId = bonusPlane;
    // Goes past FormMapInUI, whose constructor would set extraLives and shipPlaneId back to 0.
    openPopUp("_enter");
    trackEvents({"succesretryAD"});
}

} // namespace qor
