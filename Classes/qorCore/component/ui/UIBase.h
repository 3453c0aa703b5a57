#pragma once

#include "qorCore/component/base/CreateT.h"
#include "qorCore/component/base/Delegate.h"
#include "qorCore/component/base/SelfWatcher.h"
#include "qorCore/component/ui/UILayoutData.h"
#include "tessel/base/Ref.h"
#include "tessel/scene/Node.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace tessel {
class FiniteTimeAction;
class IntervalAction;
class ProgramState;
class TouchListener;
} // namespace tessel

namespace cc {

class UIControlFields;

/// The base of every control, form and container that the UI manager builds. It knows its names and its block in the
/// layout, keeps its child elements beside the engine's node children, plays the editor's enter and out actions, and
/// stores the touch callbacks that the touch-aware controls fire.
class UIBase : public CreateT<UIBase, tessel::Node> {
public:
    /// Where the node's origin lies on its content.
    enum class UIAnchorType {
        Centre = 0,
        TopLeft = 1,
        BottomLeft = 2,
        TopRight = 3,
        BottomRight = 4,
        Top = 5,
        Bottom = 6,
        Left = 7,
        Right = 8,
    };

    /// The numbers 0 to 29 of `tessel::Easing`; any other number means no easing.
    enum class UIEaseType : int {};

    using TouchCallback = std::function<void(UIBase*)>;
    /// Takes the built editor action (null when the element has none) and gives the action to run.
    using ActionWrapper = std::function<tessel::FiniteTimeAction*(tessel::FiniteTimeAction*)>;

    static constexpr int ENTER_ACTION_TAG = 100;
    static constexpr int OUT_ACTION_TAG = 101;
    static constexpr int NO_ACTION = -1;

    UIBase();
    ~UIBase() override;

    // Names and look-up.

    void setUIElementName(const std::string& form, const std::string& element);
    const std::string& getFormName() const { return formName; }
    /// Empty for a form object.
    const std::string& getElementName() const { return elementName; }
    /// True for a form object and for the container around it.
    bool isForm() const { return elementName.empty() || elementName == formName; }

    /// Whether a name that the layout lacks is a fault, noted as missing like a file that is not there, or a control
    /// that the code asks for on purpose in layouts that may leave it out.
    enum class Need { Required, Optional };

    /// This element or the descendant of that editor name; null when there is none or it is no T. T is a pointer type.
    template <class T = UIBase*>
    T getChildByName(const std::string& name, Need need = Need::Required) {
        return getChildByName<T>(formName, name, need);
    }
    template <class T = UIBase*>
    T getChildByName(const std::string& form, const std::string& name, Need need = Need::Required) {
        static_assert(std::is_pointer_v<T>);
        return dynamic_cast<T>(findChildByName(form, name, need));
    }
    template <class T = UIBase*>
    T getOptionalChildByName(const std::string& name) {
        return getChildByName<T>(formName, name, Need::Optional);
    }
    UIBase* findChildByName(const std::string& form, const std::string& name, Need need = Need::Required);
    UIBase* findChildByIndex(int form, int block);

    // Child elements. An element leaves its list when it leaves its parent node or dies.

    /// Adds a child whose position is still in screen coordinates. Ignores null, and a child that has a parent.
    virtual void addElement(UIBase* child);
    /// For a descendant that the caller has added as a node itself.
    void addToChildrenList(UIBase* child);
    const std::vector<UIBase*>& getChildElements() const { return childElements; }
    /// Null when the parent node is no element.
    UIBase* getParentElement() const;
    void removeFromParentAndCleanup(bool withCleanup) override;
    void removeChild(tessel::Node* child, bool withCleanup = true) override;
    void removeAllChildrenWithCleanup(bool withCleanup) override;

    using tessel::Node::addChild;
    /// With `fitToSelf` the node is first scaled to this element's content size.
    void addChild(tessel::Node* node, int zOrder, std::same_as<bool> auto fitToSelf) {
        if (fitToSelf) {
            scaleToFit(node);
        }
        addChild(node, zOrder);
    }

    // Layout.

    /// Runs `onFormReadyLogic()` on this element and everything under it.
    void onFormReady();
    virtual void onFormReadyLogic();
    /// The base aligns the element to the screen edges that its block names.
    virtual void onChildCreateComplete();
    /// Stretches across from a's left edge to b's right edge, or down from a's lower edge to b's upper edge.
    virtual void alignWith(bool vertical, UIBase* a, UIBase* b);
    virtual void setAnchorType(UIAnchorType type);
    UIAnchorType getAnchorType() const { return anchorType; }
    /// The origin's place on the content, as fractions of its size with y up. An unknown type is the centre.
    static tessel::Vec2 getAnchorFraction(UIAnchorType type);
    void setContentSize(const tessel::Size& size) override;

    /// In design units from the top-left corner, y down.
    const tessel::Rect& getLayoutRect() const { return layoutRect; }
    /// Where the element returns before its enter action.
    const tessel::Vec2& getLayoutPosition() const { return layoutPosition; }
    void setLayoutPosition(const tessel::Vec2& position) { layoutPosition = position; }
    /// Moves there and makes it the layout position.
    void placeAt(const tessel::Vec2& position);
    /// The sum of the positions up the chain of elements; scale and rotation play no part.
    tessel::Vec2 getWorldPosition() const;
    virtual bool isInScreen() const;

    // Enter and out actions.

    virtual void beforeRunEnterAction();
    virtual void runEnterActionBy(const ActionWrapper& wrapper);
    virtual void runEnterAction();
    virtual void runOutActionBy(const ActionWrapper& wrapper);
    virtual void runOutAction();
    bool isRunningEnterOrOutAction() const;
    /// No enter or out action is still to end, on this element or under it. One that repeats for ever does not count.
    bool isAtRest() const;
    static tessel::IntervalAction* createUIEaseAction(UIEaseType type, tessel::IntervalAction* action);

    // Touch.

    virtual void setTouchEnterCallback(TouchCallback callback);
    virtual void setTouchingCallback(TouchCallback callback);
    /// The click.
    virtual void setTouchEndCallback(TouchCallback callback);
    virtual void setTouchDoubleCallback(TouchCallback callback);
    virtual void setTouchCancelCallback(TouchCallback callback);
    virtual void setTouchAndHoldCallback(TouchCallback callback, float seconds);
    const TouchCallback& getTouchEndCallback() const { return touchEndCallback; }

    virtual void setSwallowTouches(bool swallow);
    virtual bool isSwallowTouches() const;
    /// Switches this one control's reaction to touches.
    virtual void setEnableUserTouch(bool enable);
    virtual bool getEnableUserTouch() const;
    /// Switched off, the element blocks the whole screen for its children and for everything drawn below it.
    virtual void setTouchEnable(bool enable);
    virtual bool isTouchEnable() const;
    void releaseTouchHideLayer();

    /// In node space.
    const tessel::Rect& getTouchRect() const { return touchRect; }
    /// The touch rectangle moved to where the node's origin is in the world; it is not scaled.
    tessel::Rect getTouchRectInWorldTransform() const;

    // Life.

    /// The shader state that effects change; null for a control without one.
    virtual tessel::ProgramState* getBaseGLProgramState() const;
    void onEnter() override;
    void onExit() override;
    /// Expires when the element is destroyed.
    std::weak_ptr<NullClass> getLifeToken() const { return selfWatcher.watch(); }
    /// `getWatcher().guard(work)` wraps a callback so that it does nothing once the element is gone.
    const SelfWatcher& getWatcher() const { return selfWatcher; }
    /// Runs the work on the next frame, unless the element is gone by then.
    void post(std::function<void()> work);

    Delegate<void, UIBase*> enterDelegate;
    Delegate<void, UIBase*> exitDelegate;
    /// Called when the action starts.
    Delegate<void, UIBase*> enterActionDelegate;
    /// Called when the action starts.
    Delegate<void, UIBase*> outActionDelegate;

protected:
    using FormDataType = UILayoutData::FormDataType;

    /// The touch modes of the boxes that catch touches without being buttons.
    enum class CatchMode { None = 0, Inside = 1, Anywhere = 2 };
    /// What a block asks for when its form is ready; each control has its own reading of the last two.
    enum class Placement { Keep = 0, Scale = 1, Stretch = 2, Cover = 3 };

    /// The construction that controls share: names, z-order, layout rectangle, position at its centre, content size.
    void initFromBlock(const std::string& form, const std::string& element);
    /// From the field `enterField` and the one after it.
    void readActionIds(const UIControlFields& fields, int enterField);
    /// Most controls begin with these three fields: the anchor type, the enter action and the out action.
    void readAnchorAndActionIds(const UIControlFields& fields);
    void hideIfBlockIsHidden();
    int getBlockValue(FormDataType type) const;
    Placement getPlacement() const { return static_cast<Placement>(getBlockValue(FormDataType::Placement)); }

    /// Equals in name order.
    std::vector<UIBase*> getChildElementsByZOrder() const;

    /// Stores the rectangle and moves to its centre, in the parent's space.
    void placeInRect(const tessel::Rect& rect);
    /// Takes the size of the layout rectangle and moves to its point that the anchor type names.
    void placeAtAnchor(UIAnchorType type);
    /// From the origin to the centre of the content.
    tessel::Vec2 getContentCenter() const { return touchRect.getCenter(); }
    /// The block's rectangle times the UI manager's scale factors, truncated.
    tessel::Rect getScaledBlockRect() const;
    /// The block's two scale percents times the same factors, truncated.
    tessel::Vec2 getScaledPercents() const;
    tessel::Vec2 getBlockPercents() const;
    /// For any placement but `Keep`, moves to that rectangle. True when the control took its size too.
    bool placeScaled();
    tessel::Vec2 toParentSpace(const tessel::Vec2& worldPoint) const;
    tessel::Vec2 getWorldOrigin() const;

    /// Makes the listener the control's own and registers it in drawing order.
    void listenForTouches(tessel::TouchListener* listener, bool swallow);
    /// Swallows touches while `isReady`. In mode `Anywhere` a release outside the control also runs the action.
    void catchTouches(CatchMode mode, int outsideActionId, std::function<bool()> isReady);
    bool isInAllowedTouchGroup() const;
    /// Shown, with user touch on, in a touch group that the UI manager allows.
    bool acceptsTouches() const;
    /// Inside the touch rectangle, and not in a part that a list around the control has clipped away.
    bool isHitBy(const tessel::Vec2& location) const;
    /// Whether a touch that ends here is a tap: inside the control, which has not scrolled away since the press.
    bool isTap(const tessel::Vec2& pressOrigin, const tessel::Vec2& location) const;
    /// Calls a copy, so the callback may replace itself.
    void fire(TouchCallback callback);
    /// Does nothing for a negative id or one that builds no action.
    void runEditorAction(int actionId);
    /// The same as one whole under the tag, which tells while it runs; a part of it that repeats for ever does not
    /// count.
    void runEditorAction(int actionId, int tag);

    tessel::Rect layoutRect;
    TouchCallback touchEnterCallback;
    TouchCallback touchingCallback;
    TouchCallback touchEndCallback;
    TouchCallback touchDoubleCallback;
    TouchCallback touchCancelCallback;
    TouchCallback touchAndHoldCallback;
    float holdTime = 0.5f;

private:
    void scaleToFit(tessel::Node* node) const;
    void leaveElementList();
    void removeRefreshFunctions();
    void startAction(int actionId, int tag, const ActionWrapper& wrapper);
    void forEachChildElement(void (UIBase::*operation)());
    tessel::Rect getAlignmentReference(const UIBase& parent) const;

    std::string formName;
    std::string elementName;
    int formIndex = -1;
    int blockIndex = -1;
    UIAnchorType anchorType = UIAnchorType::Centre;
    tessel::Rect touchRect;
    tessel::Vec2 layoutPosition{0, 0};
    int alignmentFlags = -1;
    int layoutZOrder = -1;
    int enterActionId = NO_ACTION;
    int outActionId = NO_ACTION;
    std::vector<UIBase*> childElements;
    /// The element whose list holds this one.
    UIBase* listOwner = nullptr;
    tessel::Ref<tessel::TouchListener> touchListener;
    tessel::Ref<tessel::Node> touchHideLayer;
    bool userTouchEnabled = true;
    int touchGroupMask;
    SelfWatcher selfWatcher;
};

} // namespace cc
