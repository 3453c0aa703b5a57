#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "qorCore/component/scene/CameraShake.h"
#include "qorCore/component/scene/CameraZoom.h"
#include "tessel/scene/Camera.h"

#include <array>
#include <functional>

namespace cc {

/// Steers a perspective camera over a scrolling scene: it follows a target within limits, zooms and shakes.
/// Until `init` there is no camera: the scale is 1, the offset is 0 and nothing moves.
class GameCameraManager : public SingletonT<GameCameraManager> {
public:
    enum class FollowMode { None = 0, Object = 1, Point = 2 };
    enum class MoveMode { Stay = 0, Jump = 1, Ease = 2, Step = 3 };
    enum class LimitMode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
    enum class Side { Left = 0, Right = 1, Bottom = 2, Top = 3 };
    static constexpr float NO_LIMIT = -1;

    /// Adds a camera of that flag to the node.
    void init(tessel::Node* parent, unsigned short cameraFlag);
    /// Steers the scene's default camera.
    void init(tessel::Scene* scene);
    /// Forgets what it followed and the rectangle that it saw.
    void reset();
    /// The game calls this once a frame, after its objects have moved.
    void update();

    tessel::Camera* getCamera() const { return camera; }
    float getCameraScale() const;
    /// 0 is ignored.
    void setCameraScale(float scale);
    /// The corner of least x and y of what the camera sees.
    tessel::Vec2 getCameraOffset() const;
    float getCameraLeft() const { return getCameraOffset().x; }
    float getCameraTop() const { return getCameraOffset().y; }
    /// From that corner, the visible area at the present scale.
    tessel::Rect getViewRect() const;
    /// What the whole window shows of the scene; empty after `reset` until the camera moves or zooms.
    const tessel::Rect& getCameraSceneRect();
    /// Whether any of a node's content of that size lies in view.
    bool isInView(const tessel::Mat4& transform, const tessel::Size& size) const;

    void followObject(tessel::Node* object, tessel::Vec2 offset = {0, 0});
    void followPoint(tessel::Vec2 point, tessel::Vec2 offset = {0, 0});
    void stopFollowing() { followMode = FollowMode::None; }
    /// `Ease` covers one `easeDivisor`th of the way in a frame; `Step` covers `stepLength` on each axis.
    void setMoveMode(MoveMode mode, float easeDivisor = DEFAULT_PACE, float stepLength = DEFAULT_PACE);
    void setPositionChangeCallback(std::function<void()> callback) { onMoved = std::move(callback); }

    /// The view is kept inside all three kinds of limit. An empty scene rectangle is none.
    void setSceneRect(const tessel::Rect& rect) { sceneRect = rect; }
    void setCameraStaticLimit(Side side, float value);
    void setExtraLimit(const tessel::Rect& rect, LimitMode mode);

    void setCameraScaleTo(float scale, int inFrames, int holdFrames, int outFrames);
    /// One leg of a zoom: it stays zoomed in until a leg `Out`.
    void setCameraScaleTo(CameraZoom::State leg, int frames, float scale);
    /// The same, looking at the object until the zoom is over.
    void setCameraScaleLockTo(tessel::Node* object, CameraZoom::State leg, int frames, float scale);
    CameraShake& getShake() { return shake; }

private:
    static constexpr float DEFAULT_PACE = 10;

    tessel::Vec2 findTarget() const;
    tessel::Vec2 keepInLimits(tessel::Vec2 target) const;
    float approach(float from, float to) const;

    tessel::Ref<tessel::Camera> camera;
    FollowMode followMode = FollowMode::None;
    tessel::Ref<tessel::Node> focusObject;
    tessel::Ref<tessel::Node> lockedObject;
    tessel::Vec2 focusPoint{0, 0};
    tessel::Vec2 focusOffset{0, 0};
    tessel::Vec2 lastPosition{0, 0};
    tessel::Vec2 lastShake{0, 0};
    MoveMode moveMode = MoveMode::Stay;
    float divisor = DEFAULT_PACE;
    float step = DEFAULT_PACE;
    tessel::Rect sceneRect;
    std::array<float, 4> staticLimits{NO_LIMIT, NO_LIMIT, NO_LIMIT, NO_LIMIT};
    tessel::Rect extraLimit;
    LimitMode limitMode = LimitMode::None;
    tessel::Rect viewRect;
    bool viewRectStale = false;
    CameraZoom zoom;
    CameraShake shake;
    std::function<void()> onMoved;
};

} // namespace cc
