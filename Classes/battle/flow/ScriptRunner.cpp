/*
 * Interprets the byte-coded event scripts of scene objects, one script at a time, from the game
 * scheduler. While none is running, update scans the objects for a sub-script whose precondition
 * and variable comparisons hold, and starts its conducts. A conduct may suspend the script;
 * conductsDone and readPosition then let a later frame go on from there. Writing a variable is
 * also how scripts reach the map, the hero, the layer and the waves, through
 * onSystemVariatesChanged. loadScriptConfig has to come first, since it sizes the variable table
 * and writes outside the table are dropped.
 */
#include "battle/flow/ScriptRunner.h"

#include "battle/effects/Skeletons.h"
#include "battle/effects/SoundManager.h"
#include "battle/flow/DungeonManager.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/Map.h"
#include "battle/flow/Scene.h"
#include "battle/flow/SceneObject.h"
#include "battle/flow/Window.h"
#include "battle/player/Player.h"
#include "data/GameData.h"
#include "data/util/Tools.h"
#include "qorCore/component/animation/Spine.h"
#include "qorCore/component/base/BigEndianReader.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/SceneDataManager.h"
#include "tessel/actions/Actions.h"
#include "tessel/files/FileSystem.h"

#include <array>

namespace qor {
namespace {

using cc::BigEndianReader;
using std::int16_t;
using std::int8_t;

// Variables of this kind go back to 0 whenever a scene is started; the others keep their values.
constexpr int LOCAL_VARIABLE = 2;
constexpr int COMPARE_VARIABLE = 2;
constexpr float NEAR_DISTANCE = 32;

enum PreCondition { HERO_NEAR = 0, TRIGGERED = 1, HERO_AWAY = 5 };
enum Assignment { ADD = 0, STORE = 1, ROLL = 2 };

// SET_VARIABLE, SHAKE and WAIT have 0 in the table of unread bytes, because runConduct reads their
// parameters itself.
enum Opcode {
    DIALOG = 10,
    SET_VARIABLE = 16,
    BOSS_MUSIC = 17,
    STOP_MUSIC = 19,
    SHAKE = 22,
    WAIT = 26,
    FIRST_LIST = 28,
};

/// The bytes of parameters that each opcode has, for those whose values are not read.
constexpr std::array UNREAD_BYTES{
    7, 14, 6, 7, 2, 6, 7, 5, 5, 5, // 0 to 9
    8, 7,  5, 3, 1, 5, 0, 1, 1, 1, // 10 to 19
    4, 6,  0, 6, 2, 4, 0, 1, 0, 0, // 20 to 29
    0, 9,  3, 2, 2,                // 30 to 34
};
/// Opcodes 28 to 30 have a count, and that many items of this size.
constexpr std::array LIST_ITEM_BYTES{2, 7, 14};

enum SystemVariable {
    SCRIPTED_PAUSE = 4,
    MAP_SPEED = 5,
    BANNER = 7,
    WARNING = 8,
    WIN = 9,
    SCROLL_STEP = 10,
    YIELD = 14,
    SHIELD = 17,
    HOLD_FIRE = 18,
    BEGIN_WAVES = 19,
    CENTRE_HERO = 22,
    SHOW_MAP_ITEM = 23,
    HIDE_MAP_ITEM = 24,
    WAIT_FOR_DIALOG = 26,
    SPRINT = 29,
};

constexpr int START_SPEED = 99;

// Like the two helpers below, ignores variables that are not its own, so the caller can pass on
// whichever one changed.
void changeMap(Map& map, int variable, int value) {
    if (variable == MAP_SPEED && value == START_SPEED)
        map.resetSpeed();
    else if (variable == MAP_SPEED)
        map.setSpeed(value);
    else if (variable == SHOW_MAP_ITEM)
        map.showMapItem(value);
    else if (variable == HIDE_MAP_ITEM)
        map.hideMapItem(value);
}

void showBanner(GameLayer& layer, int variable, int value) {
    if (variable == BANNER && (value == 1 || value == 2)) {
        const std::string name = value == 1 ? "battelstart" : "victory";
        layer.addCentredSpineEffect(name, name);
    } else if (variable == WARNING) {
        layer.addCentredSpineEffect("warning", value == 1 ? "z_danger" : "warning_show");
        SoundManager::playSound(SoundManager::SoundEffect::Warning);
    }
}

void commandHero(GameLayer& layer, Player& hero, int variable, int value) {
    using namespace tessel::actions;
    if (variable == SHIELD && value == 1) {
        hero.showAccShieldEffect();
        if (cc::Spine* streaks =
                addLoopingSkeleton(layer, "spinetx", "09", GameLayer::Z_MAP, tessel::Node::INVALID_TAG))
            streaks->setPosition(windowCentre());
    } else if (variable == SHIELD) {
        hero.hideAccShieldEffect();
    } else if (variable == HOLD_FIRE && value == 1) {
        hero.pause(Player::PAUSE_SCRIPT);
    } else if (variable == HOLD_FIRE) {
        hero.resume(Player::PAUSE_SCRIPT);
    } else if (variable == CENTRE_HERO) {
        hero.runAction(ease(moveTo(1, {240, 500}), tessel::Easing::PowerIn, 3));
    } else if (variable == SPRINT) {
        hero.designerSprit(value);
    }
}

} // namespace

// A record names the variable it describes, so records may come in another order than the table.
// One with an index outside the table is still read in full, which keeps the reader in step.
void ScriptRunner::loadScriptConfig(const std::string& path) {
    const tessel::Bytes bytes = tessel::FileSystem::instance().getDataFromFile(path);
    BigEndianReader file(bytes);
    variables.assign(file.checkCount(file.read<int16_t>(), 2), {});
    for (size_t record = 0; record < variables.size(); ++record) {
        const int index = file.read<int8_t>();
        const int8_t kind = file.read<int8_t>();
        if (Variable* variable = cc::findAt(variables, index))
            variable->kind = kind;
    }
}

void ScriptRunner::loadScript(const std::string& path, int part) {
    script.load(path, part);
}

void ScriptRunner::startLoopWithScene(Scene* value) {
    scene = value;
    // Tells an update or runScriptCore further up the call stack that a conduct has replaced the
    // scene under it.
    ++starts;
    scriptObjects.clear();
    for (int object = 0; object < cc::SceneDataManager::getInstance().getObjectCount(); ++object) {
        // An absent value reads 0 and so counts as script 0; it takes an explicit -1 to leave an
        // object out.
        if (baseInfo(object, ObjectKey::Script) != -1)
            scriptObjects.push_back(object);
    }
    running = dialogWaiting = false;
    currentScript = currentSub = -1;
    waitFrames = 0;
    shakeAmplitude = shakeLength = -1;
    resetLocalVariates();
    // Unscheduled first, so that a restart does not schedule the runner twice and a null scene
    // leaves it stopped.
    pauseLoop();
    if (scene)
        resumeLoop();
}

void ScriptRunner::pauseLoop() {
    GameManager::getInstance().unscheduleUpdateByGameScheduler(this);
}

void ScriptRunner::resumeLoop() {
    if (tessel::Scheduler* scheduler = GameManager::getInstance().getGameScheduler())
        scheduler->scheduleUpdate(this);
}

void ScriptRunner::update(float) {
    if (running) {
        runScript();
        return;
    }
    const int start = starts;
    // The list may be rebuilt while a script runs, so the loop ends as soon as starts has changed.
    // A script that finishes within the frame frees the runner, and a later object can start its
    // own in the same pass.
    for (size_t i = 0; scene && start == starts && i < scriptObjects.size(); ++i) {
        if (scene->isObjectDoLogic(scriptObjects[i]) && !running && scanScript(scriptObjects[i], false))
            runScript();
    }
}

// An index outside the table reads -1, and comparisons use that value like any other.
int ScriptRunner::getSystemVariates(int index) const {
    const Variable* variable = cc::findAt(variables, index);
    return variable ? variable->value : -1;
}

void ScriptRunner::setSystemVariates(int index, int value) {
    // Values are kept in 16 bits: 40000 is stored as -25536.
    if (Variable* variable = cc::findAt(variables, index))
        variable->value = static_cast<int16_t>(value);
}

// The operation is an index into this table, so compare(3, 5, 4) tests 3 < 5 and is true. An
// operation outside the table is false.
bool ScriptRunner::compare(int a, int b, int operation) {
    const std::array results{(a > b), (a >= b), (a == b), (a <= b), (a < b), (a != b)};
    return cc::valueOr(cc::findAt(results, operation), false);
}

bool ScriptRunner::compareSystemVariates(int index, int value, int operation) const {
    return compare(getSystemVariates(index), value, operation);
}

void ScriptRunner::resetLocalVariates() {
    for (Variable& variable : variables) {
        if (variable.kind == LOCAL_VARIABLE)
            variable.value = 0;
    }
}

void ScriptRunner::setScriptRun(int scriptId, int sub) {
    if (running)
        return;
    running = true;
    currentScript = scriptId;
    currentSub = sub;
    conductsDone = 0;
    // Just past the count byte, which runScriptCore reads again on each entry.
    readPosition = 1;
    waitFrames = 0;
}

// The first sub-script that passes wins, so their order in the file is their priority.
bool ScriptRunner::scanScript(int object, bool trigger) {
    const int scriptId = baseInfo(object, ObjectKey::Script);
    for (int sub = 0; sub < script.getSubScriptCount(scriptId); ++sub) {
        if (passesPreCondition(script.getSubScriptPreCondition(scriptId, sub), object, trigger) &&
            checkCondition(scriptId, sub)) {
            setScriptRun(scriptId, sub);
            return true;
        }
    }
    return false;
}

bool ScriptRunner::passesPreCondition(int kind, int object, bool trigger) const {
    switch (kind) {
    case HERO_NEAR: return heroIsNear(object);
    case TRIGGERED: return trigger;
    // Without a hero or a scene heroIsNear is false, so this kind passes.
    case HERO_AWAY: return !heroIsNear(object);
    default: return true;
    }
}

// After the precondition byte, which is skipped, comes a count and then that many comparisons:
// kind, index, operation and value. They must all hold, and a count of 0 passes.
bool ScriptRunner::checkCondition(int scriptId, int sub) const {
    BigEndianReader block(script.getSubScriptConditions(scriptId, sub));
    block.skip(1);
    for (int left = block.read<int8_t>(); left > 0; --left) {
        if (block.read<int8_t>() != COMPARE_VARIABLE)
            return false;
        // Read into locals because the order in which call arguments are evaluated is not fixed,
        // and the bytes must be taken in file order.
        const int index = block.read<int16_t>();
        const int operation = block.read<int8_t>();
        if (!compareSystemVariates(index, block.read<int16_t>(), operation))
            return false;
    }
    // A block that ends too early fails, even if the comparisons held on what was read.
    return !block.isCutShort();
}

bool ScriptRunner::heroIsNear(int object) const {
    const Player* hero = GameLayer::getCurrentHero();
    if (!hero || !scene)
        return false;
    // Script objects use their active box; others need the hero closer than NEAR_DISTANCE to their
    // position.
    if (scene->isScriptObject(object))
        return scene->getObjectActiveBox(object).containsPoint(hero->getPosition());
    return glm::distance(hero->getPosition(), scene->getObjectPosition(object)) < NEAR_DISTANCE;
}

void ScriptRunner::runScript() {
    // A wait of 3 uses up three updates, and the fourth goes on with the script. During a dialog
    // the script counts as running but does not advance.
    if (waitFrames > 0)
        --waitFrames;
    else if (!dialogWaiting)
        running = !runScriptCore();
}

// Answers true when the script is over and false when it is suspended.
bool ScriptRunner::runScriptCore() {
    // A conduct may replace the scene, and with it the loaded script.
    const Script::Block conducts = script.getSubScriptConducts(currentScript, currentSub);
    const int start = starts;
    BigEndianReader block(conducts);
    const int count = block.read<int8_t>();
    // The saved position includes the count byte just read. After a first SET_VARIABLE, which
    // takes 6 bytes, it is 7, so 6 bytes are skipped here.
    block.skip(readPosition - 1);

    while (conductsDone < count && block.remaining() > 0) {
        const bool suspends = runConduct(block);
        // Counted before the suspension is handled, so that a resumed script does not run the same
        // conduct twice.
        ++conductsDone;
        if (suspends) {
            readPosition = block.position();
            // If the conduct also started another scene, the script is reported as over. Otherwise
            // runScript would set running again over the state that startLoopWithScene has just
            // cleared.
            return start != starts;
        }
    }
    return true;
}

// Runs one conduct and answers whether the script must suspend after it.
bool ScriptRunner::runConduct(BigEndianReader& block) {
    const int opcode = block.read<int8_t>();
    // Parameters are consumed even for opcodes that do nothing here, or the next opcode would be
    // read from the middle of them. Opcode 29 with a count of 3 skips the 2 bytes of the count and
    // then 21 more.
    block.skip(cc::valueOr(cc::findAt(UNREAD_BYTES, opcode), 0));
    if (const int* itemBytes = cc::findAt(LIST_ITEM_BYTES, opcode - FIRST_LIST))
        block.skip(std::max<int>(0, block.read<int16_t>()) * *itemBytes);

    const bool normalMode = GameData::getInstance().gameMode == BattleMode::Normal;
    switch (opcode) {
    case DIALOG: dialogWaiting = true; return true;
    case SET_VARIABLE: return setVariable(block);
    case BOSS_MUSIC:
        if (normalMode)
            SoundManager::playMusic(SoundManager::MusicKind::LevelBoss);
        return false;
    case STOP_MUSIC:
        if (normalMode)
            SoundManager::setMusicStop();
        return false;
    case SHAKE: {
        const int axis = block.read<int8_t>();
        const int value = block.read<int16_t>();
        // One conduct carries one of the two values, so it takes a pair, in either order, to start
        // a shake.
        if (axis == 0 || axis == 1)
            (axis == 0 ? shakeAmplitude : shakeLength) = value;
        tryShakeScreen();
        return false;
    }
    // A wait of 0 or less does not suspend.
    case WAIT: waitFrames = block.read<int16_t>(); return waitFrames >= 1;
    default: return false;
    }
}

bool ScriptRunner::setVariable(BigEndianReader& block) {
    const int index = block.read<int16_t>();
    const int assignment = block.read<int8_t>();
    const int operand = block.read<int16_t>();
    // A conduct that is cut short writes nothing.
    if (block.isCutShort())
        return false;

    int value = getSystemVariates(index);
    // The sum wraps as the stored value does: 32000 plus 1000 gives -32536. An assignment of
    // another kind keeps the value, but the change is still announced below.
    if (assignment == ADD)
        value = static_cast<int16_t>(value + operand);
    else if (assignment == STORE)
        value = operand;
    else if (assignment == ROLL)
        value = Tools::nextValue(operand);
    setSystemVariates(index, value);
    return onSystemVariatesChanged(index, value);
}

void ScriptRunner::tryShakeScreen() {
    // -1 marks a value that has not come yet. Both go back to -1 after use, so the next shake
    // needs a fresh pair.
    if (shakeAmplitude == -1 || shakeLength == -1)
        return;
    if (GameLayer* layer = GameLayer::getCurrent())
        layer->setShakeScreen(shakeLength, shakeAmplitude);
    shakeAmplitude = shakeLength = -1;
}

// Carries out the effect tied to a variable and answers whether the script must suspend. It runs
// on each complete assignment, even when the value stays the same.
bool ScriptRunner::onSystemVariatesChanged(int index, int value) {
    GameLayer* layer = GameLayer::getCurrent();
    Player* hero = GameLayer::getCurrentHero();
    const bool heroIsDead = hero && hero->hasDie();

    switch (index) {
    // With a dead hero the script goes on without pausing. Otherwise the layer's actions stop, and
    // the case falls through to wait for the dialog as well.
    case SCRIPTED_PAUSE:
        if (heroIsDead)
            return false;
        if (layer)
            layer->pauseAllActions();
        [[fallthrough]];
    case WAIT_FOR_DIALOG: dialogWaiting = true; return true;
    // Suspends without a wait count, so the next update goes on with the following conduct.
    case YIELD: return true;
    case WIN:
        // The loop is unscheduled whether or not the hero lives, but a dead hero wins nothing.
        pauseLoop();
        if (layer && !heroIsDead)
            layer->gameEnd(true);
        return false;
    case SCROLL_STEP:
        if (scene)
            scene->setScrollStep(value * 0.01f);
        return false;
    case BEGIN_WAVES: DungeonManager::getInstance().beginWave(); return false;
    default: break;
    }

    if (layer)
        showBanner(*layer, index, value);
    if (layer && layer->getMap())
        changeMap(*layer->getMap(), index, value);
    if (hero)
        commandHero(*layer, *hero, index, value);
    return false;
}

} // namespace qor
