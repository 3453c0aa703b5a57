#pragma once

#include "tessel/base/Color.h"
#include "tessel/base/Geometry.h"
#include "tessel/base/Object.h"
#include "tessel/base/Ref.h"
#include "tessel/loop/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

class Action;
class ActionManager;
class Component;
class EventDispatcher;
class EventListener;
class ProgramState;
class Renderer;
class Scene;

/// An element of the scene tree: it has a place in its parent, keeps its children alive, and can run actions, an update
/// and timers, which wait while it is off stage. Angles are degrees, clockwise; y is up.
/// Of each family of setters one is virtual and the others call it. A class that overrides it says
/// `using Node::setPosition;` (or `addChild`) to keep the others in sight.
class Node : public Object {
public:
    static constexpr int INVALID_TAG = -1;
    static constexpr unsigned short DEFAULT_CAMERA_MASK = 1;

    static Node* create();
    Node();
    ~Node() override;
    /// For classes that are made in two steps. A node is complete without it, and it resets nothing.
    virtual bool init() { return true; }

    // Place and shape.

    virtual void setPosition(const Vec2& value);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position.y)); }
    void setPositionY(float y) { setPosition(Vec2(position.x, y)); }
    void setPositionZ(float z);
    void setPosition3D(const Vec3& value);
    const Vec2& getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    float getPositionZ() const { return positionZ; }
    Vec3 getPosition3D() const { return {position, positionZ}; }

    virtual void setScaleX(float value);
    virtual void setScaleY(float value);
    void setScaleZ(float value);
    /// All three axes.
    virtual void setScale(float value);
    void setScale(float x, float y);
    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    float getScaleZ() const { return scale.z; }

    virtual void setRotation(float degrees);
    float getRotation() const { return rotationSkew.x; }
    /// About the x, y and z axes; z is the plain rotation.
    void setRotation3D(const Vec3& degrees);
    Vec3 getRotation3D() const { return {tilt, rotationSkew.x}; }
    /// Turns only the node's upright axis, so 180 shows it upside down.
    void setRotationSkewX(float degrees);
    /// Turns only the node's level axis.
    void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return rotationSkew.x; }
    float getRotationSkewY() const { return rotationSkew.y; }

    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return skew.x; }
    float getSkewY() const { return skew.y; }

    /// The point of the content, as a fraction of its size, that lies at the position. (0, 0) for a plain node.
    virtual void setAnchorPoint(const Vec2& value);
    const Vec2& getAnchorPoint() const { return anchorPoint; }
    Vec2 getAnchorPointInPoints() const { return anchorPoint * contentSize.toVec2(); }
    /// The position is then that of the bottom left corner, while the node still turns and scales about its anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoresAnchor; }
    virtual void setContentSize(const Size& value);
    virtual const Size& getContentSize() const { return contentSize; }
    /// The content's bounds in the parent's space.
    virtual Rect getBoundingBox() const;

    /// Applied to the content before the node's own transform.
    void setAdditionalTransform(const Mat4& transform);
    const Mat4& getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& point) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    /// The same, with node points measured from the anchor.
    Vec2 convertToWorldSpaceAR(const Vec2& point) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;

    // Looks.

    virtual void setVisible(bool value) { visible = value; }
    bool isVisible() const { return visible; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;
    /// A node with its back hidden draws nothing, nor do its children, while a 3D turn shows its back to the camera:
    /// a card that spins shows only its face, never its mirror image. Off by default.
    void setBackHidden(bool hidden) { backHidden = hidden; }
    bool isBackHidden() const { return backHidden; }

    virtual void setColor(const Color3B& value);
    virtual const Color3B& getColor() const { return color; }
    virtual void setOpacity(std::uint8_t value);
    std::uint8_t getOpacity() const { return opacity; }
    /// The node's own value times the displayed one of its parent, when the parent cascades.
    const Color3B& getDisplayedColor() const { return displayedColor; }
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity; }
    /// Whether the children are tinted, or faded, with this node. Off by default.
    void setCascadeColorEnabled(bool enabled);
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadesColor; }
    bool isCascadeOpacityEnabled() const { return cascadesOpacity; }

    /// The shader that the node draws with; null, the default, is the standard one.
    virtual void setProgramState(ProgramState* state);
    ProgramState* getProgramState() const;

    /// The node is drawn by the cameras whose flag is among these bits.
    virtual void setCameraMask(unsigned short mask, bool applyToChildren = true);
    unsigned short getCameraMask() const { return cameraMask; }

    // The tree.

    void setTag(int value) { tag = value; }
    int getTag() const { return tag; }
    void setName(std::string value);
    const std::string& getName() const;
    /// Children are drawn by rising z-order, equals in order of adding; negative ones before their parent.
    void setLocalZOrder(int value);
    int getLocalZOrder() const { return zOrder; }

    /// Null, and a child that has a parent already, are refused with a log line.
    virtual void addChild(Node* child, int childZOrder, int childTag);
    void addChild(Node* child);
    void addChild(Node* child, int childZOrder);
    void addChild(Node* child, int childZOrder, const std::string& childName);
    /// With clean-up, the actions, updates and timers of the child and its descendants are dropped; without, they wait.
    /// A removed node lives at least to the end of the frame.
    virtual void removeChild(Node* child, bool withCleanup = true);
    void removeChildByTag(int childTag, bool withCleanup = true);
    void removeChildByName(std::string_view childName, bool withCleanup = true);
    virtual void removeAllChildrenWithCleanup(bool withCleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool withCleanup);

    Node* getParent() const { return parent; }
    /// The scene at the root of the tree, or null.
    Scene* getScene() const;
    /// In draw order as of the last visit, then those added since. Copy it to add or remove while walking it.
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return children.size() - gapCount; }
    /// The first direct child that matches, or null.
    Node* getChildByTag(int childTag) const;
    Node* getChildByName(std::string_view childName) const;
    /// Brings `getChildren` into draw order now.
    void sortAllChildren();
    /// Whether this node is drawn before, and so behind, another of the same tree.
    bool isDrawnBefore(const Node& other) const;

    /// False when the component has an owner, or this node has one of that name.
    bool addComponent(Component* component);
    Component* getComponent(std::string_view componentName) const;
    bool removeComponent(std::string_view componentName);

    // The stage. An override calls the base.

    bool isRunning() const { return running; }
    virtual void onEnter();
    virtual void onExit();
    /// Drops the actions, updates and timers of this node and its descendants.
    virtual void cleanup();

    /// Draws this node and its children when it is visible. Called once a frame (for each camera) on every child of a
    /// visible node, also when nothing is really drawn.
    virtual void visit(Renderer& renderer, const Mat4& parentTransform);
    /// Visits the node now, where it stands in the world: for drawing into a render texture.
    void visitNow();
    /// Draws the node's own content; `transform` leads from its space to the world.
    virtual void draw(Renderer& renderer, const Mat4& transform);

    // Time.

    /// The main ones by default, and not inherited. Changing one drops what the node had in the old one.
    void setScheduler(Scheduler* value);
    Scheduler* getScheduler() const { return scheduler; }
    void setActionManager(ActionManager* value);
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    /// Called every frame after `scheduleUpdate`.
    virtual void update(float dt);
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    /// Timers, one for each key: every frame, every `interval` seconds, by any timing, or once.
    void schedule(Scheduler::Callback callback, std::string_view key);
    void schedule(Scheduler::Callback callback, float interval, std::string_view key);
    void schedule(Scheduler::Callback callback, const Timing& timing, std::string_view key);
    void scheduleOnce(Scheduler::Callback callback, float delay, std::string_view key);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    /// The update and all timers.
    void unscheduleAllCallbacks();

    /// Gives the action back; null is ignored.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    /// The first with that tag.
    void stopActionByTag(int actionTag);
    void stopAllActionsByTag(int actionTag);
    void stopAllActions();
    Action* getActionByTag(int actionTag) const;
    std::size_t getNumberOfRunningActions() const;

    /// Pauses the actions, update, timers and listeners that this node has now; not later ones, nor its children's.
    virtual void pause();
    virtual void resume();

protected:
    /// The displayed colour or opacity has changed.
    virtual void updateColor() {}

    // The pieces of `visit`, for overrides that draw in another order.

    /// From this node's space to the world.
    Mat4 transformWithin(const Mat4& parentTransform) const { return parentTransform * getNodeToParentTransform(); }
    /// Children of negative z-order, this node, the other children; or with `selfLast`, this node after them all.
    void visitContent(Renderer& renderer, const Mat4& transform, bool selfLast = false);
    bool isSeenByVisitingCamera() const;
    /// Whether the plane of a node drawn with this transform has its back to the visiting camera's eye.
    static bool showsItsBack(const Mat4& transform);

private:
    friend class EventDispatcher;
    struct Extras;

    Extras& getExtras();
    std::vector<Ref<EventListener>>& getListeners();
    void setListenersPaused(bool paused);
    template <class T>
    void reshape(T& member, const T& value);
    void computeTransform() const;
    void placeTransform() const;
    void tellComponents(void (Component::*news)());
    void refreshDisplayedColor();
    void refreshChildColors();
    bool holds(const Node* child) const;
    void detachChild(Node& child, bool withCleanup);
    void closeGaps() const;
    void forEachChild(const std::function<void(Node&)>& call);

    /// Counts nodes made and added, to order equals.
    static inline std::uint64_t arrivals = 0;

    mutable Mat4 localTransform{1.0f};
    /// From the position to the node's origin. Kept, so that a mere move needs no trigonometry.
    mutable Vec3 originOffset{0, 0, 0};
    Vec2 position{0, 0};
    float positionZ = 0;
    Vec3 scale{1, 1, 1};
    Vec2 rotationSkew{0, 0};
    /// The rotation about the x and y axes.
    Vec2 tilt{0, 0};
    Vec2 skew{0, 0};
    Vec2 anchorPoint{0, 0};
    Size contentSize;

    Color3B color = Color3B::WHITE;
    Color3B displayedColor = Color3B::WHITE;
    std::uint8_t opacity = 255;
    std::uint8_t displayedOpacity = 255;
    unsigned short cameraMask = DEFAULT_CAMERA_MASK;
    mutable bool transformStale = false;
    bool ignoresAnchor = false;
    bool visible = true;
    bool backHidden = false;
    bool running = false;
    bool cascadesColor = false;
    bool cascadesOpacity = false;
    bool orderStale = false;

    Node* parent = nullptr;
    /// Each is retained. Removal leaves a null gap, closed when the list is next read, so that it costs the same among
    /// thousands of bullets as among a few.
    mutable std::vector<Node*> children;
    mutable std::uint32_t gapCount = 0;
    /// The next child of a visit under way.
    mutable std::uint32_t visitCursor = 0;
    std::uint32_t slotInParent = 0;
    int zOrder = 0;
    int tag = INVALID_TAG;
    std::uint64_t arrival = 0;

    Ref<Scheduler> scheduler;
    Ref<ActionManager> actionManager;
    /// What few nodes have.
    std::unique_ptr<Extras> extras;
};

} // namespace tessel
