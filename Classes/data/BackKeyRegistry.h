#pragma once

#include "qorCore/component/base/SelfWatcher.h"

#include <functional>
#include <memory>
#include <vector>

namespace cc {
class UIBase;
}

/// The forms that listen for the back key, and those that are on their way out and hold the key off meanwhile.
/// It owns no form, and forgets one that leaves the scene or is destroyed.
class BackKeyRegistry {
public:
    /// A form has one handler; a second replaces the first.
    void add(cc::UIBase* form, std::function<void()> handler);
    void remove(const cc::UIBase* form);
    /// Calls the handlers in the order of adding, except those that an earlier one removed.
    void callAll() const;

    void noteLeaving(cc::UIBase* form);
    /// Whether an out action still runs on a leaving form or on one of its elements.
    bool isAnyLeaving() const;

private:
    struct Entry {
        cc::UIBase* form;
        std::weak_ptr<const void> life;
        std::function<void()> handler;
        bool leaving = false;

        bool is(const cc::UIBase* other) const { return form == other && !life.expired(); }
    };

    Entry& entryOf(cc::UIBase* form);

    std::vector<Entry> entries;
    cc::SelfWatcher watcher;
};
