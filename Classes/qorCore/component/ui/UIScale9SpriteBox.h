#pragma once

#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UISourceControlData.h"
#include "tessel/widgets/NineSliceSprite.h"

namespace cc {

/// A nine-slice picture that fills its rectangle. It can dim the whole screen, catch touches and be dissolved.
class UIScale9SpriteBox : public CreateT<UIScale9SpriteBox, UIBase> {
public:
    UIScale9SpriteBox(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// Null when the picture is missing.
    tessel::NineSliceSprite* getSprite() const { return sprite; }
    tessel::ProgramState* getBaseGLProgramState() const override;
    void onFormReadyLogic() override;

private:
    void addDimmer(const tessel::Color4B& color);
    void addSprite(const UIControlFields& fields);
    void prepareDissolve();

    tessel::Ref<tessel::NineSliceSprite> sprite;
};

} // namespace cc
