#pragma once

#include <map>
#include <memory>
#include <string>

namespace tessel {
class Node;
}

namespace cc {

/// What an AI machine's conditions and actions know. Frames count the machine's own steps.
class AIContext {
public:
    int totalFrames = 0;
    int groupFrames = 0;
    /// The node that the machine steers and belongs to; may be null.
    tessel::Node* owner = nullptr;
    /// For the blocks of one step to hand to each other.
    tessel::Node* found = nullptr;
    std::string previousGroupName;
};

/// A context that also keeps whole numbers by name, for as long as its machine lives.
class AINameContext : public AIContext {
public:
    struct NamedValue {
        int value = 0;
    };

    bool contains(const std::string& name) const { return values.contains(name); }
    /// Null when there is none.
    std::shared_ptr<NamedValue> get(const std::string& name) const {
        return contains(name) ? values.at(name) : nullptr;
    }
    void set(const std::string& name, std::shared_ptr<NamedValue> record) { values[name] = std::move(record); }
    /// The named number, which is first made with `initial` when it is missing.
    int& obtain(const std::string& name, int initial) {
        std::shared_ptr<NamedValue>& record = values[name];
        if (!record)
            record = std::make_shared<NamedValue>(NamedValue{initial});
        return record->value;
    }

private:
    std::map<std::string, std::shared_ptr<NamedValue>> values;
};

} // namespace cc
