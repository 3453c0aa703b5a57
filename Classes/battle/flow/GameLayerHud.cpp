// The battle layer's upkeep of the HUD: prop buttons, fire pips, the wave counter and the lives.
#include "battle/flow/GameLayer.h"

#include "app/online/DcUtil.h"
#include "battle/flow/DungeonManager.h"
#include "battle/flow/Hud.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerM.h"
#include "data/GameData.h"
#include "qorCore/component/ui/UILabelBase.h"

#include <algorithm>

namespace qor {
namespace {

// One row of the table ties a prop to its button, to the Player method that applies it, and to the
// drawn pieces that dim.
struct PropButton {
    int prop;
    const char* button;
    void (Player::*use)();
    /// What is drawn for this button, and for the one beside it; they fade while the hero is under them.
    std::vector<const char*> ownPieces;
    // These pieces belong to another entry, so this one only dims them; they turn opaque again
    // when the entry that owns them is handled.
    std::vector<const char*> neighbourPieces;
};

// The index of an entry is also its index in propAreas: initUI fills propAreas[i] from entry i and
// fadePropButtons reads both together, so the two must keep the same order and length.
const std::array<PropButton, 3> PROP_BUTTONS{{
    {PropKind::SHIELD, "or6", &Player::showAccShieldEffect, {"or10", "or14"}, {"or18", "or17"}},
    {PropKind::BOMB, "or7", &Player::useBomb, {"or11", "or15"}, {}},
    {PropKind::MAX_FIRE, "or16", &Player::useSuperPower, {"or18", "or17"}, {"or10", "or14"}},
}};

constexpr int FADED = 100;
constexpr int OPAQUE = 255;

constexpr const char* SUPER_CAPTION = "tb5";
constexpr const char* WAVE_COUNTER = "tb6";
// Pips are numbered without gaps, so nine limit pips run from or25 to or33 and nine level pips
// from or35 to or43.
constexpr int FIRST_LIMIT_PIP = 25;
constexpr int FIRST_LEVEL_PIP = 35;
constexpr int PIP_COUNT = 9;
// Listed one by one because the last icon's number does not follow on from the others; the order
// here is the order in which lives fill up.
constexpr std::array LIFE_ICONS{19, 20, 21, 22, 23, 69};

// Missing controls are left out, so the result can be shorter than the list of names. initUI
// compares the two sizes to find out whether a button is complete.
std::vector<tessel::Ref<tessel::Node>> findControls(const std::vector<const char*>& names) {
    std::vector<tessel::Ref<tessel::Node>> found;
    for (const char* name : names) {
        if (cc::UIBase* control = hud::control(name))
            found.emplace_back(control);
    }
    return found;
}

void setOpacities(const std::vector<tessel::Ref<tessel::Node>>& pieces, int opacity) {
    for (const auto& piece : pieces)
        piece->setOpacity(opacity);
}

// Lights the first pips of a row and hides the rest: showPips(25, 3) shows or25 to or27 and hides
// or28 to or33. A count of 0 hides the whole row, and one above nine lights it all.
void showPips(int firstBox, int count) {
    for (int i = 0; i < PIP_COUNT; ++i) {
        if (cc::UIBase* pip = hud::box(firstBox + i))
            pip->setVisible(i < count);
    }
}

} // namespace

void GameLayer::initUI() {
    for (size_t i = 0; i < PROP_BUTTONS.size(); ++i) {
        const cc::UIBase* button = hud::control(PROP_BUTTONS[i].button);
        auto ownPieces = findControls(PROP_BUTTONS[i].ownPieces);
        // An entry without its button or one of its own pieces is skipped and propAreas[i] is left
        // as it was. Missing neighbour pieces are tolerated.
        if (!button || ownPieces.size() != PROP_BUTTONS[i].ownPieces.size())
            continue;
        const tessel::Size size = button->getBoundingBox().size;
        // The world position is taken as the button's centre, so half the size is subtracted to
        // get the corner: a 40 by 20 button at (100, 50) covers the area that starts at (80, 40).
        propAreas[i] = {.rect = {button->getWorldPosition() - size.toVec2() / 2.0f, size},
                        .ownPieces = std::move(ownPieces),
                        .neighbourPieces = findControls(PROP_BUTTONS[i].neighbourPieces)};
    }
    hud::show(GameData::getInstance().gameMode == BattleMode::Pvp ? "or68" : "tb8", true);
}

// Arms a button for each prop that is held; a prop that is not held leaves its button untouched.
void GameLayer::useProp() {
    for (const PropButton& entry : PROP_BUTTONS) {
        cc::UIBase* button = hud::control(entry.button);
        if (!button || !GameData::getInstance().getPropType(entry.prop))
            continue;
        // The entry can be captured by reference because PROP_BUTTONS has static storage and
        // outlives the callback.
        const auto spend = watcher.guard([this, &entry] {
            // Two taps in one frame spend it once.
            if (!GameData::getInstance().getPropType(entry.prop))
                return;
            hud::show(entry.button, false);
            // The flag drops before the effect runs, so a second queued call stops at the check
            // above. With no living hero the prop is still used up and just the effect is left
            // out.
            GameData::getInstance().setPropType(entry.prop, false);
            if (Player* plane = livingHero())
                (plane->*entry.use)();
        });
        button->setVisible(true);
        // A tap posts the work instead of running it, so two calls may be waiting before the first
        // has cleared the flag.
        button->setTouchEndCallback([button, spend](cc::UIBase*) { button->post(spend); });
    }
}

// Compares the hero's position with areas stored in world coordinates, which holds only while the
// hero's parent space matches world space.
void GameLayer::fadePropButtons() {
    // Without a hero the origin is tested instead.
    const tessel::Vec2 place = hero ? hero->getPosition() : tessel::Vec2{0, 0};
    for (size_t i = 0; i < PROP_BUTTONS.size(); ++i) {
        const PropArea& area = propAreas[i];
        // The pieces of a prop that is not held keep the opacity they have.
        if (!GameData::getInstance().getPropType(PROP_BUTTONS[i].prop))
            continue;
        const bool covered = area.rect.containsPoint(place);
        setOpacities(area.ownPieces, covered ? FADED : OPAQUE);
        if (covered)
            setOpacities(area.neighbourPieces, FADED);
    }
}

// Each part is set up only when its control exists; without it the matching listener is not
// registered either.
void GameLayer::initUIinfo() {
    if (hud::control(SUPER_CAPTION))
        initFirePips();
    if (hud::control(WAVE_COUNTER))
        initWaveCounter();
}

// A trial flight gets the full limit, and so does a trial plane, but only while the current plane
// is the one this layer was set up with. Otherwise the limit stored for the current plane applies.
int GameLayer::currentFireLimit() const {
    const GameData& data = GameData::getInstance();
    const int plane = PlayerM::getInstance().currentPlane;
    const bool unlimited = DungeonManager::getInstance().isTrialFlight() || (data.flyingTrialPlane && plane == planeId);
    return unlimited ? MAX_LEVEL_LIMIT : data.planeLevelLimit[plane];
}

void GameLayer::initFirePips() {
    GameData& data = GameData::getInstance();
    const int limit = currentFireLimit();
    // Levels start at zero and pips at one, hence the + 1: a start level of 0 lights one pip. A
    // boss battle lights as many as the limit allows.
    showFireLimit(data.gameMode == BattleMode::Boss ? limit : startFireLevel() + 1, limit);
    // The limit is worked out again at every change of level, so the pips follow a change of
    // plane.
    data.powerWaveListener = watcher.guard([this](int level) { showFireLevel(level, currentFireLimit()); });
}

void GameLayer::showFireLevel(int level, int limit) {
    const GameData& data = GameData::getInstance();
    // The level passed in counts from one, while Player::SUPER_LEVEL counts from zero.
    const bool super = level == Player::SUPER_LEVEL + 1;
    hud::show(SUPER_CAPTION, super);
    if (super) {
        hud::setText(SUPER_CAPTION, data.language == "cn" ? "超级暴走" : "SMAX");
        // Both rows of pips are emptied, because the caption stands in for them.
        showFireLimit(0, 0);
        return;
    }
    showFireLimit(level, limit);
    // Both values must be at the maximum, so a plane with a lower limit does not get the effect
    // when it reaches its own top level.
    if (hero && data.gameMode != BattleMode::Boss && level == MAX_LEVEL_LIMIT && limit == MAX_LEVEL_LIMIT)
        hero->showMaxPowerSpine();
}

void GameLayer::showFireLimit(int level, int limit) {
    showPips(FIRST_LIMIT_PIP, limit);
    showPips(FIRST_LEVEL_PIP, level);
}

void GameLayer::initWaveCounter() {
    GameData& data = GameData::getInstance();
    const BattleMode mode = data.gameMode;
    if (mode == BattleMode::Boss) {
        hud::setText(WAVE_COUNTER, "1");
        return;
    }

    // Mode and total are captured by value because the listener keeps this lambda after the
    // function returns. Endless mode shows the bare number, such as "12"; the others show it
    // against the total, such as "3/7".
    const auto showWave = [mode, total = DungeonManager::getInstance().getNormalTotalWave()](int number) {
        hud::setText(WAVE_COUNTER, mode == BattleMode::Endless ? std::to_string(number) : hud::outOf(number, total));
    };
    showWave(0);
    data.waveListener = watcher.guard([this, mode, showWave](int number) {
        showWave(number);
        if (mode == BattleMode::Normal && levelId == 1)
            DcUtil::onEvent("level_1", "wave_" + std::to_string(number));
        if (mode == BattleMode::Pvp)
            inAction();
    });
}

void GameLayer::setEndlessLife(int lives) {
    endlessLives = lives;
    showEndlessLifeRemian();
}

void GameLayer::showEndlessLifeRemian() {
    // Either all icons exist or nothing is changed, which lets the loop below use each box without
    // a null check.
    if (!std::ranges::all_of(LIFE_ICONS, hud::box))
        return;
    const int lives = GameData::getInstance().extraLives + 1;
    // Lives are one more than extraLives, so 2 extra lives show three icons. More lives than there
    // are icons hide them all: 6 extra lives make 7, and no icon is shown.
    for (int i = 0; i < std::ssize(LIFE_ICONS); ++i)
        hud::box(LIFE_ICONS[i])->setVisible(i < lives && lives <= std::ssize(LIFE_ICONS));
}

} // namespace qor
