#pragma once

#include "battle/flow/PvpRace.h"
#include "battle/flow/ScenesM.h"
#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/base/SelfWatcher.h"
#include "tessel/scene/Node.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tessel {
class Action;
class ActionManager;
class DrawNode;
class EventListener;
class Touch;
} // namespace tessel

namespace cc {
class Spine;
} // namespace cc

namespace qor {

class Map;
class Player;
class Scene;

/// One running battle: the background, the scene of level objects, the hero, and every enemy, bullet and effect.
/// It starts and ends the level, keeps the HUD up to date, holds the PvP race and steers the hero by touch. The form
/// "battle_ui" must be up before it is made.
class GameLayer : public cc::CreateSimpleT<GameLayer, tessel::Node> {
public:
    static constexpr int Z_MAP = 0;
    static constexpr int Z_SCENE = 1;
    static constexpr int Z_ENEMY = 2;
    static constexpr int Z_HERO = 4;
    static constexpr int Z_PICK_UP = 5;
    static constexpr int Z_PARTICLES = 6;
    static constexpr int Z_SKELETONS = 9;
    static constexpr int Z_OVERLAY = 1000;
    static constexpr int Z_HURT_FLASH = 10000;

    /// A shock wave asked for by a dying boss.
    struct Ripple {
        tessel::Vec2 centre{};
        float strength = 0;
        int mode = 1;
        float damping = 0.08f;
        bool enabled = true;
        bool active = false;
    };

    /// Null outside a battle.
    static GameLayer* getCurrent();
    /// Null outside a battle, before the hero exists and after `destoryGame`.
    static Player* getCurrentHero();

    GameLayer();
    ~GameLayer() override;

    bool init() override;
    void update(float seconds) override;

    // The level
    void preloadSceneM();
    void gameBegin();
    void initMap();
    void initGlobelData();
    void initHero();
    void reviveHero(int planeId, int fireLevel);
    void replaceScene(int sceneId);
    void gameEnd(bool win);
    /// Stops the battle's loops before it is left; the nodes go with the layer.
    void destoryGame();
    /// The trial flight has no result screen: it goes straight back to the main menu.
    void leaveTrialFlight();

    Player* getHero() const;
    Scene* getLevelScene() const;
    Map* getMap() const { return map; }
    int getSceneId() const { return sceneModel.getId(); }
    int getLevelId() const { return levelId; }
    /// From `gameEnd(true)` on.
    bool isWon() const { return won; }

    // Touch
    void activeTouchEvent();
    void removeTouchEvent();
    bool onTouchBegan(const tessel::Touch& touch);
    void onTouchMoved(const tessel::Touch& touch);
    void onTouchEnded(const tessel::Touch& touch);

    // The scripted pause, which stops the engine's own scheduler
    void pauseAllActions();
    void resumeAllActions();
    void runActionWhenPaused(tessel::Action* action, tessel::Node* node);
    void addActionWhenPaused(tessel::Action* action, tessel::Node* node, bool paused);
    /// Null unless a scripted pause is on.
    tessel::ActionManager* getPauseActionManager() const;

    // The countdown after the pause form
    void onPausePopUpClose();
    void removePauseTime();

    // Effects
    void setMapSpeed(int hundredths);
    void setShakeScreen(int length, int amplitude);
    void setHurtScreen();
    void addParticleEffect(int heroParticleIndex, const tessel::Vec2& point);
    void addParticleEffect(const std::string& name, const tessel::Vec2& point);
    /// Plays once and removes itself. Null when the skeleton is missing.
    cc::Spine* addSpineEffect(const std::string& file, const std::string& animation);
    /// The same, in the middle of the window.
    void addCentredSpineEffect(const std::string& file, const std::string& animation);
    void addExtParticleEffect(const std::string& name, const tessel::Vec2& point);
    /// A gun without a group. A negative id is that emitter, turned by the base angle.
    void addEmitterEffect(int emitterId, const tessel::Vec2& point, bool playerSide, int z, int baseAngle, int objectId,
                          int attack, float scale);
    /// The parent of the bullets at one depth and blend mode, whatever their image.
    tessel::Node* getBulletBatchNode(const std::string& name, int z, bool additive);
    tessel::DrawNode* getDebugDrawNode();
    void wave(const tessel::Vec2& centre, float strength, int mode, float damping);
    const Ripple& getRipple() const { return ripple; }

    // The HUD
    void initUI();
    void initUIinfo();
    void useProp();
    void showFireLimit(int level, int limit);
    void setEndlessLife(int lives);
    static void showEndlessLifeRemian();

    // The PvP race: the layer's own operations that others call, handed on to the race it owns, which has the rest
    const PvpRace& getRace() const { return race; }
    void showJewelScore(int kind) { race.showJewelScore(kind); }
    void refreshTime(float seconds) { race.refreshTime(seconds); }
    void inAction() { race.inAction(); }

private:
    void startLevel();
    void countUsedProps();
    void startMode();
    void placeHero(int plane, int fireLevel, float y);
    void offerRevive();
    /// The battle stands still while the player decides how a lost plane's run ends, and goes on once revived.
    void holdForOffer();
    void releaseOffer();
    void clearScreenOnRequest();
    /// The props chosen for this battle and never used are gone with it, once.
    void dropUnusedProps();
    Player* livingHero() const;
    /// Claimed by this layer as it went down.
    bool isOwnTouch(const tessel::Touch& touch) const;
    void forgetTouch(const tessel::Touch& touch);
    int startFireLevel() const;

    void initFirePips();
    void initWaveCounter();
    int currentFireLimit() const;
    void showFireLevel(int level, int limit);
    void fadePropButtons();

    ScenesM sceneModel;
    Map* map = nullptr;
    tessel::Ref<Scene> scene;
    tessel::Ref<Player> hero;
    int endlessLives = 2;
    int planeId = 0;
    int levelId = -1;
    bool startFireBonus = false;
    bool won = false;
    bool heldForOffer = false;
    bool propsDropped = false;
    std::map<std::pair<int, bool>, tessel::Node*> bulletParents;
    std::vector<tessel::Scheduler::Target> pausedTargets;
    tessel::Ref<tessel::ActionManager> pauseActionManager;
    Ripple ripple;
    tessel::Ref<tessel::Node> countdown;
    tessel::DrawNode* debugDrawNode = nullptr;
    tessel::Ref<tessel::EventListener> touchListener;
    tessel::Ref<tessel::EventListener> earlierTouchListener;
    std::vector<tessel::Ref<tessel::Touch>> ownTouches;
    tessel::Node* hurtFlash = nullptr;

    /// One for each prop button, in world space.
    struct PropArea {
        tessel::Rect rect;
        std::vector<tessel::Ref<tessel::Node>> ownPieces;
        std::vector<tessel::Ref<tessel::Node>> neighbourPieces;
    };
    std::array<PropArea, 3> propAreas;

    PvpRace race{*this};

    cc::SelfWatcher watcher;
};

} // namespace qor
