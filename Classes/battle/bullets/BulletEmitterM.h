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
/// angles in clockwise degrees, 270 being up. Models are shared and live as long as the game. Beside each field
/// stands the option of a `hull`, `gun` or `charge` line of the sample pack's bullet files (pack/BULLETS.md) that
/// sets it; `~` there gives a `RandomText` its spread.
struct BulletEmitterM {
    enum Flag {
        START_ON_RING = 0x2,         ///< `ring`: each bullet starts at the start distance along its own direction.
        ANGLE_PER_WAVE = 0x4,        ///< `steady`: the fan's direction is taken once for each wave.
        ADDITIVE = 0x40,             ///< `add`
        AIMED = 0x100,               ///< `aim`: the emitter keeps turning toward the player's plane.
        PIERCING = 0x200,            ///< `pierce`: bullets survive their hits and do a third of the damage.
        SHOOTABLE = 0x400,           ///< `frail`
        SHOOTABLE_IF_MORTAL = 0x800, ///< `mortal`: bullets with a limited life can be shot at.
    };
    static constexpr int NO_ACTION = -1;
    static constexpr int ENDLESS = -1;
    static constexpr std::uint32_t NO_TINT = 0xFFFFFFFF;

    int index = 0;
    std::string animationFile;           ///< `body=CLIP:ACTION`, the clip; empty for no body.
    int animationAction = NO_ACTION;     ///< `body=CLIP:ACTION`, the action.
    int firstWaveDelay = 1;              ///< `delay`
    int lifeOrHp = 0;                    ///< `life` above 0: a life in frames. Otherwise `hp`, as minus the hit points.
    std::vector<int> editorNumbers;      ///< Set by no option; the pack leaves it empty.
    int flags = 0;                       ///< The flag words above.
    BulletKind kind{};                   ///< `kind=`
    std::string bulletImage;             ///< `shot`
    std::vector<int> bulletDeathEffects; ///< `ends=`
    int attack = 0;                      ///< `damage`
    int startOffsetAngle = 0;            ///< `offset`
    int startDistance = 0;               ///< `radius`
    RandomText shotsPerFire;             ///< `count`
    RandomText beginAngle;               ///< `angle`
    RandomText angleRange;               ///< `spread` or `range`
    int waveCount = 0;                   ///< `waves`; left out, `ENDLESS` for a gun that has a `shot`.
    RandomText waveInterval;             ///< `every`
    RandomText bulletsPerWave;           ///< `burst`
    RandomText bulletInterval;           ///< `gap`
    int imageInfoId = 0;                 ///< The row of the `shot`.
    RandomText bulletLife;               ///< `ttl`
    RandomText speed;                    ///< `speed` times 10: tenths of a unit a frame.
    float targetSpeed = 0;               ///< `top-speed`, in units a frame (the file holds tenths).
    int planePause = 0;                  ///< Set by no option; the pack writes 0.
    int speedStepInterval = 0;           ///< `accelerate=step/frames`, the frames.
    float speedStep = 0;                 ///< `accelerate=step/frames`, the step (the file holds tenths).
    float scaleX = 1;                    ///< `size=X,Y`, the first number; a lone number sets both.
    float scaleY = 1;                    ///< `size=X,Y`, the second number.
    std::uint32_t color = NO_TINT;       ///< `colour`, 0xAARRGGBB.
    std::vector<int> bulletEffects;      ///< The look words, such as `blink` and `spin`.
    std::string deathSound;              ///< `death-sound`
    int fireAction = NO_ACTION;          ///< `fire-action`
    int reserved = 0;                    ///< Set by no option.
    int emitEffectAction = NO_ACTION;    ///< `muzzle-action`
    std::vector<std::string> fireSound;  ///< `sound`: file, repeat count, interval.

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
