#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "tessel/widgets/LoadingBar.h"

#include <string>

namespace cc {

/// The bar of a `UIProgressBar`. It fills from any of its four edges, and its image is a file or a sprite frame.
class LoadingBarExtend : public CreateSimpleT<LoadingBarExtend, tessel::LoadingBar> {
public:
    LoadingBarExtend() = default;
    explicit LoadingBarExtend(const std::string& image, float percent = 0) {
        loadTexture(image);
        setPercent(percent);
    }
};

} // namespace cc
