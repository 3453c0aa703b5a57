#pragma once

#include "qorCore/component/ai/AIMachine.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace cc {

template <class Context>
class AIMachineT;

/// Something that an AI machine does.
template <class Context>
class ActionBase {
public:
    virtual ~ActionBase() = default;
    virtual AIMachine::ActionRet_t call(AIMachineT<Context>& machine, Context& context) = 0;
};

/// Steps through its blocks once a frame, from the first of the current group on, and through the later groups too,
/// until an action says that the step is over. Each block runs one action when its condition holds and another when
/// it does not.
template <class Context>
class AIMachineT : public AIMachine {
public:
    using Condition = std::function<bool(AIMachineT&, Context&)>;
    using Action = std::function<ActionRet_t(AIMachineT&, Context&)>;

    struct Block {
        Condition condition;
        std::shared_ptr<ActionBase<Context>> thenAction;
        std::shared_ptr<ActionBase<Context>> elseAction;
    };

    /// Appends an empty group. The first one is current at the start.
    void namePush(const std::string& name) { groups.push_back({name, {}}); }
    /// Appends to the first group of that name, if there is one.
    void blockPush(const std::string& name, Block block) {
        if (const std::size_t group = findGroup(name); group < groups.size())
            groups[group].blocks.push_back(std::move(block));
    }

    void changeGroup(const std::string& name) override {
        context.previousGroupName = getGroupName();
        current = findGroup(name);
        context.groupFrames = 0;
    }
    /// Empty when no group is current.
    std::string getGroupName() const { return current < groups.size() ? groups[current].name : std::string(); }

    void run() {
        ++context.totalFrames;
        ++context.groupFrames;
        context.found = nullptr;
        for (std::size_t group = current; group < groups.size(); ++group) {
            for (const Block& block : groups[group].blocks) {
                const auto& action = block.condition(*this, context) ? block.thenAction : block.elseAction;
                if (action && action->call(*this, context) != ActionRet_t::GoOn)
                    return;
            }
        }
    }

    Context context;
    int editorAIID = -1;
    bool enabled = false;

private:
    struct Group {
        std::string name;
        std::vector<Block> blocks;
    };

    std::size_t findGroup(const std::string& name) const {
        return static_cast<std::size_t>(std::ranges::find(groups, name, &Group::name) - groups.begin());
    }

    std::vector<Group> groups;
    std::size_t current = 0;
};

} // namespace cc
