#pragma once

#include <memory>
#include <utility>

namespace cc {

class NullClass {};

/// A life token, embedded as a member. Work that runs later uses it to tell that its owner is gone.
class SelfWatcher {
public:
    SelfWatcher() = default;
    SelfWatcher(const SelfWatcher&) = delete;
    SelfWatcher& operator=(const SelfWatcher&) = delete;

    /// Expires with the owner.
    std::weak_ptr<NullClass> watch() const { return token; }

    /// Wraps `work` so that it does nothing once the owner is gone: `post(watcher.guard([this] { ... }))`.
    template <class Work>
    auto guard(Work work) const {
        return [alive = watch(), work = std::move(work)](auto&&... args) mutable -> void {
            if (!alive.expired()) {
                work(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    std::shared_ptr<NullClass> token = std::make_shared<NullClass>();
};

} // namespace cc
