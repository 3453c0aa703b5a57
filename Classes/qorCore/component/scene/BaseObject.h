#pragma once

#include "qorCore/component/base/CreateT.h"
#include "tessel/scene/Node.h"

#include <cstdint>
#include <map>
#include <string>

namespace cc {

class AniPlayer;

/// The base of the objects that a scrolling game places in a scene file. A game derives one class for each AI id.
class BaseObject : public CreateT<BaseObject, tessel::Node> {
public:
    enum class Dir : std::uint8_t { Left = 0, Right = 1 };

    /// The base-info value that holds an object's class.
    static constexpr int CLASS_KEY = 1;

    /// What the scene file says about the object.
    struct Placement {
        int classID = 0;
        std::string className;
        int flags = 0;
        int action = 0;
        int hitPoints = 0;
        int maxHitPoints = 0;
        tessel::Vec2 scenePosition{0, 0};
        tessel::Vec2 startPosition{0, 0};
        tessel::Rect rect; ///< Measured from the position.
        int parameter = 0;
        int dataType = 0;
    };

    BaseObject();
    ~BaseObject() override;

    /// Reads the placement from the scene that is held. False for a negative id: an object made at run time.
    bool initWithActorID(int id);
    int getActorID() const { return actorID; }
    /// Negative for the object that the scene file placed.
    int getCopyNumber() const { return copyNumber; }
    void setCopyNumber(int number) { copyNumber = number; }
    Placement& getPlacement() { return placement; }
    /// Grows by the placed position with each `initWithActorID`.
    const tessel::Vec2& getOffset() const { return offset; }

    /// Becomes the child that shows the object.
    void setAniPlayer(AniPlayer* value);
    /// The animation is drawn facing right.
    void setObjectDir(Dir value);
    Dir getObjectDir() const { return direction; }
    bool isDead() const { return dead; }
    /// 0 for a property that was never set.
    float getObjectProperty(int key) const;

    virtual int GetObjectType() const { return 0; }
    virtual void initAfterCreate() {}
    virtual tessel::Vec2 getObjectScreenPosition() const;
    /// The point that a camera looks at.
    virtual tessel::Vec2 getObjectCameraPosition() const { return getPosition(); }
    virtual void setObjectProperty(int key, float value) { properties[key] = value; }
    /// Adds to a property that was set before.
    virtual void changeObjectProperty(int key, float delta);

    /// What every kind of object must say: what it does when it wakes, in each frame, and when it falls asleep.
    virtual void onActivate() = 0;
    virtual void doLogic() = 0;
    virtual void onDeactivate() = 0;

    virtual void refreshAI(int /*aiID*/) {}
    virtual void initAI() {}
    virtual void doAILogic() {}
    virtual void doScriptLogic() {}
    virtual bool isKeyFrameDataNeedToDeal() const { return false; }
    virtual void doKeyFrameLogicWithOutCheckSamePlaneTo(BaseObject*) {}
    virtual void doKeyFrameLogicWithOnlyCheckSamePlaneTo(BaseObject*) {}
    virtual bool doKeyFrameLogicTo(BaseObject*) { return false; }
    virtual bool doDodgeBackTo(BaseObject*) { return false; }
    virtual bool checkSamePlane(BaseObject*) const { return false; }
    virtual std::string getObjectTypeString() const { return "baseObject"; }
    /// A dead object is hidden.
    virtual void setDead(bool value);
    virtual tessel::Node* getSmallMapIcon() const { return smallMapIcon; }

protected:
    tessel::Ref<tessel::Node> smallMapIcon;

private:
    int actorID = -1;
    int copyNumber = -1;
    Placement placement;
    tessel::Vec2 offset{0, 0};
    Dir direction = Dir::Right;
    bool dead = false;
    std::map<int, float> properties;
    tessel::Ref<AniPlayer> player;
};

} // namespace cc
