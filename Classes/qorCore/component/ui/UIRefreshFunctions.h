#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cc {

class UIBase;

/// How forms learn that something they show has changed, without knowing each other: code fires a name, and every
/// element that registered a function under it redraws. Functions run in the order of their registration, and leave
/// with their owner when it leaves the scene or dies.
///
/// A deferred call runs on the next frame. Requests for the same name are merged until that run has ended.
class UIRefreshFunctions {
public:
    using RefreshFunction = std::function<void()>;

    /// Replaces the owner's earlier unnamed function.
    void registerUIRefreshFunction(UIBase* owner, RefreshFunction function);
    /// Ignored when the owner already has a function under that name.
    void registerUIRefreshFunctionWithName(const std::string& name, UIBase* owner, RefreshFunction function);

    void callUIRefreshFunctions(bool deferred = true);
    void callUIRefreshFunctionsWithName(const std::string& name, bool deferred = true);

    void removeUIRefreshFunction(UIBase* owner);
    void removeUIRefreshByNameFunction(UIBase* owner);
    void removeUIRefreshByNameFunction(const std::string& name);

    void registerSpecialUIRefreshFunction(const std::string& form, const std::string& element,
                                          RefreshFunction function);
    void registerSpecialUIRefreshFunction(UIBase* owner, RefreshFunction function);
    void callSpecialUIRefreshFunctions(const std::string& form, const std::string& element);
    void removeSpecialUIRefreshFunction(const std::string& form, const std::string& element);
    void removeAllSpecialUIRefreshFunction();

protected:
    void removeAllUnnamedUIRefreshFunctions();

private:
    struct Registration {
        UIBase* owner = nullptr;
        RefreshFunction function;
    };
    using Registry = std::vector<std::shared_ptr<Registration>>;

    static Registration* find(const Registry& registry, const UIBase* owner);
    static std::shared_ptr<Registration> take(Registry& registry, const UIBase* owner);
    static void fire(const Registry& registry);

    Registry unnamed;
    std::map<std::string, Registry> named;
    std::map<std::pair<std::string, std::string>, RefreshFunction> special;
    bool unnamedCallPending = false;
    std::set<std::string> pendingNames;
};

} // namespace cc
