/*
 * Runs the script groups once per execute call. Each group advances its own frame counter, then
 * tests its scripts in order and applies those whose conditions all hold, either by setting a
 * property or by starting an easing action on this node. Subclasses supply the properties through
 * getProp and setProp, in window coordinates, while scripts give positions for the design area.
 */
#include "battle/bullets/ScriptHolder.h"

#include "battle/bullets/PropEasing.h"
#include "battle/flow/GameManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/util/Arithmetic.h"
#include "qorCore/component/base/Lookup.h"
#include "tessel/loop/Director.h"

namespace qor {
namespace {

/// Easing this property by a negative value is the signal to ram.
constexpr short RAM_SIGNAL_PROP = 8;

} // namespace

ScriptHolder::ScriptHolder() {
    GameManager::getInstance().registerNodeUseCustomSchedulerAndActionManager(this);
}

void ScriptHolder::setScriptEnv(std::span<const BulletScriptGroupM> groups) {
    scriptGroups = groups;
    resetScriptRuntime();
}

// Sizes the counters to the groups, which execute relies on when it indexes them unchecked.
void ScriptHolder::resetScriptRuntime() {
    frameCounters.assign(scriptGroups.size(), 0);
}

int ScriptHolder::getFrameCounter(int index) const {
    return cc::valueOr(cc::findAt(frameCounters, index), 0);
}

void ScriptHolder::setFrameCounter(int index, int value) {
    if (int* counter = cc::findAt(frameCounters, index))
        *counter = value;
}

float ScriptHolder::toWindow(short prop, float value) {
    if (prop != X && prop != Y)
        return value;
    const tessel::Size& offset = GameManager::getInstance().getDesignOffset();
    if (prop == X)
        return value + offset.width;
    // Y moves away from zero on both sides: with an offset height of 40, 50 becomes 90 and -50
    // becomes -90. X just adds the offset.
    return value >= 0 ? value + offset.height : value - offset.height;
}

bool ScriptHolder::checkProp(int index, short prop, char op, float value) {
    const float current = getProp(index, prop);
    switch (op) {
    case BulletScriptM::GREATER: return current > toWindow(prop, value);
    case BulletScriptM::EQUAL: return current == toWindow(prop, value);
    case BulletScriptM::LESS: return current < toWindow(prop, value);
    default: return false;
    }
}

void ScriptHolder::execute() {
    for (int index = 0; index < std::ssize(scriptGroups); ++index) {
        // Counted before the tests, so scripts see 1 on the first run. The count stops at the
        // largest int.
        frameCounters[index] = saturatingAdd(frameCounters[index], 1);
        for (const BulletScriptM& script : scriptGroups[index].scripts) {
            const bool holds = std::ranges::all_of(script.conditions, [&](const BulletScriptM::Condition& condition) {
                return checkProp(index, condition.prop, condition.op, condition.value);
            });
            // Nothing marks a script as spent: it applies again on each run in which its
            // conditions hold.
            if (holds)
                apply(index, script);
        }
    }
}

void ScriptHolder::apply(int index, const BulletScriptM& script) {
    if (script.easing == BulletScriptM::AT_ONCE) {
        // A Y equal to the design height means the window's top edge, whatever the offset.
        const bool isTopEdge = script.prop == Y && script.value == DESIGN_HEIGHT;
        const float value =
            isTopEdge ? tessel::Director::instance().getWinSize().height : toWindow(script.prop, script.value);
        setProp(index, script.prop, value, {0, 0});
    } else if (script.prop == RAM_SIGNAL_PROP && script.value < 0) {
        GameData::getInstance().ramTriggers[getObjID()] = true;
    } else {
        startEasing(index, script);
    }
}

void ScriptHolder::startEasing(int index, const BulletScriptM& script) {
    float goal = script.value;
    switch (script.valueMode) {
    case BulletScriptM::ABSOLUTE: goal = toWindow(script.prop, script.value); break;
    // Relative goals skip toWindow, because the present value already includes the offset.
    case BulletScriptM::ADD: goal = getProp(index, script.prop) + script.value; break;
    case BulletScriptM::SUBTRACT: goal = getProp(index, script.prop) - script.value; break;
    }
    // The tag is the property number alone, so a new easing also replaces one that another group
    // started on that property.
    stopActionByTag(script.prop);
    PropEasing* easing = PropEasing::create(script.frames, index, script.prop, goal, script.easing);
    easing->setTag(script.prop);
    runAction(easing);
    easing->step(0);
}

} // namespace qor
