/*
 * Loads the editor's AI file: two tables of condition and action types, then behaviours made of
 * states, which are made of blocks. A record stores no values itself, only keys into three pools,
 * in the order of its type's elements. The tables must be read before the behaviours, because they
 * alone tell how many bytes a record takes.
 */
#include "qorCore/component/ai/AIDataManager.h"

#include "qorCore/component/editorData/InputStream.h"

namespace cc {
namespace {

template <class Type>
void readTypeTable(InputStream& stream, std::map<int, Type>& types) {
    for (int left = stream.ReadCount(); left > 0; --left) {
        Type type;
        type.id = stream.ReadJInt16();
        type.elements = stream.ReadList([](InputStream& in) { return AIElementType{in.ReadJInt16()}; });
        // A repeated id replaces the earlier type.
        types[type.id] = type;
    }
}

// `type_identity_t` lets the pool alone decide `Value`, so a braced pair or a 16-bit number
// converts to the pool's type.
template <class Value>
void addValue(std::vector<Value>& pool, std::type_identity_t<Value> value, AIBase& record) {
    // The key is the size before the value is added: the first value gets 0, the third gets 2.
    record.keys.push_back(static_cast<int>(pool.size()));
    pool.push_back(std::move(value));
}

} // namespace

void AIDataManager::initWithFile(const std::string& path) {
    data = {};
    InputStream stream(path);
    readTypeTable(stream, data.condTypes);
    readTypeTable(stream, data.actionTypes);
    data.aiTypes = stream.ReadList([this](InputStream& in) {
        return AIType{in.ReadStringUTF8(), in.ReadList([&](InputStream&) { return readState(in); })};
    });
    // A damaged file leaves everything empty, including the type tables.
    if (!stream.checkIntact()) {
        data = {};
    }
}

AIState AIDataManager::readState(InputStream& stream) {
    return {stream.ReadStringUTF8(), stream.ReadList([this](InputStream& in) { return readBlock(in); })};
}

AICondActionBlock AIDataManager::readBlock(InputStream& stream) {
    const auto readCondition = [this](InputStream& in) {
        AICond condition;
        condition.link = in.ReadInt8();
        condition.typeID = in.ReadJInt16();
        // An id missing from the table gets an empty type, so the condition reads no values and
        // `key` answers -1 for it.
        readValues(in, condition, data.condTypes[condition.typeID]);
        return condition;
    };
    const auto readAction = [this](InputStream& in) {
        AIAction action;
        action.typeID = in.ReadJInt16();
        readValues(in, action, data.actionTypes[action.typeID]);
        return action;
    };
    // All three counts precede the lists, so they are read before any record.
    const int conditionCount = stream.ReadJInt16();
    const int thenCount = stream.ReadJInt16();
    const int elseCount = stream.ReadJInt16();
    return {stream.ReadList(conditionCount, readCondition), stream.ReadList(thenCount, readAction),
            stream.ReadList(elseCount, readAction)};
}

void AIDataManager::readValues(InputStream& stream, AIBase& record, const AIBaseType& type) {
    for (AIElementType kind : type.elements) {
        initCondActionData(stream, record, kind);
    }
}

// Both integer widths end up in one pool, and pairs share the list pool as lists of two.
void AIDataManager::initCondActionData(InputStream& stream, AIBase& record, AIElementType kind) {
    switch (kind) {
    case AIElementType::Int: return addValue(data.integers, stream.ReadJInt32(), record);
    case AIElementType::Short:
    case AIElementType::SecondShort: return addValue(data.integers, stream.ReadJInt16(), record);
    case AIElementType::Text:
    case AIElementType::SecondText: return addValue(data.texts, stream.ReadStringUTF8(), record);
    case AIElementType::IntPair: return addValue(data.intLists, {stream.ReadJInt32(), stream.ReadJInt32()}, record);
    case AIElementType::IntList:
        // The list's own length comes first, as a 32-bit number.
        return addValue(data.intLists, stream.ReadList(stream.ReadJInt32(), &InputStream::ReadJInt32), record);
    }
}

} // namespace cc
