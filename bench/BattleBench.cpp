/*
 * Measures a frame of battle while the number of live bullets stays about level. Crossfire sets up
 * the monsters and the gun, runs the battle until as many bullets end as are fired, and then
 * advances it by one frame per call. battleFrame times those calls and reports the bullets and
 * draw calls beside the time. It runs without drawing for three bullet counts, and with drawing
 * for one.
 */
#include "battle/bullets/Bullet.h"
#include "battle/bullets/BulletEmitterGroup.h"
#include "battle/bullets/BulletManager.h"
#include "battle/bullets/BulletPoolManager.h"
#include "battle/collision/AttackManager.h"
#include "battle/enemies/Monster.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/Scene.h"
#include "battle/player/Player.h"
#include "qorCore/component/editorData/SceneDataManager.h"
#include "tessel/loop/Director.h"
#include "tessel/render/Renderer.h"
#include "tests/support/game/Battle.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qor;

constexpr int ENEMIES = 30;
constexpr int COLUMNS = 6;
constexpr int OBJECT = 0;
constexpr int UNKILLABLE = 1'000'000'000;
/// Both kinds of gun fire this often. An enemy bullet ends of old age before it can leave the screen.
constexpr int WAVE_FRAMES = 10;
constexpr int ENEMY_BULLET_LIFE = 150;
/// About how long one of the player's bullets flies before it hits or leaves.
constexpr int PLAYER_BULLET_LIFE = 50;
// Well beyond the 150 frames that an enemy bullet lives, so the first waves are gone and the count
// has levelled off when timing starts.
constexpr int WARM_UP_FRAMES = 400;

RandomText number(int value) {
    return RandomText(std::to_string(value));
}

BulletEmitterM fan(const char* image, int shots, int angle, int range, int speedTenths, int life) {
    BulletEmitterM model;
    model.index = -1;
    model.bulletImage = image;
    model.attack = 1;
    model.scaleX = model.scaleY = 0.5f;
    model.waveCount = BulletEmitterM::ENDLESS;
    model.waveInterval = number(WAVE_FRAMES);
    model.bulletsPerWave = number(1);
    model.shotsPerFire = number(shots);
    model.beginAngle = RandomText(std::to_string(angle) + "+10");
    model.angleRange = number(range);
    model.speed = number(speedTenths);
    model.bulletLife = number(life);
    return model;
}

/// A battle that holds about a number of live bullets for ever: 30 swaying monsters fire nine tenths of them, and a
/// gun beside the hero fires the rest into the monsters.
class Crossfire {
public:
    Crossfire(int bullets, support::Drawing drawing) : battle(drawing) {
        battle.startEmpty();
        battle.layer().getLevelScene()->stopSpeed();
        battle.layer().setMapSpeed(100);
        battle.hero().pause(Player::PAUSE_SCRIPT);
        cc::SceneDataManager::getInstance().setObjectBaseInfo(OBJECT, static_cast<int>(ObjectKey::ScalePercent), 100);

        // The shots of a wave are dealt out among the monsters, so that any total can be met.
        const int enemyShots = bullets * 9 / 10 * WAVE_FRAMES / ENEMY_BULLET_LIFE;
        // For 2000 bullets, 1800 * 10 / 150 gives 120 shots a wave, or 4 for each monster. Adding
        // i before dividing spreads a remainder: of 31 shots the last monster gets (31 + 29) / 30
        // = 2 and the others 1, so the sum is always met.
        for (int i = 0; i < ENEMIES; ++i)
            addMonster(i, (enemyShots + i) / ENEMIES);
        // For 2000 bullets this is 200 * 10 / 50 = 40 shots a wave.
        addPlayerGun(bullets / 10 * WAVE_FRAMES / PLAYER_BULLET_LIFE);

        tessel::Renderer& renderer = tessel::Director::instance().getRenderer();
        const bool draws = renderer.isDrawingEnabled();
        // Only the state of the battle matters while warming up, so nothing is drawn. The former
        // setting is put back before the last untimed frame, which keeps the first drawn one out
        // of the measurement.
        renderer.setDrawingEnabled(false);
        battle.runFrames(WARM_UP_FRAMES);
        renderer.setDrawingEnabled(draws);
        frame();
    }

    ~Crossfire() { battle.leave(); }

    void frame() {
        battle.runFrames();
        tessel::Director::instance().getRenderer().finish();
    }

private:
    void addMonster(int index, int shots) {
        BulletEmitterM& hull = emitters.emplace_back();
        hull.animationFile = "scout";
        hull.animationAction = 0;
        hull.lifeOrHp = -UNKILLABLE;
        BulletEmitterM& gun = emitters.emplace_back(fan("bullets/pellet.png", shots, 90, 30, 26, ENEMY_BULLET_LIFE));
        // Delays of 1 to 10 frames spread the monsters over the wave interval. With one delay for
        // all, every tenth frame would bear all the births.
        gun.firstWaveDelay = 1 + index % WAVE_FRAMES;

        BulletEmitterGroupM& model = groups.emplace_back();
        model.index = -1;
        model.main.model = &hull;
        model.subs.emplace_back().model = &gun;
        const auto when = [](float frame) {
            return std::vector<BulletScriptM::Condition>{{0, BulletScriptM::EQUAL, frame}};
        };
        // X gains 20 and then loses 20 over spans of equal length, so the sway ends where it began
        // and the monsters do not drift.
        model.scripts.emplace_back().scripts = {
            {when(1), ScriptHolder::X, BulletScriptM::ADD, 20, 60, BulletScriptM::IN_OUT},
            {when(61), ScriptHolder::X, BulletScriptM::SUBTRACT, 20, 60, BulletScriptM::IN_OUT},
            {when(120), ScriptHolder::FRAME_COUNTER},
        };
        Monster* monster = Monster::create(&model, OBJECT);
        // Six columns and five rows, 50 apart: index 8 is in column 2 of row 1, at (205, 650).
        monster->setPosition(tessel::Vec2(105 + 50 * (index % COLUMNS), 600 + 50 * (index / COLUMNS)));
        monster->setRotation(90);
        battle.layer().addChild(monster, GameLayer::Z_ENEMY);
    }

    void addPlayerGun(int shots) {
        BulletEmitterM& model = emitters.emplace_back(fan("bullets/bolt-cyan.png", shots, 270, 50, 80, -1));
        BulletEmitter* gun = BulletEmitter::create(&model, nullptr, false, false, 0);
        gun->setPlayerSide(true);
        gun->setPosition(battle.hero().getPosition());
        gun->setBulletEnv(&battle.layer(), battle.hero().getBulletEnvZ());
        battle.layer().addChild(gun);
    }

    // Monsters and gun are given pointers to these models. A deque leaves its elements where they
    // are when it grows at the end, which a vector would not. Both are declared before battle, so
    // they are destroyed after it.
    std::deque<BulletEmitterM> emitters;
    std::deque<BulletEmitterGroupM> groups;
    support::Battle battle;
};

void battleFrame(benchmark::State& state, support::Drawing drawing) {
    Crossfire crossfire(static_cast<int>(state.range(0)), drawing);
    double live = 0;
    double players = 0;
    for (auto _ : state) {
        crossfire.frame();
        live += static_cast<double>(BulletPoolManager::getInstance().getPool(Bullet::SPECIAL).usedObjects().size());
        players += static_cast<double>(AttackManager::getInstance().getAttackers(true).size());
    }
    // The sums become means per frame through kAvgIterations. The draw calls are read just once,
    // after the last frame.
    state.counters["live"] = {live, benchmark::Counter::kAvgIterations};
    state.counters["player's"] = {players, benchmark::Counter::kAvgIterations};
    state.counters["draw calls"] = tessel::Director::instance().getRenderer().getDrawCallCount();
}

} // namespace

BENCHMARK_CAPTURE(battleFrame, logic, support::Drawing::None)
    ->Name("Battle/logic")
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
// Real time is measured because waiting for the GPU in finish() uses little CPU time but belongs
// to the cost of a frame.
BENCHMARK_CAPTURE(battleFrame, frame, support::Drawing::EveryFrame)
    ->Name("Battle/frame")
    ->Arg(2000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
