/*
 * Builds small battles for tests out of models that the test edits by hand. gun(), hull() and
 * group() append a model to a deque and return a reference, which later additions leave valid;
 * place() makes a live node from a model and adds it to the battle layer. The nodes are created
 * from pointers to the models, so the deques sit in a base class listed before Battle and are
 * destroyed after it. Shots appear only when frames run, which fire() does for one frame.
 */
#include "tests/battle/Arena.h"

#include "battle/bullets/BulletImageInfo.h"
#include "battle/collision/AttackManager.h"
#include "battle/collision/ShapeManager.h"
#include "battle/flow/Scene.h"
#include "battle/player/Player.h"
#include "qorCore/component/editorData/SceneDataManager.h"

namespace support {

using namespace qor;

namespace {

constexpr int SCENE_OF_WAVES = 1;

// Replaces whatever data folder the caller set; the other options reach Battle unchanged.
EngineOptions overFixturePack(EngineOptions options) {
    options.dataFolder = FRESHJET_FIXTURE_PACK_DIR;
    return options;
}

// An attacker that is nothing but a damage figure. Its shape and box functions leave their output
// arguments untouched, so it suits a direct attackBy() call and not a collision check.
struct Blow : Attacker {
    explicit Blow(int damage) : damage(damage) {}
    int getAttack() override { return damage; }
    void getShapeAndTrans(int, b2PolygonShape&, b2Transform&) override {}
    void getAABB(int, AABB&) override {}
    void onAttackedTarget(Attackable*, const tessel::Vec2&, const tessel::Vec2&) override {}

    int damage;
};

} // namespace

Arena::Arena(EngineOptions options) : Battle(overFixturePack(std::move(options))) {
    startEmpty();
    layer().getLevelScene()->stopSpeed();
    hero().pause(Player::PAUSE_SCRIPT);
    hero().setPosition(10, 10);
    AttackManager::getInstance().clearPlayerBullets();
    cc::SceneDataManager::getInstance().initWithSceneID(SCENE_OF_WAVES);
    // Comes after the scene data is loaded, so that these values for OBJECT are the last ones
    // written.
    describe({});
}

BulletEmitterM& Arena::gun() {
    BulletEmitterM& model = emitters.emplace_back();
    model.index = -1;
    model.bulletImage = "bullets/probe.png";
    model.attack = 10;
    model.waveCount = 1;
    model.shotsPerFire = model.bulletsPerWave = RandomText("1");
    model.bulletLife = RandomText("-1");
    // Tenths of a unit a frame: 50 moves a bullet of the player's side by 5.
    model.speed = RandomText("50");
    return model;
}

BulletEmitterM& Arena::gun(const std::string& shot) {
    BulletEmitterM& model = gun();
    // Ids are tried from 1 until one has no info. If two entries share the name, the later id
    // wins; if none has it, imageInfoId stays as it was.
    for (int id = 1; const BulletImageInfo* info = ShapeManager::getInstance().getBulletImageInfo(id); ++id) {
        if (info->name == "bullets/" + shot + ".png")
            model.imageInfoId = id;
    }
    return model;
}

BulletEmitterM& Arena::hull(int hp) {
    BulletEmitterM& model = emitters.emplace_back();
    model.animationFile = "probe";
    model.animationAction = 0;
    // The sign chooses the meaning: -100 gives 100 hit points, while a positive 30 would be a life
    // of 30 frames.
    model.lifeOrHp = -hp;
    model.beginAngle = RandomText("90");
    return model;
}

BulletEmitterGroupM& Arena::group(const BulletEmitterM& main, std::vector<BulletEmitterGroupM::Entry> subs) {
    BulletEmitterGroupM& model = groups.emplace_back();
    model.index = -1;
    // Only the address is kept, so main has to live as long as the group model.
    model.main.model = &main;
    model.subs = std::move(subs);
    return model;
}

BulletScriptM Arena::atFrame(int frame, short prop, float value) {
    return {.conditions = {{ScriptHolder::FRAME_COUNTER, BulletScriptM::EQUAL, static_cast<float>(frame)}},
            .prop = prop,
            .value = value};
}

BulletEmitter* Arena::place(const BulletEmitterM& model, tessel::Vec2 position, bool playerSide) {
    BulletEmitter* emitter = BulletEmitter::create(&model, nullptr, false, false, 0);
    emitter->setPlayerSide(playerSide);
    emitter->setPosition(position);
    emitter->setBulletEnv(&layer(), 3);
    layer().addChild(emitter);
    return emitter;
}

BulletEmitterGroup* Arena::place(const BulletEmitterGroupM& model, tessel::Vec2 position, bool playerSide) {
    BulletEmitterGroup* armed = BulletEmitterGroup::create(&model, playerSide, true, false);
    armed->setPosition(position);
    layer().addChild(armed);
    return armed;
}

void Arena::describe(const std::map<ObjectKey, int>& values, int object) {
    // emplace() does not replace a key that is there, so the caller's values win over the defaults
    // below. Keys named by neither are written as 0, which means that nothing from an earlier call
    // for the same object lingers.
    std::map<ObjectKey, int> all = values;
    for (ObjectKey key :
         {ObjectKey::Ai, ObjectKey::Link, ObjectKey::ImpactRow, ObjectKey::DropKind, ObjectKey::Explosion})
        all.emplace(key, -1);
    all.emplace(ObjectKey::ScalePercent, 100);
    for (int key = static_cast<int>(ObjectKey::Ai); key <= static_cast<int>(ObjectKey::LargeJewels); ++key)
        cc::SceneDataManager::getInstance().setObjectBaseInfo(object, key, all[static_cast<ObjectKey>(key)]);
}

// The target must still have its hull: once that has died, getMainEmitter() gives null.
void Arena::hurt(BulletEmitterGroup& target, int damage) {
    Blow blow(damage);
    target.getMainEmitter()->attackBy(&blow, false);
}

Bullet* Arena::fire(const BulletEmitterM& model, tessel::Vec2 position, bool playerSide) {
    place(model, position, playerSide);
    runFrames();
    const std::vector<Bullet*> flying = bullets();
    // Models are compared by address, from the back of the list, so shots of other guns are passed
    // over. A gun with a firstWaveDelay of 2 has not fired yet after this one frame, and the
    // result is null.
    const auto newest = std::ranges::find(flying.rbegin(), flying.rend(), &model, &Bullet::getModel);
    return newest == flying.rend() ? nullptr : *newest;
}

} // namespace support
