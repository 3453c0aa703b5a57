// The main menu's boss panel.
#include "battle/flow/DungeonManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/tables/RDBosssData.h"
#include "data/tables/RunDataManager.h"
#include "forms/common/Goods.h"
#include "forms/menus/start/FormMainMenuUI.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "tessel/actions/Actions.h"

#include <algorithm>
#include <array>

namespace qor {

namespace {

constexpr const char* PICTURE_HOLDER = "or2";
constexpr const char* PREVIOUS_BUTTON = "bt1";
constexpr const char* NEXT_BUTTON = "bt3";
constexpr const char* EASIER_BUTTON = "bt2";
constexpr const char* HARDER_BUTTON = "bt4";
constexpr const char* START_BUTTON = "bt6";
constexpr const char* START_LOCK = "or40";
constexpr const char* NUMBER_LABEL = "tb1";
constexpr const char* NAME_LABEL = "tb9";
constexpr const char* JEWELS_LABEL = "tb11";
constexpr const char* CHANCE_LABEL = "tb10";
constexpr const char* REWARD_HOLDER = "or15";
constexpr const char* REWARD_LABEL = "tb3";
constexpr const char* REWARD_WAITING = "or17";
constexpr const char* REWARD_TAKEN = "tb13";
constexpr const char* CLAIM_BUTTON = "bt8";
constexpr const char* CLAIM_LOCK = "bt9";
// Indexed by difficulty, so the order matters; the names do not run in sequence.
constexpr std::array DIFFICULTY_MARKS{"or3", "or5", "or4"};

// The tags let removeTagged find the pictures that were added to a holder at run time, leaving the
// layout's own children alone.
constexpr int PICTURE_TAG = 520;
constexpr int REWARD_TAG = 1024;
constexpr float SLIDE_DISTANCE = 400;
constexpr float SLIDE_SECONDS = 0.5f;

// Indexed by boss. A boss without a value here would get 0 and an invisible picture, so raising
// BOSS_COUNT calls for new entries.
constexpr std::array<float, BOSS_COUNT> PICTURE_SCALES{
    0.75f, 0.65f, 1.0f, 0.75f, 0.9f, 0.75f, 0.8f, 0.8f, 0.75f, 0.6f, 0.8f, 0.8f, 0.8f, 0.8f, 1.0f, 1.0f, 0.65f,
    1.3f,  1.0f,  1.0f, 1.0f,  1.0f, 0.6f,  0.8f, 0.8f, 0.8f,  0.8f, 1.1f, 1.0f, 1.0f, 0.7f, 1.0f, 0.7f};

/// By the table's reward type.
constexpr std::array REWARDS{Goods::normalBoxes(0), Goods::epicBoxes(0), Goods::coins(0), Goods::jewels(0)};

const RDBosssData& bosses() {
    return RunDataManager::table<RDBosssData>();
}

/// In percent.
int dropChance(int boss, int difficulty) {
    // Bosses count from 0: 0 to 4 start at 20, 5 to 12 at 30 and the rest at 40. Boss 5 at
    // difficulty 1 gives 30 + 20 = 50, and boss 13 at difficulty 2 gives 40 + 40 = 80.
    return (boss <= 4 ? 20 : boss <= 12 ? 30 : 40) + 20 * difficulty;
}

void removeTagged(cc::UIBase* holder, int tag) {
    if (auto* child = holder ? holder->getChildByTag(tag) : nullptr)
        child->removeFromParent();
}

} // namespace

/// The panel opens on the newest boss, unless an earlier one has a reward waiting.
void FormMainMenuUI::initBossID() {
    auto& data = GameData::getInstance();
    const int newest = newestBoss(topLevel);
    int found = newest;
    // The break leaves only the inner loop, so a later difficulty overrides an earlier one. If
    // boss 1 has a reward waiting from difficulty 0 and boss 3 from difficulty 2, the panel opens
    // on boss 3. A negative newest skips the search and is stored as it is.
    for (int difficulty = 0; difficulty < Difficulty::COUNT; ++difficulty) {
        for (int boss = 0; boss < newest; ++boss) {
            if (data.bossPassed[boss].test(difficulty) && !data.bossRewardTaken.test(boss)) {
                found = boss;
                break;
            }
        }
    }
    data.setFindBossIndex(found);
}

void FormMainMenuUI::initBossModeUI() {
    bossPanel.root = addPanel("boss", 3);
    const int found = GameData::getInstance().findBossIndex;
    // The stored index can be negative while no boss is open. The panel then shows boss 0 with its
    // closed picture.
    selectedBoss = std::clamp(found, 0, BOSS_COUNT - 1);
    // Has to come before addBossPicture, which gives the new picture this scale.
    setBossScale();
    addBossPicture(found >= 0);

    const Controls panel(bossPanel.root);
    panel.onClickPosted(START_BUTTON, [this] { startBoss(); });
    panel.onClickPosted(PREVIOUS_BUTTON, [this] { browseBoss(-1); });
    panel.onClickPosted(NEXT_BUTTON, [this] { browseBoss(1); });
    panel.onClickPosted(CLAIM_BUTTON, [this] { claimBossReward(); });
    panel.show(PREVIOUS_BUTTON, selectedBoss > 0);
    panel.show(NEXT_BUTTON, selectedBoss < BOSS_COUNT - 1);
}

void FormMainMenuUI::initBossMode() {
    refreshBossModeInfo();
    const Controls panel(bossPanel.root);
    panel.onClickPosted(EASIER_BUTTON, [this] { stepBossDifficulty(-1); });
    panel.onClickPosted(HARDER_BUTTON, [this] { stepBossDifficulty(1); });
}

void FormMainMenuUI::setBossScale() {
    bossScale = PICTURE_SCALES[selectedBoss];
}

cc::AniPlayer* FormMainMenuUI::addBossPicture(bool open) {
    auto* picture = Controls(bossPanel.root)
                        .addPicture(PICTURE_HOLDER,
                                    open ? bosses().getOpenBoss(selectedBoss) : bosses().getClsoeBoss(selectedBoss));
    if (picture) {
        picture->setTag(PICTURE_TAG);
        picture->setScale(bossScale);
    }
    return picture;
}

void FormMainMenuUI::browseBoss(int step) {
    selectedBoss = std::clamp(selectedBoss + step, 0, BOSS_COUNT - 1);
    // Removes the old picture before the new one is added below. Otherwise both would sit in the
    // holder under the same tag, and a later removal would find just one of them.
    refreshBossChooseButton();
    initBossMode();
    setBossScale();
    if (auto* picture = addBossPicture(newestBoss(topLevel) >= selectedBoss)) {
        // The resting place is read before the shift. A step of 1 starts the picture 400 to the
        // right and a step of -1 starts it 400 to the left; both slide back to rest.
        const tessel::Vec2 rest = picture->getPosition();
        picture->setPosition(rest + tessel::Vec2{static_cast<float>(step) * SLIDE_DISTANCE, 0});
        picture->runAction(tessel::actions::moveTo(SLIDE_SECONDS, rest));
    }
}

void FormMainMenuUI::stepBossDifficulty(int step) {
    selectedDifficulty = std::clamp(selectedDifficulty + step, Difficulty::NORMAL, Difficulty::HELL);
    // bossDropR goes first because both calls write the jewel label, and the limit of the selected
    // difficulty has to be the one that stays.
    bossDropR();
    refreshBossModeInfo();
}

void FormMainMenuUI::startBoss() {
    // A locked boss can be browsed to, so the check is made here, before anything is stored for
    // the battle.
    if (newestBoss(topLevel) < selectedBoss) {
        openPopUp("bossR");
        return;
    }
    auto& data = GameData::getInstance();
    DungeonManager::getInstance().bossIndex = selectedBoss;
    data.bossDifficulty = selectedDifficulty;
    // Starts the fight from stage 0, whatever an earlier fight against this boss left here.
    data.bossReviveStage[selectedBoss] = 0;
    openPopUp("gamein");
}

void FormMainMenuUI::claimBossReward() {
    auto& data = GameData::getInstance();
    // Keeps a second click from granting the reward twice. Whether the boss was beaten is not
    // asked here: refreshBossInfo shows the button only if it was.
    if (data.bossRewardTaken.test(selectedBoss))
        return;
    const Controls panel(bossPanel.root);
    panel.hideAll({REWARD_WAITING, CLAIM_BUTTON});
    panel.show(REWARD_TAKEN);
    data.setIsGetBossReward(selectedBoss);

    // The type is an index into REWARDS, whose entries carry a count of 0 until the boss's own
    // number is filled in. Type 1 with number 2 grants two epic boxes; a type outside 0 to 3
    // grants nothing.
    if (const int type = bosses().getRewardType(selectedBoss); type >= 0 && type < std::ssize(REWARDS)) {
        const Goods reward = REWARDS[type].withCount(bosses().getRewardNum(selectedBoss));
        data.bossRewardKind = type;
        data.bossRewardNum = reward.count;
        grant(reward);
        if (reward.kind == Goods::Kind::NormalBox || reward.kind == Goods::Kind::EpicBox) {
            openPopUp("boxtip");
            // The box count feeds the menu's red points, which the plain refresh sets again. For a
            // normal box, "beatboss" follows and may show the pointer to the box button.
            fireRefresh();
        }
        if (reward.kind == Goods::Kind::NormalBox)
            fireRefresh("beatboss");
    }
    openPopUp("boss_gold");
}

void FormMainMenuUI::refreshBossChooseButton() {
    const Controls panel(bossPanel.root);
    panel.show(PREVIOUS_BUTTON, selectedBoss > 0);
    panel.show(NEXT_BUTTON, selectedBoss < BOSS_COUNT - 1);
    removeTagged(panel.control(PICTURE_HOLDER), PICTURE_TAG);
    // refreshBossInfo adds a reward picture on every call and removes none, so the old one has to
    // go first.
    removeTagged(panel.control(REWARD_HOLDER), REWARD_TAG);
    refreshBossInfo();
}

void FormMainMenuUI::refreshBossInfo() {
    bossDropR();
    const auto& data = GameData::getInstance();
    const bool taken = data.bossRewardTaken.test(selectedBoss);
    bool beaten = false;
    // One win on any difficulty is enough, as each boss has a single reward.
    for (int difficulty = 0; difficulty < Difficulty::COUNT; ++difficulty)
        beaten |= data.bossPassed[selectedBoss].test(difficulty);

    const Controls panel(bossPanel.root);
    // An unbeaten boss shows the waiting mark and the lock, a beaten one the waiting mark and the
    // claim button, and a claimed one just the taken mark.
    panel.show(REWARD_WAITING, !taken);
    panel.show(REWARD_TAKEN, taken);
    panel.show(CLAIM_BUTTON, beaten && !taken);
    panel.show(CLAIM_LOCK, !beaten);
    panel.show(START_LOCK, newestBoss(topLevel) < selectedBoss);
    if (auto* picture = panel.addPicture(REWARD_HOLDER, bosses().getRewardImage(selectedBoss)))
        picture->setTag(REWARD_TAG);
}

void FormMainMenuUI::refreshBossModeInfo() {
    const Controls panel(bossPanel.root);
    if (!panel.hasControls({EASIER_BUTTON, HARDER_BUTTON, JEWELS_LABEL, DIFFICULTY_MARKS[0], DIFFICULTY_MARKS[1],
                            DIFFICULTY_MARKS[2]}))
        return;
    panel.show(EASIER_BUTTON, selectedDifficulty > Difficulty::NORMAL);
    panel.show(HARDER_BUTTON, selectedDifficulty < Difficulty::HELL);
    for (int difficulty = 0; difficulty < Difficulty::COUNT; ++difficulty)
        panel.show(DIFFICULTY_MARKS[difficulty], difficulty == selectedDifficulty);

    const int won = GameData::getInstance().getBossDiffModeGetJewel(selectedBoss, selectedDifficulty);
    // Each difficulty step raises the limit by one: a drop number of 3 gives 3, 4 and 5. The
    // jewels won are capped at the limit, so the label never reads more than full.
    const int limit = bosses().getDropNum(selectedBoss) + selectedDifficulty;
    panel.setFraction(JEWELS_LABEL, std::min(won, limit), limit);
}

/// The chance goes by the limit of the normal difficulty, whichever is selected.
void FormMainMenuUI::bossDropR() {
    const Controls panel(bossPanel.root);
    if (!panel.hasControls({NUMBER_LABEL, NAME_LABEL, JEWELS_LABEL, REWARD_LABEL, CHANCE_LABEL}))
        return;
    const int won = GameData::getInstance().getBossDiffModeGetJewel(selectedBoss, selectedDifficulty);
    const int limit = bosses().getDropNum(selectedBoss);
    panel.setText(NUMBER_LABEL, selectedBoss + 1);
    panel.setText(NAME_LABEL, bosses().getBossName(selectedBoss));
    // Stands only until refreshBossModeInfo writes the same label with the selected difficulty's
    // limit, which is why that method has to run after this one.
    panel.setFraction(JEWELS_LABEL, std::min(won, limit), limit);
    panel.setText(REWARD_LABEL, bosses().getRewardNum(selectedBoss));
    // With a drop number of 3, two jewels won on boss 0 at difficulty 1 show 40%, and three show
    // 0%.
    panel.setText(CHANCE_LABEL, std::to_string(won < limit ? dropChance(selectedBoss, selectedDifficulty) : 0) + "%");
}

} // namespace qor
