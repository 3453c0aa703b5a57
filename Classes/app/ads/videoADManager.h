#pragma once

#include "data/GameTypes.h"
#include "qorCore/component/base/SingletonT.h"

#include <functional>
#include <string>

namespace cc {
class UIBase;
}

/// Completes a watched video by its kind, and keeps video buttons in step with the network.
class videoADManager : public cc::SingletonT<videoADManager> {
public:
    /// The second argument is 2 with a network and 1 without.
    using NetworkCallback = std::function<void(bool connected, int state)>;

    /// The name under which a form hears that a video of the kind was watched; empty for no kind.
    static std::string refreshNameOf(MovieType kind);

    /// Fires the kind's refresh name on the next frame.
    void getVideoTypeCallBack(MovieType kind);

    /// Reports at once and then every second, until `closeUpdate` or the end of the node.
    void networkConnectedTimer(const std::string& key, cc::UIBase* node, NetworkCallback callback);
    void closeUpdate(const std::string& key, cc::UIBase* node);
};
