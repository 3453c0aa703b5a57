#pragma once

#include "qorCore/component/base/CreateT.h"
#include "qorCore/component/scene/BaseScene.h"

#include <optional>

namespace qor {

/// The boot: it loads the data pack and the save, one step a frame, and then hands over to the logo.
class PreloadScene : public cc::CreateT<PreloadScene, cc::BaseScene> {
public:
    bool init() override;
    void update(float dt) override;

    /// A layout file that cannot build one of the forms that the game puts up by itself, or a control of it without
    /// which the boot goes no further.
    struct UnusableLayout {
        const char* file;
        const char* form;
        /// Null when the whole form is lacking.
        const char* control = nullptr;
    };

    /// Reads the layout files as the boot does; none when both can build every such form. Touches nothing that the
    /// game uses.
    static std::optional<UnusableLayout> findUnusableLayout();

private:
    void handOver();

    /// The first frame, step 0, only shows the label.
    int step = 0;
};

} // namespace qor
