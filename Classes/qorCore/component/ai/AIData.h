#pragma once

#include <string>
#include <vector>

// The records of the AI data file.
namespace cc {

/// How one value of a condition or action is stored, and so which pool of `AIDataManager` holds it.
enum class AIElementType { Int = 0, Text = 1, Short = 2, SecondText = 3, SecondShort = 4, IntPair = 5, IntList = 6 };

/// A kind of condition or action: its id and the kinds of its values.
struct AIBaseType {
    int id = 0;
    std::vector<AIElementType> elements;
};
struct AICondType : AIBaseType {};
struct AIActionType : AIBaseType {};

/// One condition or action, with the pool key of each of its values.
struct AIBase {
    int typeID = 0;
    std::vector<int> keys;

    /// -1, which no pool has, when the record has no such value.
    int key(std::size_t element) const { return element < keys.size() ? keys[element] : -1; }
};

struct AICond : AIBase {
    int link = 0; ///< Joins the next condition: 0 with "and", anything else with "or".
};
struct AIAction : AIBase {};

struct AICondActionBlock {
    std::vector<AICond> conditions;
    std::vector<AIAction> thenActions;
    std::vector<AIAction> elseActions;
};

struct AIState {
    std::string name;
    std::vector<AICondActionBlock> blocks;
};

struct AIType {
    std::string name;
    std::vector<AIState> states;
};

} // namespace cc
