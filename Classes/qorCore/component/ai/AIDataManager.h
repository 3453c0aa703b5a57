#pragma once

#include "qorCore/component/ai/AIData.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/base/SingletonT.h"

#include <map>
#include <string>
#include <vector>

namespace cc {

class InputStream;

/// Holds the behaviours made in the editor, from which the battle builds its AI machines.
class AIDataManager : public SingletonT<AIDataManager> {
public:
    void initWithFile(const std::string& path);
    /// Reads one value into its pool and appends its key to the record. An unknown kind reads and appends nothing.
    void initCondActionData(InputStream& stream, AIBase& record, AIElementType kind);

    /// An editor AI id is a position in this list.
    const std::vector<AIType>& getAITypes() const { return data.aiTypes; }
    const std::map<int, AICondType>& getCondTypes() const { return data.condTypes; }
    const std::map<int, AIActionType>& getActionTypes() const { return data.actionTypes; }

    /// The three pools; 0 or empty for an unknown key. `getInt(condition.key(0))` is a condition's first value.
    int getInt(int key) const { return orEmpty(findAt(data.integers, key)); }
    const std::string& getText(int key) const { return orEmpty(findAt(data.texts, key)); }
    const std::vector<int>& getIntList(int key) const { return orEmpty(findAt(data.intLists, key)); }

private:
    struct Data {
        std::map<int, AICondType> condTypes;
        std::map<int, AIActionType> actionTypes;
        std::vector<AIType> aiTypes;
        std::vector<int> integers;
        std::vector<std::string> texts;
        std::vector<std::vector<int>> intLists;
    };

    AIState readState(InputStream& stream);
    AICondActionBlock readBlock(InputStream& stream);
    void readValues(InputStream& stream, AIBase& record, const AIBaseType& type);

    Data data;
};

} // namespace cc
