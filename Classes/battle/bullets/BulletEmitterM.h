#pragma once

#include "battle/bullets/RandomText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qor {

class DataInputStreamEx;

/// What an emitter fires. Any other number is a plain bullet.
enum class BulletKind {
    Missile = 1,
    FixedLaser = 4,
    FromPlayer = 5, ///< Starts at the player's plane.
    LockAtOnce = 7, ///< Heads for the nearest target when fired.
    LockLater = 8,  ///< Heads for the nearest target after 20 frames.
    Grinding = 9,   ///< Keeps to the centre column and slows down in the frame after a hit.
    TurningLaser = 10,
    BurstAtEdge = 11, ///< Shows its death effects at the edge of the screen.
};

/// One gun or hull as the bullet editor made it: its body, its pattern and its bullets. Times are in frames and
/// angles in clockwise degrees, 270 being up. Models are shared and live as long as the game.
struct BulletEmitterM {
    enum Flag {
        START_ON_RING = 0x2,  ///< Each bullet starts at the start distance along its own direction.
        ANGLE_PER_WAVE = 0x4, ///< The fan's direction is taken once for each wave.
        ADDITIVE = 0x40,
        AIMED = 0x100,    ///< The emitter keeps turning toward the player's plane.
        PIERCING = 0x200, ///< Bullets survive their hits and do a third of the damage.
        SHOOTABLE = 0x400,
        SHOOTABLE_IF_MORTAL = 0x800, ///< Bullets with a limited life can be shot at.
    };
    static constexpr int NO_ACTION = -1;
    static constexpr int ENDLESS = -1;
    static constexpr std::uint32_t NO_TINT = 0xFFFFFFFF;

    int index = 0;
    std::string animationFile; ///< Empty for no body.
    int animationAction = NO_ACTION;
    int firstWaveDelay = 1;
    int lifeOrHp = 0; ///< Above 0: a life in frames. Otherwise minus the hit points.
    std::vector<int> editorNumbers;
    int flags = 0;
    BulletKind kind{};
    std::string bulletImage;
    std::vector<int> bulletDeathEffects;
    int attack = 0;
    int startOffsetAngle = 0;
    int startDistance = 0;
    RandomText shotsPerFire;
    RandomText beginAngle;
    RandomText angleRange;
    int waveCount = 0;
    RandomText waveInterval;
    RandomText bulletsPerWave;
    RandomText bulletInterval;
    int imageInfoId = 0;
    RandomText bulletLife;
    RandomText speed; ///< Tenths of a unit a frame.
    float targetSpeed = 0;
    int planePause = 0;
    int speedStepInterval = 0;
    float speedStep = 0;
    float scaleX = 1;
    float scaleY = 1;
    std::uint32_t color = NO_TINT; ///< 0xAARRGGBB.
    std::vector<int> bulletEffects;
    std::string deathSound;
    int fireAction = NO_ACTION;
    int reserved = 0;
    int emitEffectAction = NO_ACTION;
    std::vector<std::string> fireSound; ///< File, repeat count, interval.

    static BulletEmitterM read(DataInputStreamEx& stream);

    bool has(Flag flag) const { return (flags & flag) != 0; }
    bool firesLaser() const { return kind == BulletKind::FixedLaser || kind == BulletKind::TurningLaser; }

    static int getRandomMiddle(const RandomText& text) { return text.base(); }
    static float getRandomValue(float current, const RandomText& text) { return text.vary(current); }
    int getEmitCount(int current) const { return wholeValue(current, shotsPerFire); }
    int getEmitBulletCount(int current) const { return wholeValue(current, bulletsPerWave); }
    int getEmitIntevalPerWave(int current) const { return wholeValue(current, waveInterval); }
    int getEmitIntevalPerBullet(int current) const { return wholeValue(current, bulletInterval); }
    int getBulletLiveTime(int current) const { return wholeValue(current, bulletLife); }
    float getEmitBeginAngle(float current) const { return getRandomValue(current, beginAngle); }
    float getEmitAngleRange(float current) const { return getRandomValue(current, angleRange); }

private:
    static int wholeValue(int current, const RandomText& text);
};

} // namespace qor
