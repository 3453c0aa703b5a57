#pragma once

#include "qorCore/component/base/CreateT.h"
#include "qorCore/component/scene/BaseScene.h"

namespace qor {

/// The boot: it loads the data pack and the save, one step a frame, and then hands over to the logo.
class PreloadScene : public cc::CreateT<PreloadScene, cc::BaseScene> {
public:
    bool init() override;
    void update(float dt) override;

    /// Reads the layout files as the boot does, and names the one that keeps the first form from showing; null when
    /// both can show it. Touches nothing that the game uses.
    static const char* findUnusableLayout();

private:
    void handOver();

    /// The first frame, step 0, only shows the label.
    int step = 0;
};

} // namespace qor
