/*
 * Keeps one entry per form with its back-key handler and a mark for leaving. Adding and marking
 * both go through entryOf, which finds or creates the entry, while a life token tells whether the
 * raw form pointer may still be used.
 */
#include "data/BackKeyRegistry.h"

#include "qorCore/component/ui/UIBase.h"

#include <algorithm>

namespace {

bool runsOutAction(cc::UIBase* element) {
    return element->getActionByTag(cc::UIBase::OUT_ACTION_TAG) ||
           std::ranges::any_of(element->getChildElements(), runsOutAction);
}

} // namespace

void BackKeyRegistry::add(cc::UIBase* form, std::function<void()> handler) {
    entryOf(form).handler = std::move(handler);
}

// Only the handler goes; the entry stays, so its leaving mark survives.
void BackKeyRegistry::remove(const cc::UIBase* form) {
    for (Entry& entry : entries) {
        if (entry.is(form)) {
            entry.handler = nullptr;
        }
    }
}

void BackKeyRegistry::callAll() const {
    // A handler may add or remove forms, which would invalidate iterators into the live vector, so
    // the loop walks a copy.
    for (const Entry& entry : std::vector(entries)) {
        const auto stillListens = [&entry](const Entry& now) { return now.is(entry.form) && now.handler; };
        if (entry.handler && !entry.life.expired() && std::ranges::any_of(entries, stillListens)) {
            entry.handler();
        }
    }
}

void BackKeyRegistry::noteLeaving(cc::UIBase* form) {
    entryOf(form).leaving = true;
}

bool BackKeyRegistry::isAnyLeaving() const {
    return std::ranges::any_of(entries, [](const Entry& entry) {
        return entry.leaving && !entry.life.expired() && runsOutAction(entry.form);
    });
}

BackKeyRegistry::Entry& BackKeyRegistry::entryOf(cc::UIBase* form) {
    // Expired entries go first, because a new form can get a dead one's address.
    std::erase_if(entries, [](const Entry& entry) { return entry.life.expired(); });
    if (const auto known = std::ranges::find(entries, form, &Entry::form); known != entries.end()) {
        return *known;
    }
    form->exitDelegate += watcher.guard(
        [this](cc::UIBase* gone) { std::erase_if(entries, [gone](const Entry& entry) { return entry.is(gone); }); });
    return entries.emplace_back(Entry{form, form->getLifeToken(), nullptr});
}
