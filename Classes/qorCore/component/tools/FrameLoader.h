#pragma once

#include "tessel/base/Object.h"
#include "tessel/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

/// The kinds of resource. The other numbers from 0 to 10 are accepted and load nothing.
enum class kFrameLoaderType { Particle = 1, Music = 4, Sound = 5, Png = 7, Jpg = 8, Skeleton = 10 };

/// Loads a list of resources, one in each frame. From `load()` on it keeps itself alive until it has completed.
class FrameLoader : public tessel::Object {
public:
    struct Resource {
        std::string name;
        kFrameLoaderType kind;
    };

    void add(const std::string& name, kFrameLoaderType kind) { resources.push_back({name, kind}); }
    /// An empty list completes at once. Does nothing when already started.
    void load();
    void update(float seconds);

    int getResourceCount() const { return static_cast<int>(resources.size()); }
    /// During `onProgress`, the position of the resource that was just loaded.
    int getPosition() const { return position; }

    std::function<void()> onProgress;
    std::function<void()> onCompleted;

private:
    void syncLoad();
    void onLoaderCompleted();

    std::vector<Resource> resources;
    int position = 0;
    tessel::Ref<FrameLoader> whileLoading;
};
