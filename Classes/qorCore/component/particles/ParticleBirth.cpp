// How the particles of a ParticleSystemExtend are born.
#include "qorCore/component/particles/ParticleSystemExtend.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "tessel/base/Random.h"

#include <algorithm>
#include <cmath>

namespace {

using Settings = tessel::ParticleSettings;
using Slot = ParticleDataExtend;

constexpr int CHANNELS = 4;
// Channels are numbered as the slots from Slot::Color on: red, green and blue are 0 to 2.
constexpr int ALPHA = 3;

} // namespace

/// One call's worth of new particles. Each attribute is filled in a loop of its own, from a quick generator.
class ParticleSystemExtend::Birth {
public:
    // The new particles take the slots from first up to, but not including, end, right behind the
    // live ones. The engine's generator supplies the seed, and random() goes on from there.
    Birth(ParticleSystemExtend& emitter, int count)
        : emitter(emitter), record(emitter.getRecord()), settings(emitter.settings), particles(emitter.particles),
          first(emitter.particleCount), end(first + count), seed(static_cast<std::uint32_t>(tessel::Random::next48())) {
    }

    // The order matters. Lives come first, since every rate is divided by them. Rotations come
    // before directions, because launch may replace them. Sub-emitters come last, as they copy the
    // finished colours.
    void run() {
        if (emitter.record)
            readTimeLines();
        giveLives();
        giveCells();
        givePlaces();
        giveColors();
        giveSizes();
        giveRotations();
        if (emitter.hasGravityMode())
            giveDirections();
        else
            giveOrbits();
        wakeSubEmitters();
    }

private:
    /// In [-1, 1).
    float random() {
        // A linear congruential step modulo 2^32, by unsigned wrap-around. The low 8 bits, the
        // least random ones of such a generator, are dropped. The other 24 fit a float exactly and
        // are scaled to [0, 2) before the 1 is taken off: 0 gives -1, 2^23 gives 0, and 1 is never
        // reached.
        seed = seed * 1664525 + 1013904223;
        return static_cast<float>(seed >> 8) * 0x1p-23f - 1;
    }

    float randomSign() { return random() >= 0 ? 1 : -1; }
    float draw(Settings::Spread<float> spread) { return spread.base + spread.variance * random(); }
    float drawChannel(const Settings::Spread<tessel::Vec4>& color, int channel) {
        return std::clamp(draw({color.base[channel], color.variance[channel]}), 0.0f, 1.0f);
    }

    // Turns a whole change into a rate, so giveLives must have run: -1 over a life of 4 seconds
    // gives -0.25. A life of 0 gives 0 instead of a division by zero.
    float perSecond(float change, int slot) const {
        const float life = particles[Slot::TimeToLive][slot];
        return life == 0 ? 0 : change / life;
    }

    /// A time line and the variance that follows it.
    Settings::Spread<float> spread(int type) {
        // Relies on the numbering of Data's time lines: each variance must come directly after its
        // base.
        return {emitter.atEmitterClock(type), emitter.atEmitterClock(type + 1)};
    }

    Settings::Spread<tessel::Vec4> colorSpread(int type) {
        Settings::Spread<tessel::Vec4> color{tessel::Vec4{1}, tessel::Vec4{0}};
        for (int channel = 0; channel < CHANNELS && emitter.checkers[Data::StartColor].isBound(); ++channel) {
            // Four base lines, one for each channel, are followed by four variance lines, all on a
            // scale up to 255: 51 becomes 0.2.
            color.base[channel] = emitter.atEmitterClock(type + channel) / 255;
            color.variance[channel] = emitter.atEmitterClock(type + CHANNELS + channel) / 255;
        }
        return color;
    }

    // Overwrites the emitter's settings with what its time lines say now, so the spreads follow
    // the emitter's clock from call to call. Without a record this is skipped and the settings
    // stay as they are.
    void readTimeLines() {
        constexpr std::pair<Settings::Spread<float> Settings::*, Data::TimeLineType> SPREADS[]{
            {&Settings::life, Data::Life},
            {&Settings::angle, Data::Angle},
            {&Settings::speed, Data::Speed},
            {&Settings::radialAcceleration, Data::RadialAccel},
            {&Settings::tangentialAcceleration, Data::TangentialAccel},
            {&Settings::startRadius, Data::StartRadius},
            {&Settings::endRadius, Data::EndRadius},
            {&Settings::turnRate, Data::DegreesPerSecond},
            {&Settings::startSize, Data::StartSize},
            {&Settings::endSize, Data::EndSize},
            {&Settings::startSpin, Data::StartSpin},
            {&Settings::endSpin, Data::EndSpin}};
        for (const auto& [setting, type] : SPREADS)
            settings.*setting = spread(type);
        // A variance reaches both ways from the centre, hence the halves: a zone 100 wide gives x
        // from -50 to 50.
        settings.source.variance = {emitter.atEmitterClock(Data::ZoneWidth) / 2,
                                    emitter.atEmitterClock(Data::ZoneHeight) / 2};
        settings.startColor = colorSpread(Data::StartColor);
        settings.endColor = colorSpread(Data::EndColor);
    }

    // One draw goes into all three attributes. The floor of 0 means that perSecond never sees a
    // negative life.
    void giveLives() {
        for (int i = first; i < end; ++i)
            particles[Slot::TimeToLive][i] = particles[Slot::PreviousTimeToLive][i] = particles[Slot::LifeAtBirth][i] =
                std::max(draw(settings.life), 0.0f);
    }

    void giveCells() {
        const auto* texture = emitter.dynamicTexture;
        for (int i = first; texture && i < end; ++i) {
            const int last = static_cast<int>(texture->frames.size()) - 1;
            const int cursor = texture->randomStart ? tessel::Random::integer(0, last) : 0;
            // Replaces the whole cell, which also puts shown back to -1, so nothing remains of the
            // particle that had the slot before.
            particles.cells[i] = {.cursor = cursor, .hold = texture->frames[cursor].holdFrames};
        }
    }

    void givePlaces() {
        const tessel::Vec2 half = settings.source.variance;
        // A filled rectangle needs no zone record and no choice of axis, so it is filled directly,
        // one axis at a time.
        if (record.createZoneShape == Data::RectangleZone && !record.createZoneOutline) {
            for (int axis : {0, 1})
                for (int i = first; i < end; ++i)
                    particles[Slot::X + axis][i] = half[axis] * random();
        } else {
            // Drawn once for the call, so its particles share one zone, though each picks its own
            // point in it.
            const auto* zone = cc::ExtendParticleDataManager::getInstance().getRandomCustomParticleCreateZoneData(
                record.createZoneName);
            for (int i = first; i < end; ++i) {
                const tessel::Vec2 place = shapedPlace(half, cc::orEmpty(zone));
                particles[Slot::X][i] = place.x;
                particles[Slot::Y][i] = place.y;
            }
        }
        // Places are offsets from the origin, which is stored beside them. The previous place
        // starts equal to the present one, as the slot may still hold that of an earlier particle.
        const tessel::Vec2 origin = emitter.getOrigin();
        for (int axis : {0, 1}) {
            std::copy(particles[Slot::X + axis] + first, particles[Slot::X + axis] + end,
                      particles[Slot::PreviousX + axis] + first);
            std::fill(particles[Slot::StartX + axis] + first, particles[Slot::StartX + axis] + end, origin[axis]);
        }
    }

    tessel::Vec2 shapedPlace(tessel::Vec2 half, const cc::ParticleCustomCreateZoneData& zone) {
        switch (record.createZoneShape) {
        // Only outlines get here, as givePlaces fills whole rectangles itself.
        case Data::RectangleZone: return onRectangle(half);
        case Data::EllipseZone: return inEllipse(half);
        case Data::CustomZone: return inCustomZone(half, zone);
        default: return {0, 0};
        }
    }

    /// The axis along which the next point of an outline is drawn, the longer one more often.
    int freeAxis(tessel::Vec2 half) {
        // The size of a draw is even over 0 to 1, so with halves of 30 and 10 the ratio 0.75 picks
        // x three times in four. A zone without any extent gets ratio 1, which avoids dividing by
        // zero.
        const float ratio = half.x + half.y == 0 ? 1 : half.x / (half.x + half.y);
        return std::abs(random()) <= ratio ? 0 : 1;
    }

    // The free axis takes any place along its side, while the other is pinned to one of its two
    // edges.
    tessel::Vec2 onRectangle(tessel::Vec2 half) {
        if (freeAxis(half) == 0)
            return tessel::Vec2{half.x * random(), half.y * randomSign()};
        return tessel::Vec2{half.x * randomSign(), half.y * random()};
    }

    tessel::Vec2 inEllipse(tessel::Vec2 half) {
        const int along = freeAxis(half);
        const int across = 1 - along;
        const float share = random();
        tessel::Vec2 place{};
        place[along] = half[along] * share;
        // Solves the ellipse's equation for the second axis. With halves of 50 and 20 and a share
        // of 0.6 along x, the point is (30, 16) or (30, -16). If the free axis has no extent, the
        // other is simply drawn along its length.
        place[across] = half[across] * (half[along] == 0 ? random() : randomSign() * std::sqrt(1 - share * share));
        if (record.createZoneOutline)
            return place;
        // Pulls the outline point towards the centre. A negative draw carries it through to the
        // opposite side, which lies within the ellipse as well.
        const float inwards = random();
        return place[along] == 0 ? place : place * inwards;
    }

    tessel::Vec2 inCustomZone(tessel::Vec2 half, const cc::ParticleCustomCreateZoneData& zone) {
        if (zone.points.empty())
            return {0, 0};
        // A point packs x into its high and y into its low 16 bits, with y counted downwards,
        // hence the swapped subtraction below. With the anchor at (16, 16), 0x000A0014 is x 10 and
        // y 20, which gives (-6, -4) before the zone's spread is added.
        const std::uint32_t point = zone.points[tessel::Random::integer(0, static_cast<int>(zone.points.size()) - 1)];
        return tessel::Vec2{static_cast<float>(point >> 16) - zone.anchorX + half.x * random(),
                            zone.anchorY - static_cast<float>(point & 0xFFFF) + half.y * random()};
    }

    void giveColors() {
        for (int channel = 0; channel < CHANNELS; ++channel) {
            float* start = particles[Slot::Color + channel];
            // With a shared colour only the first new particle draws; the others copy its slot,
            // which is already filled by then.
            for (int i = first; i < end; ++i)
                start[i] =
                    record.shareStartColor && i > first ? start[first] : drawChannel(settings.startColor, channel);
        }
        // Needs the start colours in place, since a rate is the way from start to end. A channel
        // that does not fade gets rate 0, which also clears what the slot held before.
        for (int channel = 0; channel < CHANNELS; ++channel) {
            const bool fades = record.colorMode == Data::FadeAll ||
                               record.colorMode == (channel == ALPHA ? Data::FadeAlpha : Data::FadeRgb);
            for (int i = first; i < end; ++i)
                particles[Slot::ColorChange + channel][i] =
                    fades ? perSecond(drawChannel(settings.endColor, channel) - particles[Slot::Color + channel][i], i)
                          : 0;
        }
        // Laid over last, so an inherited colour replaces the drawn start but leaves the rates
        // above untouched.
        if (const auto& forced = emitter.inherited.color)
            for (int k = 0; k < std::ssize(*forced); ++k)
                std::fill(particles[Slot::Color + k] + first, particles[Slot::Color + k] + end, (*forced)[k]);
    }

    void giveSizes() {
        const bool separate = record.separateSizeXY;
        const int axes = separate ? 2 : 1;
        const std::array starts{separate ? spread(Data::StartWidth) : settings.startSize, spread(Data::StartHeight)};
        const std::array ends{separate ? spread(Data::EndWidth) : settings.endSize, spread(Data::EndHeight)};
        // UNCHANGING is a marker in the end size and not a size, so it must be caught before
        // anything is drawn from it. With separate width and height only keepStartSize has this
        // effect.
        const bool steady = record.keepStartSize || (!separate && ends[0].base == Settings::UNCHANGING);
        for (int i = first; i < end; ++i) {
            for (int axis = 0; axis < axes; ++axis) {
                float* size = particles[Slot::Width + axis];
                size[i] = record.shareStartSize && i > first ? size[first] : std::max(draw(starts[axis]), 0.0f);
            }
        }
        for (int i = first; i < end; ++i)
            for (int axis = 0; axis < axes; ++axis)
                particles[Slot::WidthChange + axis][i] =
                    steady ? 0 : perSecond(std::max(draw(ends[axis]), 0.0f) - particles[Slot::Width + axis][i], i);
    }

    void giveRotations() {
        const auto startRotation = spread(Data::StartRotation);
        for (int i = first; i < end; ++i) {
            // The base turns start and end alike, so only the spins decide the rate. Base 90 with
            // spins of 10 and 50 over 2 seconds starts at 100 and turns by 20 a second.
            const float base = draw(startRotation);
            const float rotation = particles[Slot::Rotation][i] = base + draw(settings.startSpin);
            particles[Slot::RotationChange][i] = perSecond(base + draw(settings.endSpin) - rotation, i);
        }
    }

    void giveDirections() {
        for (int i = first; i < end; ++i)
            particles[Slot::RadialAccel][i] = draw(settings.radialAcceleration);
        for (int i = first; i < end; ++i)
            particles[Slot::TangentialAccel][i] = draw(settings.tangentialAcceleration);

        if (!record.spreadEmission) {
            // Inherited values replace the draws. An inherited angle is already in radians, as
            // launch stored it, so only a drawn one is converted.
            const Inheritance& forced = emitter.inherited;
            for (int i = first; i < end; ++i) {
                const float angle = forced.angle ? *forced.angle : tessel::toRadians(draw(settings.angle));
                launch(i, angle, forced.speed ? *forced.speed : draw(settings.speed));
            }
            return;
        }
        const float half = std::max(emitter.atEmitterClock(Data::SpreadHalfAngle), 0.0f);
        const float jitter = emitter.atEmitterClock(Data::SpreadJitter);
        // Drawn once, so the whole fan shares one middle. Inherited angle and speed are not used
        // in this branch.
        const float base = draw(settings.angle);
        for (int i = first; i < end; ++i) {
            // Even steps from the lower edge, leaving out the upper one: four particles around 90
            // with a half angle of 45 get 45, 67.5, 90 and 112.5. With a half angle of 180 the
            // first and last thus do not fall on the same direction.
            const float fanned =
                base - half + static_cast<float>(i - first) * 2 * half / static_cast<float>(end - first);
            const float angle = tessel::toRadians(draw({fanned, jitter}));
            launch(i, angle, draw(settings.speed));
        }
    }

    void launch(int slot, float angle, float speed) {
        const float x = particles[Slot::DirectionX][slot] = std::cos(angle) * speed;
        const float y = particles[Slot::DirectionY][slot] = std::sin(angle) * speed;
        // Taken from the finished vector and not from the angle, so that a negative speed counts
        // too: angle 0 at speed -10 faces 180 degrees. It replaces what giveRotations stored.
        if (settings.facesDirection)
            particles[Slot::Rotation][slot] = -tessel::toDegrees(std::atan2(y, x));
        // The values go to the sub-emitters of this slot, whose own giveDirections reads them at
        // their later births.
        forEachRider(slot, [&](ParticleSystemExtend& rider) {
            if (rider.getRecord().childInheritAngle)
                rider.inherited.angle = angle;
            if (rider.getRecord().childInheritSpeed)
                rider.inherited.speed = speed;
        });
    }

    void giveOrbits() {
        for (int i = first; i < end; ++i)
            particles[Slot::Radius][i] = draw(settings.startRadius);
        for (int i = first; i < end; ++i)
            particles[Slot::Angle][i] = tessel::toRadians(draw(settings.angle));
        for (int i = first; i < end; ++i)
            particles[Slot::AngleChange][i] = tessel::toRadians(draw(settings.turnRate));
        // As with sizes, UNCHANGING is a marker and must not enter the subtraction.
        const bool steady = settings.endRadius.base == Settings::UNCHANGING;
        for (int i = first; i < end; ++i)
            particles[Slot::RadiusChange][i] =
                steady ? 0 : perSecond(draw(settings.endRadius) - particles[Slot::Radius][i], i);
    }

    void wakeSubEmitters() {
        for (int i = first; i < end; ++i) {
            forEachRider(i, [&](ParticleSystemExtend& rider) {
                rider.resumeEmissions();
                if (!rider.getRecord().childInheritColor)
                    return;
                // Copies the colour at birth, including one that this emitter inherited itself, so
                // a colour can pass down several levels.
                auto& color = rider.inherited.color.emplace();
                for (int k = 0; k < std::ssize(color); ++k)
                    color[k] = particles[Slot::Color + k][i];
            });
        }
    }

    // Each entry of subEmitters holds a list indexed by particle slot. A list too short for the
    // slot is passed over.
    template <class Visit>
    void forEachRider(int slot, Visit visit) {
        for (auto& entry : emitter.subEmitters)
            if (auto* rider = cc::findAt(entry.second, slot))
                visit(**rider);
    }

    ParticleSystemExtend& emitter;
    const Data& record;
    Settings& settings;
    ParticleDataExtend& particles;
    // Must stay declared before end, whose initializer reads it.
    int first;
    int end;
    std::uint32_t seed;
};

void ParticleSystemExtend::addParticles(int count) {
    // Births beyond the free slots are dropped, not put off: with 97 of 100 slots taken, a request
    // for 5 gives 3.
    count = std::min(count, capacity - particleCount);
    if (emissionStopped || count <= 0)
        return;
    Birth{*this, count}.run();
    // Raised only after the births, because Birth takes the old count as its first slot.
    particleCount += count;
}
