/*
 * Maps the numeric type ids of AI records to condition and action objects. The parameters of a
 * record are fetched through the AI data manager while the object is built, so running it needs no
 * further lookup of them. The ids and the order of the elements are the format of the data file,
 * and changing either changes what existing records mean.
 */
#pragma once

#include "battle/enemies/AIActions.h"
#include "battle/enemies/AIConditions.h"
#include "qorCore/component/ai/AIBlocks.h"
#include "qorCore/component/ai/AIDataManager.h"

namespace qor {

/// Turns the records of the AI data file into callable conditions and actions. A type id that it does not know
/// counts as type 0.
template <class Context>
class AICondActionCreater {
public:
    using Machine = cc::AIMachineT<Context>;

    static typename Machine::Condition createCond(int typeID, const cc::AICond& record) {
        using namespace aiCond;
        const Values values{record};
        // The structs are filled in the order of their fields, so reordering the fields of a
        // condition silently changes which element goes where.
        switch (typeID) {
        case 1: return cc::aiCond::CondOnEnterGroup{};
        case 2: return CondGroupTimerTest{values.number(0), values.number(1)};
        case 3: return CondPreGroupNameTest{values.text(0), values.number(1)};
        case 4: return CondRandomValueTest{values.number(0), values.number(1)};
        // The elements are the name, the comparison and the value to compare with.
        case 5: return CondContextDataInGameTest{values.text(0), values.number(1), values.number(2)};
        case 6: return CondAniActionStateTest{};
        case 7: return CondObjAnimationActionTest{};
        case 8: return CondObjectHPTest{values.number(0)};
        case 9: return CondObjFindTest{values.number(0), values.number(1), values.number(2)};
        // An unknown id gives a condition that holds, so its block is not held back by it.
        default: return cc::aiCond::CondAlways{};
        }
    }

    static typename Machine::Action createAction(int typeID, const cc::AIAction& record) {
        using namespace aiAction;
        const Values values{record};
        switch (typeID) {
        case 1: return ActionBreak{};
        // A second element other than 0 means add: 1 and 5 add 5 to the named value, while 0 and 5
        // set it to 5.
        case 2: return ActionSetGameDataInContextEx(values.text(0), values.number(1) != 0, values.number(2));
        case 3: return ActionSetGameObjectGroupID{};
        case 4: return ActionPlayAniAction(values.number(0));
        case 5: return ActionChangeHAtkTest{};
        // The delay is element 2; element 1 is not read.
        case 6: return ACtionCreateParticle(values.text(0), values.number(2));
        case 7: return ACtionActiveEmitter(values.number(0));
        case 8: return ACtionInActiveEmitter(values.number(0));
        case 9: return ACtionChangeScriptVariable(values.number(0));
        // Type 0 changes to the group named by element 0, and an unknown id has its element 0 read
        // as a group name too.
        default: return cc::aiAction::ActionChangeGroupT<Context>{values.text(0)};
        }
    }

private:
    // Holds the record by reference, so it must not outlive the call that made it.
    struct Values {
        const cc::AIBase& record;

        // The record holds keys, and the manager resolves each key to its number or text.
        int number(std::size_t element) const { return cc::AIDataManager::getInstance().getInt(record.key(element)); }
        const std::string& text(std::size_t element) const {
            return cc::AIDataManager::getInstance().getText(record.key(element));
        }
    };
};

} // namespace qor
