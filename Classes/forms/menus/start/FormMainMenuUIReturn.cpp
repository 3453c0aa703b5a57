// What the main menu does after a battle: the flight of the stars, and the pop-ups that follow it.
#include "app/gameStateM.h"
#include "battle/flow/DungeonManager.h"
#include "battle/flow/GameManager.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "forms/menus/start/FormMainMenuUI.h"
#include "qorCore/component/animation/Spine.h"
#include "qorCore/component/particles/Particle.h"
#include "tessel/actions/Actions.h"
#include "tessel/loop/Director.h"
#include "tessel/particles/ParticleSystem.h"

#include <algorithm>
#include <array>

namespace qor {

using tessel::Vec2;

namespace {

constexpr const char* STAR_TARGET = "or18";
constexpr const char* STAR_ICON = "or17";
constexpr const char* HANGAR_POINTER = "or60";

constexpr float STAR_INTERVAL = 0.33f;
constexpr float STAR_WAIT = 1;
constexpr float LONGEST_FLIGHT = 1.5f;
constexpr float TARGET_DROP = 25;
constexpr int Z_STAR = 1000;
constexpr float POINTER_SECONDS = 4;

/// Up to this top level a win leads straight into the next level.
constexpr int LAST_GUIDED_LEVEL = 5;
constexpr int RESULTS_PER_VIDEO_OFFER = 3;
/// Another pop-up has the stage at these top levels.
constexpr std::array LEVELS_WITHOUT_VIDEO_OFFER{LEFT_WINGMAN_LEVEL, HANGAR_LEVEL, STARTER_PACK_LEVEL,
                                                RIGHT_WINGMAN_LEVEL, PVP_LEVEL};

/// Gives true when the offer was due.
bool offerVideoWhenDue() {
    auto& data = GameData::getInstance();
    // Due at the results 3, 6, 9 and so on. The first test keeps out 0, which is divisible by 3
    // too.
    if (data.resultCount < RESULTS_PER_VIDEO_OFFER || data.resultCount % RESULTS_PER_VIDEO_OFFER != 0 ||
        !data.popRewardAD)
        return false;
    // Cleared before the offer opens, so it does not come again until the flag is set anew.
    data.setIsPopRewardAD(false);
    openPopUp("ads");
    return true;
}

float windowWidth() {
    return tessel::Director::instance().getWinSize().width;
}

} // namespace

// Only a return from a level leads to more than a recount. Pending stars go first; a video offer
// is tried when there are none, and the return state is cleared only if it was made.
void FormMainMenuUI::getStar() {
    auto& state = gameStateM::getInstance();
    if (state.returnState != gameStateM::Return::FromLevel)
        recountStars();
    else if (GameData::getInstance().starsPending)
        flyStars();
    else if (offerVideoWhenDue())
        state.returnState = gameStateM::Return::None;
}

void FormMainMenuUI::flyStars() {
    const int wonLevel = DungeonManager::getInstance().curLevel;
    // The bottom middle of the window is the start when the won level's piece is not on the map at
    // present.
    Vec2 start{windowWidth() / 2, 0};
    if (findPiece(wonLevel)) {
        const auto* mark = findLevelControl(wonLevel, "or7");
        // Leaves the return state and the pending flag as they are, so a later getStar can start
        // the flight again.
        if (!mark)
            return;
        start = mark->convertToWorldSpace({0, 0});
    }
    gameStateM::getInstance().returnState = gameStateM::Return::None;
    GameData::getInstance().starsPending = false;

    // Without a counter to fly to, the star stays where it starts and its flight takes no time.
    Vec2 target = start;
    if (const auto* counter = control(STAR_TARGET))
        target = counter->getWorldPosition() + Vec2{GameManager::getInstance().getDesignOffset().width, -TARGET_DROP};
    landedStars = 0;
    starToMove(start, target);
    // The first star has started already; the others follow at 0.33 seconds, 0.66 seconds and so
    // on.
    for (int star = 1; star < STARS_PER_LEVEL; ++star)
        after(STAR_INTERVAL * static_cast<float>(star), [this, start, target] { starToMove(start, target); });
}

void FormMainMenuUI::starToMove(Vec2 start, Vec2 target) {
    using namespace tessel::actions;
    // Input stays off until followUpWin turns it on again, which takes the landing of every star.
    setTouchEnable(false);
    // A star needs one second for each window width: 540 units in a window 1080 wide take half a
    // second. Long ways are cut to 1.5 seconds.
    const float seconds = std::min(glm::distance(start, target) / windowWidth(), LONGEST_FLIGHT);
    auto* star = cc::Spine::create("fankui");
    if (!star) {
        // A star that cannot be drawn still has to land at the same time, or the count would stay
        // short and followUpWin would not run.
        after(STAR_WAIT + seconds, [this] { landStar(); });
        return;
    }
    star->setAnimation(0, "xx", true);
    star->setPosition(start);
    addChild(star, Z_STAR);
    auto* sparks = cc::Particle::create("particles/getstar.plist");
    if (sparks)
        star->addChild(sparks, 1);

    // The star is counted as it arrives, before its closing animation; the node goes only when
    // that has ended.
    const auto land = [this, star, sparks] {
        if (sparks)
            sparks->removeFromParent();
        landStar();
        if (const auto* icon = control(STAR_ICON))
            star->setPosition(icon->getWorldPosition());
        star->setAnimation(0, "show", false);
        star->setCompleteListener([star](const skeleton::TrackEntryPtr&) { star->removeFromParent(); });
    };
    // All points of the curve are at its two ends, so the flight is a straight line.
    star->runAction(sequence(
        {delay(STAR_WAIT), spawn({bezierTo(seconds, {start, target, target}), scaleTo(seconds, 1)}), call(land)}));
}

void FormMainMenuUI::landStar() {
    ECOManager::getInstance().plusStars(1);
    // flyStars sets the count to 0, so this holds for the last star of a flight only.
    if (++landedStars == STARS_PER_LEVEL)
        followUpWin();
}

// Runs once after the last star: saves the stars, opens what the new top level calls for and gives
// the input back.
void FormMainMenuUI::followUpWin() {
    auto& data = GameData::getInstance();
    ECOManager::getInstance().save(GameDataSaveType::Stars);
    if (topLevel <= LAST_GUIDED_LEVEL && gameStateM::getInstance().nextLevel == topLevel) {
        // Set before the pop-up opens, so the next level is already the current one by then.
        DungeonManager::getInstance().curLevel = topLevel;
        openPopUp("gamein");
    }
    if (std::ranges::count(LEVELS_WITHOUT_VIDEO_OFFER, topLevel) == 0)
        offerVideoWhenDue();

    switch (topLevel) {
    case LEFT_WINGMAN_LEVEL:
    case PVP_LEVEL:
        // The tutorial form reads the request while it is being built, so it must be stored before
        // the form is opened.
        data.teachRequest = topLevel;
        openPopUp("teachitem");
        break;
    case HANGAR_LEVEL:
        if (!data.getIsLevelTeached(HANGAR_LEVEL)) {
            openPopUp("trytanban1");
            show(HANGAR_POINTER);
            // The pointer to the hangar goes away by itself after four seconds.
            after(POINTER_SECONDS, [this] { hide(HANGAR_POINTER); });
        }
        break;
    case ATHENA_LEVEL:
        if (!data.planeUnlocked.test(ATHENA_PLANE))
            openPopUp("yadianna");
        break;
    case STARTER_PACK_LEVEL:
        if (data.gift099)
            openPopUp("tpack");
        break;
    case RIGHT_WINGMAN_LEVEL:
        data.teachRequest = topLevel;
        openPopUp("jiesuor");
        break;
    case VALUE_PACK_OFFER_LEVEL:
        data.valuePackFromMenu = true;
        openPopUp("valuepack");
        break;
    default: break;
    }
    setTouchEnable(true);
}

} // namespace qor
