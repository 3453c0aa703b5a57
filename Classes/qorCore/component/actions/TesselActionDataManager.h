#pragma once

#include "qorCore/component/actions/ActionData.h"
#include "qorCore/component/actions/GameActionID.h"
#include "qorCore/component/base/SingletonT.h"
#include "qorCore/component/editorData/CompareVec.h"
#include "qorCore/component/editorData/ValuePool.h"
#include "tessel/actions/Action.h"
#include "tessel/base/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cc {

class InputStream;

/// Holds the node animations composed in the editor, and turns one into an engine action on demand.
class TesselActionDataManager : public SingletonT<TesselActionDataManager> {
public:
    using Children = std::vector<tessel::FiniteTimeAction*>;
    using Builder = std::function<tessel::FiniteTimeAction*(const ActionData&, const Children&)>;
    /// Is also called with null, when the id has no action.
    using Wrap = std::function<tessel::FiniteTimeAction*(tessel::FiniteTimeAction*)>;

    void initWithFile(const std::string& path);
    void registActionCreaterFunc(int type, Builder builder) { builders[type] = std::move(builder); }

    /// The value pools; 0 or empty for an unknown index.
    int getIntDataByFindIndex(int index) const { return data.integers.get(index); }
    float getFloatDataByFindIndex(int index) const { return data.floats.get(index); }
    tessel::Vec2 getVec2DataByFindIndex(int index) const { return data.points.get(index); }
    tessel::Vec3 getVec3DataByFindIndex(int index) const { return data.triples.get(index); }
    const std::string& getStringDataByFindIndex(int index) const { return data.strings.get(index); }

    /// Null when the type has no builder or its builder gives null. Such a child is left out of its parent.
    tessel::FiniteTimeAction* createGameActionBy(const ActionData& action) const;
    /// The caller's own copy; null for an unknown id and for one without an action.
    tessel::FiniteTimeAction* getGameActionBy(int id);
    tessel::FiniteTimeAction* getGameActionBy(GameActionID id) { return getGameActionBy(id.getValue()); }

    /// False when there is no initial data. The offset is added to the node's position on every call.
    bool setInitDataTo(tessel::Node* node, int id) const;
    /// Applies the initial data and runs the action, with `tag` unless that is negative. An unknown id does nothing.
    void runActionByNode(tessel::Node* node, int id, int tag = -1) { runActionByNodeBy(node, id, nullptr, tag); }
    void runActionByNodeBy(tessel::Node* node, int id, const Wrap& wrap, int tag = -1);

private:
    struct Data {
        std::vector<SourceActionType> sourceTypes;
        std::vector<ControlActionData> controlActions;
        ValuePool<int> integers;
        ValuePool<std::string> strings;
        ValuePool<float> floats;
        ValuePool<tessel::Vec2, compareVec2> points;
        ValuePool<tessel::Vec3, compareVec3> triples;
        std::map<int, tessel::Ref<tessel::FiniteTimeAction>> prototypes;
    };

    ControlActionData readControlAction(InputStream& stream);
    /// `level` is 1 for the action at the top of a tree.
    ActionData readAction(InputStream& stream, int level);
    int readParameter(InputStream& stream, int kind);

    std::map<int, Builder> builders;
    Data data;
};

} // namespace cc
