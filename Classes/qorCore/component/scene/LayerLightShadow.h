#pragma once

#include "qorCore/component/base/CreateT.h"
#include "qorCore/component/scene/BaseObject.h"
#include "tessel/scene/RenderTexture.h"
#include "tessel/scene/Sprite.h"

#include <string>
#include <vector>

namespace cc {

/// Darkness over the screen, with flickering holes where lights are. The image gives a light its shape.
class LayerLightShadow : public CreateT<LayerLightShadow, tessel::Node> {
public:
    /// A flash at a point of the scene, which shrinks by `step` with each redrawing until it is gone.
    struct TempLight {
        tessel::Vec2 point{0, 0};
        float scale = 1;
        float step = 0;
    };

    LayerLightShadow(const tessel::Size& size, std::string lightImage);
    /// False when the image is missing or the size impossible.
    bool init() override;

    void addObjectLight(BaseObject* object) { objects.emplace_back(object); }
    void removeObjectLight(BaseObject* object) { std::erase(objects, object); }
    /// At a point of the screen.
    void addFixedLight(tessel::Vec2 point) { fixedLights.push_back(point); }
    void addTempLight(const TempLight& flash) { tempLights.push_back(flash); }
    std::size_t getTempLightCount() const { return tempLights.size(); }

private:
    void redraw();
    void shine(tessel::Vec2 point, tessel::Vec2 extent);

    std::string lightImage;
    tessel::Ref<tessel::RenderTexture> darkness;
    tessel::Ref<tessel::Sprite> light;
    std::vector<tessel::Ref<BaseObject>> objects;
    std::vector<tessel::Vec2> fixedLights;
    std::vector<TempLight> tempLights;
    int flickerSteps = 0;
    int flickerDirection = 1;
};

} // namespace cc
