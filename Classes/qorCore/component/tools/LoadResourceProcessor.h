#pragma once

#include <functional>

/// Preloads everything that `ResourceManager` lists, one resource in each frame, and reports how far it is.
class LoadResourceProcessor {
public:
    /// The work takes the callbacks with it, so the processor need not outlive this call.
    void start() const;

    /// After each resource, with the share that was loaded before it: 100 is never reported.
    std::function<void(float percent)> onProgress;
    std::function<void()> onCompleted;
};
