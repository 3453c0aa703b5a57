#pragma once

#include "qorCore/component/base/SingletonT.h"

#include <functional>

namespace cc {

/// Knows how to build each of the 64 action types of the editor's catalogue.
class TesselActionCreater : public SingletonT<TesselActionCreater> {
public:
    /// Registers the builders with `TesselActionDataManager`.
    void init();

    /// What the editor's "custom" action calls, with the number that the designer gave it.
    void setCustomActionFunction(std::function<void(int)> function) { customAction = std::move(function); }
    void callCustomActionFunction(int number) const;

private:
    std::function<void(int)> customAction;
};

} // namespace cc
