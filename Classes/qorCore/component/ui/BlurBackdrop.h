#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/ui/UIBase.h"
#include "tessel/scene/RenderTexture.h"

namespace cc {

/// A blurred picture of the scene, behind the pop-ups. The picture leaves out the layer that holds the backdrop.
class BlurBackdrop : public CreateSimpleT<BlurBackdrop, UIBase> {
public:
    /// Takes a new picture and fades in.
    void appear();
    void disappear();

private:
    void takePicture();
    void blurPicture();

    tessel::Ref<tessel::RenderTexture> picture;
};

} // namespace cc
