#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace cc {

/// The listeners of one event. They run by ascending priority and, within a priority, in the order they were added.
template <class R, class... Args>
class Delegate {
public:
    using Callback = std::function<R(Args...)>;

    /// The priority of every callback added from now on.
    void setPriority(int value) { priority = value; }

    /// An empty function is not added.
    Delegate& operator+=(Callback callback) {
        if (callback) {
            callbacks[priority].push_back(std::move(callback));
        }
        return *this;
    }

    /// A callback added meanwhile runs in this call only if its priority has not been reached yet.
    void operator()(Args... args) const {
        for (auto group = callbacks.begin(); group != callbacks.end();) {
            const auto [running, snapshot] = *group;
            for (const Callback& callback : snapshot) {
                callback(args...);
            }
            group = callbacks.upper_bound(running);
        }
    }

    bool empty() const { return callbacks.empty(); }
    void clear() { callbacks.clear(); }

private:
    int priority = 0;
    std::map<int, std::vector<Callback>> callbacks;
};

} // namespace cc
