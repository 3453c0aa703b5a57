/*
 * Keeps callbacks in three places: one unnamed list, one list under each name, and a map that
 * holds a single special function for a pair of form and element names. A call without deferral
 * runs the matching functions at once, while a deferred one queues that same run and marks it as
 * pending. Registrations sit behind shared pointers, so a run can work from weak copies while the
 * functions it calls register or remove others.
 */
#include "qorCore/component/ui/UIRefreshFunctions.h"

#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIBase.h"

#include <algorithm>

// A function may hold the last reference to an element, whose destructor comes back here. So a removed function is
// always moved out first, and dies only when the registries are whole again.

namespace cc {

void UIRefreshFunctions::registerUIRefreshFunction(UIBase* owner, RefreshFunction function) {
    // The swap leaves the owner's place in the order unchanged and puts the old function into the
    // parameter, which is destroyed only after the slot holds the new one.
    if (Registration* existing = find(unnamed, owner)) {
        std::swap(existing->function, function);
    } else {
        unnamed.push_back(std::make_shared<Registration>(Registration{owner, std::move(function)}));
    }
}

void UIRefreshFunctions::registerUIRefreshFunctionWithName(const std::string& name, UIBase* owner,
                                                           RefreshFunction function) {
    Registry& registry = named[name];
    if (!find(registry, owner)) {
        registry.push_back(std::make_shared<Registration>(Registration{owner, std::move(function)}));
    }
}

void UIRefreshFunctions::callUIRefreshFunctions(bool deferred) {
    if (!deferred) {
        fire(unnamed);
    } else if (!std::exchange(unnamedCallPending, true)) {
        Tools::pushFunctionToTesselThread([this] {
            fire(unnamed);
            unnamedCallPending = false;
        });
    }
}

void UIRefreshFunctions::callUIRefreshFunctionsWithName(const std::string& name, bool deferred) {
    if (!deferred) {
        // A lookup with `find` rather than `[]` keeps a call for an unknown name from creating an
        // empty list.
        if (const auto entry = named.find(name); entry != named.end()) {
            fire(entry->second);
        }
    } else if (pendingNames.insert(name).second) {
        Tools::pushFunctionToTesselThread([this, name] {
            callUIRefreshFunctionsWithName(name, false);
            pendingNames.erase(name);
        });
    }
}

void UIRefreshFunctions::removeUIRefreshFunction(UIBase* owner) {
    take(unnamed, owner);
}

void UIRefreshFunctions::removeUIRefreshByNameFunction(UIBase* owner) {
    // Collects the functions from all names, so that they die after the loop. A destructor that
    // came back here earlier could erase the map entry that the iterator stands on.
    Registry removed;
    for (auto entry = named.begin(); entry != named.end();) {
        if (auto registration = take(entry->second, owner)) {
            removed.push_back(std::move(registration));
        }
        entry = entry->second.empty() ? named.erase(entry) : std::next(entry);
    }
}

void UIRefreshFunctions::removeUIRefreshByNameFunction(const std::string& name) {
    // The extracted node is a temporary, destroyed only once it has left the map.
    named.extract(name);
}

void UIRefreshFunctions::removeAllUnnamedUIRefreshFunctions() {
    const Registry removed = std::exchange(unnamed, {});
}

void UIRefreshFunctions::registerSpecialUIRefreshFunction(const std::string& form, const std::string& element,
                                                          RefreshFunction function) {
    special[{form, element}] = std::move(function);
}

void UIRefreshFunctions::registerSpecialUIRefreshFunction(UIBase* owner, RefreshFunction function) {
    if (owner) {
        registerSpecialUIRefreshFunction(owner->getFormName(), owner->getElementName(), std::move(function));
    }
}

void UIRefreshFunctions::callSpecialUIRefreshFunctions(const std::string& form, const std::string& element) {
    if (const auto entry = special.find({form, element}); entry != special.end()) {
        callIfSet(entry->second);
    }
}

void UIRefreshFunctions::removeSpecialUIRefreshFunction(const std::string& form, const std::string& element) {
    special.erase({form, element});
}

void UIRefreshFunctions::removeAllSpecialUIRefreshFunction() {
    special.clear();
}

UIRefreshFunctions::Registration* UIRefreshFunctions::find(const Registry& registry, const UIBase* owner) {
    const auto entry = std::ranges::find(registry, owner, &Registration::owner);
    return entry == registry.end() ? nullptr : entry->get();
}

std::shared_ptr<UIRefreshFunctions::Registration> UIRefreshFunctions::take(Registry& registry, const UIBase* owner) {
    const auto entry = std::ranges::find(registry, owner, &Registration::owner);
    if (entry == registry.end()) {
        return nullptr;
    }
    // Moving the pointer out first means that `erase` destroys only an empty one; the function
    // lives on until the caller drops the result.
    auto registration = std::move(*entry);
    registry.erase(entry);
    return registration;
}

// `registry` is not read again once the copy is made, so a function may even erase the named list
// that is being fired. Functions added meanwhile wait for the next call.
void UIRefreshFunctions::fire(const Registry& registry) {
    // Weak, so that a registration removed by an earlier function of this round is skipped.
    const std::vector<std::weak_ptr<Registration>> round(registry.begin(), registry.end());
    for (const auto& entry : round) {
        // The locked pointer keeps a function alive while it runs, even if it removes its own
        // registration.
        if (const auto registration = entry.lock()) {
            callIfSet(registration->function);
        }
    }
}

} // namespace cc
