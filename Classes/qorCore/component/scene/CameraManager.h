#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "qorCore/component/scene/CameraShake.h"
#include "qorCore/component/scene/CameraZoom.h"
#include "tessel/scene/Node.h"

namespace cc {

/// The simpler camera: it moves and scales a plain node so that its focus lies in the middle of the design area.
/// It does so in every frame while it is active.
class CameraManager : public SingletonT<CameraManager> {
public:
    CameraManager();
    ~CameraManager() { inactive(); }

    /// The node that holds the scene.
    void init(tessel::Node* node) { world = node; }
    void active();
    void inactive();
    void update(float seconds);

    void setFocusPoint(tessel::Vec2 point);
    /// Looks a little below the object, and `lead` to its right.
    void setFocusObject(tessel::Node* object, float lead = 0);
    /// Makes the point the focus; `atOnce` goes there now, without waiting for the frame.
    void lookTo(tessel::Vec2 point, bool atOnce);
    /// On, the view stays inside the tile map; off, inside the design area.
    void setLimitByMap(bool on);
    /// The point of the scene that lies in the middle.
    tessel::Vec2 getCenter() const { return center; }
    /// This camera culls nothing, and so says of nothing that it is in view.
    bool isInCameraRect(const tessel::Rect&) const { return false; }

    float getCameraScale() const { return scale; }
    /// 0 is ignored.
    void setCameraScale(float value);
    void setCameraScaleTo(float target, int inFrames, int holdFrames, int outFrames);
    void setCameraScaleTo(CameraZoom::State leg, int frames, float target) {
        zoom.startLeg(leg, scale, target, frames);
    }
    CameraShake& getShake() { return shake; }

private:
    void moveToFocus();

    tessel::Ref<tessel::Node> world;
    tessel::Ref<tessel::Node> focusObject;
    float focusLead = 0;
    tessel::Vec2 focusPoint;
    tessel::Vec2 center;
    tessel::Rect limit;
    float scale = 1;
    CameraZoom zoom;
    CameraShake shake;
};

} // namespace cc
