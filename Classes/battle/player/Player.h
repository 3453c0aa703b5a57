#pragma once

#include "battle/bullets/BulletEmitterGroup.h"
#include "battle/player/PowerGrade.h"
#include "battle/player/WingmanFormation.h"
#include "qorCore/component/base/SelfWatcher.h"

#include <bitset>
#include <functional>
#include <string>

namespace tessel {
class ProgressTimer;
class Sprite;
} // namespace tessel

namespace cc {
class AniPlayer;
class Spine;
} // namespace cc

namespace qor {

/// The player's plane: an emitter group whose guns are chosen by plane and fire level, dragged by a finger, with up
/// to two wingmen. Every hit that gets past its shields costs a life. As a showcase in the menus it only shows its
/// body.
class Player : public BulletEmitterGroup {
public:
    /// The top fire level, which lasts only a few seconds.
    static constexpr int SUPER_LEVEL = 9;
    /// Seconds of a prop shield.
    static constexpr int SHIELD_TIME = 7;

    enum PauseReason { PAUSE_SCRIPT = 0, PAUSE_LEVEL_OVER = 1, PAUSE_RESTORE = 2 };
    enum ImmunityReason { IMMUNE_ENTRY = 1, IMMUNE_SPRINT = 2, IMMUNE_HIT = 3, IMMUNE_RECOVERY = 4 };
    enum PickUp { PICK_FIRE = 1, PICK_SUPER = 2, PICK_PLANE = 3, PICK_PVP_ATTACK = 12 };

    static Player* create(int planeId, bool showcase, int fireLevel, bool withParticles);
    ~Player() override;

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

    int getPlaneId() const { return planeId; }
    int getFireLevel() const { return fireLevel; }
    bool isSuperForm() const { return superForm; }
    bool isSprinting() const { return sprinting; }
    bool isShielded() const;
    bool isImmune() const { return immunities.any(); }
    PowerGrade getPowerGrade() const { return grade; }

    // Guns and the super form
    /// The flag is one that every caller passes as false; the change is the same either way.
    void setFireLevel(int planeId, int fireLevel, bool);
    void initAttack();
    static int getMainModelId(int planeId, int fireLevel);
    static PowerGrade curLevelPowerAndTotalPowerCom();
    int getActionId() const;
    int getSpineActionId() const;
    void beginTransform();
    void setRemainTime(float seconds, bool run);
    void onRemainTimeEnded();
    void transformFromSuperMan();
    void onActionOverCallback();
    void onSpineActionOverCallback();
    void resetTransform();
    void removeTransformBG();

    using BulletEmitterGroup::pause;
    using BulletEmitterGroup::resume;
    void pause(int reason);
    void resume(int reason);
    void pauseAllBulletEmitter() override;
    void resumeAllBulletEmitter() override;

    // Steering and wingmen
    void onMouseDragBegin() {}
    void onMouseDraged(const tessel::Vec2& delta);
    void onMouseDragEnded();
    using BulletEmitterGroup::setPosition;
    void setPosition(const tessel::Vec2& position) override;
    /// Makes everything that follows the plane's position take it again.
    void nudge(float up);
    void activeLWingmanEmitter(int id);
    void activeRWingmanEmitter(int id);
    void startFollow(float seconds);
    static int getWingmanModeId(int id);

    // Shields, props and pick-ups
    void showAccShieldEffect();
    void hideAccShieldEffect();
    void setShiledRemainTime();
    void showHardessShieldEffect();
    void hideHardessShieldEffect();
    void setHardessShiledRemainTime();
    void useBomb();
    void useSuperPower();
    void designerSprit(int frames);
    void useSprit();
    void stopSprit();
    void nextWava();
    static void useSpritCallBack(float seconds);
    void pickBuff(int type, int value, int param);
    void pickJewel(int kind);
    void showMaxPowerSpine();
    /// The plane wears no marks of its pick-ups, and drops nothing.
    void initBuffNodes() {}
    void doDropLogic() {}
    void pauseEnemy();
    void resumeEnemy();

    // Damage
    bool attackBy(Attacker* attacker, const b2PolygonShape& shape, const b2Transform& transform, bool bomb) override;
    bool canBeAttackBy() override { return !notAttackable; }
    bool hasDie() override { return dead; }
    bool onEmitterDie(BulletEmitter* emitter) override;
    void onEmitterHurtBy(BulletEmitter* emitter, int hp, int maxHp) override;
    void beginImmunity(int reason);
    void immunityEnded(int reason);
    bool isDodgeAtk() const;
    void showDodgeEffect();
    void openGodLike();
    void OnGodLikeCloseCallBack();
    void OnImmunityHurtCallBack();

    // Death, return and the end of the level
    void onPlayerDie();
    void showNewExplodeEffect();
    void showNewRestoreEffect();
    void showNewOpEffect(int kind);
    void onOpEffectReady();
    void showEdEffect();
    static void onEdEffectReady();

private:
    /// A bubble around the plane, with a bar that shows the time it has left.
    struct Shield {
        bool up = false;
        tessel::Node* bar = nullptr;
        tessel::ProgressTimer* timer = nullptr;
    };

    Player(int planeId, bool showcase, int fireLevel, bool withParticles);

    void equipForBattle(int level);
    /// The highest fire level short of the super form.
    int fireCap() const;
    void swapGuns(int oldPlane, int level);
    /// The actions of a plane's body. Banking adds to the level flight of either form.
    enum BodyAction { LEVEL = 0, BANK_LEFT = 1, BANK_RIGHT = 2, ENTER_SUPER = 3, SUPER = 4, LEAVE_SUPER = 7 };
    /// Under the plane: its wingmen and the glow of the super form.
    static constexpr int Z_BEHIND = -100;

    cc::AniPlayer* body() const;
    int bodyAction() const;
    static void playAction(cc::AniPlayer* animation, int action, bool once);
    void adoptHull();
    void addTransformBG();
    void fadeOutTransformBG();

    /// The wingmen of the slots that the player has opened.
    void addOpenWingmen();
    /// Lets the wingmen catch up at once.
    void regroupWingmen();
    void addWingman(size_t side, int id);

    void addShieldBubble(int tag);
    void startShieldBar(Shield& shield, int frames, bool freezes, std::function<void()> onEmpty);
    void dropShield(Shield& shield, int bubbleTag);
    void setTimedShieldRunning(bool running);
    void raiseFireLevel();
    void attackOpponent();
    void playCaption(cc::Spine*& caption, const std::string& skeleton, const std::string& skin);

    static tessel::ProgressTimer* createBarTimer(tessel::Sprite* sprite);
    static void shakeScreen(int length, int amplitude);
    void playParticles(const std::string& file);

    void dodge();
    void loseLife();
    void recover();
    static void onExplosionOver();

    int planeId;
    int fireLevel = 0;
    bool showcase;
    bool withParticles;
    PowerGrade grade = PowerGrade::None;
    int pendingBankAction = -1;

    WingmanFormation wingmen;

    bool superForm = false;
    int savedFireLevel = 0;
    bool transforming = false;
    bool formChangePending = false;
    tessel::Ref<cc::AniPlayer> transformBackground;
    tessel::ProgressTimer* superTimer = nullptr;

    std::bitset<3> pauses;
    std::bitset<5> immunities;
    bool notAttackable = false;
    bool dead = false;
    bool dodgeReady = true;
    int framesSinceDodge = 0;
    cc::Spine* dodgeCaption = nullptr;
    cc::Spine* fullPowerCaption = nullptr;

    Shield propShield;
    Shield timedShield;
    bool restoreShield = false;

    bool sprinting = false;
    int sprintWavesLeft = 6;
    int sprintFrameLimit = 0;
    /// -1 while no sprint is timed.
    int sprintFrames = -1;

    cc::SelfWatcher watcher;
};

} // namespace qor
