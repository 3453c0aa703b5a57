#pragma once

#include "battle/enemies/AICondActionCreater.h"
#include "qorCore/component/base/Lookup.h"

namespace qor {

/// Fills a machine with the groups and blocks of one AI type of the AI data file.
template <class Context>
class AIMachineIniter {
public:
    using Machine = cc::AIMachineT<Context>;

    /// An id that names no AI type leaves the machine disabled. A block without conditions is left out.
    static void initByEditorAIID(Machine& machine, int id) {
        const cc::AIType* type = cc::findAt(cc::AIDataManager::getInstance().getAITypes(), id);
        if (!type)
            return;
        for (const cc::AIState& state : type->states) {
            machine.namePush(state.name);
            for (const cc::AICondActionBlock& block : state.blocks) {
                if (!block.conditions.empty())
                    machine.blockPush(state.name,
                                      {join(block.conditions), listOf(block.thenActions), listOf(block.elseActions)});
            }
        }
        machine.editorAIID = id;
        machine.enabled = true;
    }

private:
    using Creater = AICondActionCreater<Context>;

    /// Conditions group from the left.
    static typename Machine::Condition join(const std::vector<cc::AICond>& conditions) {
        auto joined = Creater::createCond(conditions[0].typeID, conditions[0]);
        for (std::size_t i = 1; i < conditions.size(); ++i) {
            auto next = Creater::createCond(conditions[i].typeID, conditions[i]);
            if (conditions[i - 1].link != 0)
                joined = cc::aiCond::OptOrT<Context>{std::move(joined), std::move(next)};
            else
                joined = cc::aiCond::OptAndT<Context>{std::move(joined), std::move(next)};
        }
        return joined;
    }

    static std::shared_ptr<cc::ActionBase<Context>> listOf(const std::vector<cc::AIAction>& actions) {
        auto list = std::make_shared<cc::aiAction::ActionMulitT<Context>>();
        for (const cc::AIAction& action : actions)
            list->push(Creater::createAction(action.typeID, action));
        return list;
    }
};

} // namespace qor
