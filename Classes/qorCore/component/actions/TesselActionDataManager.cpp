/*
 * Loads the editor's action file into trees whose nodes hold indices into shared value pools, and
 * builds engine actions from them on request. `readAction` and `createGameActionBy` both walk a
 * tree recursively, one to fill it and one to turn it into actions through the registered
 * builders. The first request for an id keeps the built action as a prototype, and callers receive
 * clones. Loading again drops trees, pools and prototypes together, so indices never outlive their
 * pools.
 */
#include "qorCore/component/actions/TesselActionDataManager.h"

#include "qorCore/component/editorData/EditorShapes.h"
#include "qorCore/component/editorData/InputStream.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/scene/Node.h"

namespace cc {
namespace {

// The numbers are those of the file. `Int` and `Short` differ in bytes read but share the integer
// pool, and both point kinds share another.
enum class ParameterKind { Int = 1, Short = 2, Hundredths = 3, Point = 4, PointInHundredths = 5, Triple = 6, Text = 7 };

/// A position without a kind takes no bytes, so the bytes left do not bound their count.
constexpr int MAX_PARAMETER_COUNT = 255;

SourceActionType readSourceType(InputStream& stream) {
    return {stream.ReadStringUTF8(), stream.ReadList([](InputStream& in) -> int { return in.ReadJInt16(); })};
}

float readWhole(InputStream& stream) {
    return static_cast<float>(stream.ReadJInt32());
}

} // namespace

void TesselActionDataManager::initWithFile(const std::string& path) {
    data = {};
    InputStream stream(path);
    // The types must come first: `readAction` needs their parameter kinds to know how many bytes
    // each value takes.
    data.sourceTypes = stream.ReadList(readSourceType);
    data.controlActions = stream.ReadList([this](InputStream& in) { return readControlAction(in); });
    data.integers.finishReading();
    data.strings.finishReading();
    data.floats.finishReading();
    data.points.finishReading();
    data.triples.finishReading();
    // A damaged file leaves no actions at all, not the part read so far.
    if (!stream.checkIntact()) {
        data = {};
    }
}

ControlActionData TesselActionDataManager::readControlAction(InputStream& stream) {
    ControlActionData control;
    control.hasInitialData = stream.ReadBool();
    if (control.hasInitialData) {
        // Values inside braces are evaluated from left to right, which keeps x before y. As plain
        // function arguments they could be read in any order.
        control.offset = {readWhole(stream), readWhole(stream)};
        control.scale = {readHundredths(stream), readHundredths(stream)};
        control.rotation = {stream.ReadJInt16(), stream.ReadJInt16(), stream.ReadJInt16()};
        control.color = Tools::getColor4BFromInt32(stream.ReadJUInt32());
    }
    // With any other number the action stays empty, with type -1, but keeps its place in the list,
    // so later ids do not shift.
    if (stream.ReadJInt16() == 1) {
        control.action = readAction(stream, 1);
        control.action.top = true;
    }
    return control;
}

ActionData TesselActionDataManager::readAction(InputStream& stream, int level) {
    ActionData action;
    action.sourceType = stream.ReadJInt16();
    // A negative type marks an empty node, and neither parameters nor children follow it in the
    // file.
    if (action.sourceType < 0 || !stream.checkDepth(level)) {
        return action;
    }
    const SourceActionType* type = findAt(data.sourceTypes, action.sourceType);
    if (!type) {
        // Without the type's kinds the length of what follows is unknown, so reading cannot go on.
        stream.fail();
        return action;
    }
    const int parameterCount = stream.ReadJInt16();
    if (parameterCount > MAX_PARAMETER_COUNT) {
        stream.fail();
    }
    // With two kinds and a count of 3, the third position gets kind -1, reads no bytes and stores
    // index 0.
    for (int position = 0; position < parameterCount && stream.isIntact(); ++position) {
        action.parameters.push_back(readParameter(stream, (*type)[position]));
    }
    action.children = stream.ReadList([&](InputStream& in) { return readAction(in, level + 1); });
    return action;
}

int TesselActionDataManager::readParameter(InputStream& stream, int kind) {
    switch (ParameterKind{kind}) {
    case ParameterKind::Int: return data.integers.add(stream.ReadJInt32());
    case ParameterKind::Short: return data.integers.add(stream.ReadJInt16());
    case ParameterKind::Hundredths: return data.floats.add(readHundredths(stream));
    case ParameterKind::Point: return data.points.add({readWhole(stream), readWhole(stream)});
    case ParameterKind::PointInHundredths: return data.points.add({readHundredths(stream), readHundredths(stream)});
    case ParameterKind::Triple: return data.triples.add({readWhole(stream), readWhole(stream), readWhole(stream)});
    case ParameterKind::Text: return data.strings.add(stream.ReadStringUTF8());
    }
    return 0;
}

tessel::FiniteTimeAction* TesselActionDataManager::createGameActionBy(const ActionData& action) const {
    Children children;
    for (const ActionData& child : action.children) {
        // Dropping null children can empty a list: a sequence whose children all fail gives null
        // itself and is dropped one level up.
        if (tessel::FiniteTimeAction* built = createGameActionBy(child)) {
            children.push_back(built);
        }
    }
    const Builder* builder = findIn(builders, action.sourceType);
    return builder && *builder ? (*builder)(action, children) : nullptr;
}

tessel::FiniteTimeAction* TesselActionDataManager::getGameActionBy(int id) {
    // Checked before the prototype lookup, which would add an entry for any id. A null result is
    // not remembered as built, so the next request tries again.
    if (!hasIndex(data.controlActions, id)) {
        return nullptr;
    }
    tessel::Ref<tessel::FiniteTimeAction>& prototype = data.prototypes[id];
    if (!prototype) {
        prototype = createGameActionBy(data.controlActions[id].action);
    }
    return prototype ? prototype->clone() : nullptr;
}

bool TesselActionDataManager::setInitDataTo(tessel::Node* node, int id) const {
    const ControlActionData* control = findAt(data.controlActions, id);
    if (!node || !control || !control->hasInitialData) {
        return false;
    }
    // Only the position builds on the old value. With an offset of (10, 0), a node at x = 100
    // stands at 110 after one call and at 120 after two, while its colour, opacity, scale and
    // rotation are the same after both.
    node->setPosition(node->getPosition() + control->offset);
    node->setColor({control->color.r, control->color.g, control->color.b});
    node->setOpacity(control->color.a);
    node->setScale(control->scale.x, control->scale.y);
    node->setRotation3D(control->rotation);
    return true;
}

void TesselActionDataManager::runActionByNodeBy(tessel::Node* node, int id, const Wrap& wrap, int tag) {
    if (!node || !hasIndex(data.controlActions, id)) {
        return;
    }
    // Comes before the action starts, so relative moves begin from the new state. It takes effect
    // even if no action results.
    setInitDataTo(node, id);
    tessel::FiniteTimeAction* action = wrap ? wrap(getGameActionBy(id)) : getGameActionBy(id);
    if (!action) {
        return;
    }
    // Set after wrapping, so the tag belongs to the action that the node really runs.
    if (tag >= 0) {
        action->setTag(tag);
    }
    node->runAction(action);
}

} // namespace cc
