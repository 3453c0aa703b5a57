// How the particles of a ParticleSystemExtend age, move and die.
#include "qorCore/component/particles/ParticleSystemExtend.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleGroup.h"
#include "qorCore/component/tools/Tools.h"

#include <algorithm>
#include <cmath>

namespace {

using Slot = ParticleDataExtend;

constexpr int CHANNELS = 4;
// The channels lie one after the other from Slot::Color, alpha last.
constexpr int ALPHA = 3;

// Keeps the length of `direction`, so the speed stays and only the heading changes. As the sine is
// negated, a growing angle runs clockwise when y points up.
tessel::Vec2 turned(tessel::Vec2 direction, float degrees) {
    const float angle = tessel::toRadians(cc::Tools::getPointsDegree(direction, {0, 0}) + degrees - 90);
    return glm::length(direction) * tessel::Vec2{std::cos(angle), -std::sin(angle)};
}

} // namespace

void ParticleSystemExtend::stepParticles(float dt) {
    ageParticles(dt);
    // The dead go before anything moves, so the loops below deal with the living alone, in slots 0
    // to particleCount - 1.
    removeDeadParticles();
    // Must come after the removal, which moves particles to other slots, and before the move,
    // which overwrites the places.
    std::copy_n(particles[Slot::X], particleCount, particles[Slot::PreviousX]);
    std::copy_n(particles[Slot::Y], particleCount, particles[Slot::PreviousY]);
    if (hasGravityMode())
        moveUnderGravity(dt);
    else
        moveAlongRadius(dt);
    // The rider in slot i follows the particle in slot i. A list can be shorter than the particle
    // count, as fillSubEmitters may leave it unfilled.
    for (auto& [childName, riders] : subEmitters)
        for (int i = 0; i < particleCount && i < std::ssize(riders); ++i)
            riders[i]->setPosition(particles[Slot::X][i], particles[Slot::Y][i]);
    changeLooks(dt);
}

void ParticleSystemExtend::ageParticles(float dt) {
    for (int i = 0; i < particleCount; ++i) {
        const float left = particles[Slot::TimeToLive][i] -= dt;
        const float leftBefore = std::exchange(particles[Slot::PreviousTimeToLive][i], left);
        const float life = particles[Slot::LifeAtBirth][i];
        // Runs before the dead are removed, so events near the end of a life still fire. With a
        // life of 2, a time left that falls from 1.5 to 1.4 covers 25 to 30 percent. A life of 0
        // would divide by zero.
        if (!record->particleEvents.empty() && life > 0)
            fireEvents(record->particleEvents, (life - leftBefore) * 100 / life, (life - left) * 100 / life,
                       {particles[Slot::X][i], particles[Slot::Y][i]});
    }
}

// Closes gaps without keeping the order. With five particles and slots 1 and 4 dead, slot 1 is
// buried, then slot 4 from the end, and the particle of slot 3 moves into slot 1; three remain.
void ParticleSystemExtend::removeDeadParticles() {
    const float* timeToLive = particles[Slot::TimeToLive];
    for (int i = 0; i < particleCount; ++i) {
        if (timeToLive[i] > 0)
            continue;
        bury(i);
        for (--particleCount; particleCount > i && !(timeToLive[particleCount] > 0); --particleCount)
            bury(particleCount);
        if (particleCount == i)
            return;
        // The last living particle fills the hole, and its riders go with it.
        particles.copyParticle(i, particleCount);
        // Swapped, not overwritten: the dead particle's rider stays in the list at the freed slot,
        // ready for a later particle.
        for (auto& [childName, riders] : subEmitters)
            if (particleCount < std::ssize(riders))
                std::swap(riders[i], riders[particleCount]);
    }
}

// Has to run before the slot is filled again, since it reads the dead particle's place. The rider
// is paused but remains a child.
void ParticleSystemExtend::bury(int slot) {
    for (auto& [childName, riders] : subEmitters)
        if (auto* rider = cc::findAt(riders, slot))
            (*rider)->pauseEmissions();
    if (record->groupOnDeath.empty())
        return;

    const auto& manager = cc::ExtendParticleDataManager::getInstance();
    // In preview a finished group may only hide itself, so hidden ones would pile up with every
    // death. The loop runs over a copy because removeChild changes the list of children.
    if (manager.previewMode)
        for (Node* child : std::vector{getChildren()})
            if (!child->isVisible() && child->getTag() != ZONE_PREVIEW_TAG)
                removeChild(child);
    if (cc::ParticleGroup* group = manager.createParticleGroupByName(record->groupOnDeath)) {
        group->setCameraMask(getCameraMask());
        group->setPosition(particles[Slot::X][slot], particles[Slot::Y][slot]);
        addChild(group);
    }
}

void ParticleSystemExtend::moveUnderGravity(float dt) {
    settings.gravity = {atEmitterClock(Data::GravityX), atEmitterClock(Data::GravityY)};
    const float radialShare = atEmitterClock(Data::RadialAccelPercent) / 100;
    const float tangentialShare = atEmitterClock(Data::TangentialAccelPercent) / 100;
    for (int i = 0; i < particleCount; ++i) {
        tessel::Vec2 place{particles[Slot::X][i], particles[Slot::Y][i]};
        tessel::Vec2 direction{particles[Slot::DirectionX][i], particles[Slot::DirectionY][i]};
        const float distance = glm::length(place);
        // At (3, 4) this is (0.6, 0.8), and the tangential direction below is (-0.8, 0.6), a
        // quarter turn to the left. A particle right at the origin has no outward direction and
        // gets neither acceleration.
        const tessel::Vec2 outwards = distance > 0 ? place / distance : tessel::Vec2{0, 0};
        const tessel::Vec2 radial = outwards * radialShare * particles[Slot::RadialAccel][i];
        const tessel::Vec2 tangential =
            tessel::Vec2{-outwards.y, outwards.x} * tangentialShare * particles[Slot::TangentialAccel][i];
        direction += (settings.gravity + radial + tangential) * dt;
        // Negated because the node's rotation runs clockwise while atan2 runs counterclockwise.
        if (settings.facesDirection)
            particles[Slot::Rotation][i] = -tessel::toDegrees(std::atan2(direction.y, direction.x));
        // The turned direction is stored again, so turns add up from step to step.
        if (const float turn = atParticleClock(Data::TurnOverLife, i); turn != 0)
            direction = turned(direction, turn);
        // The percentage scales the step and not the stored direction: at 50 percent, a direction
        // of (100, 0) and a dt of 0.1 move the particle by 5.
        place += direction * dt * atParticleClock(Data::SpeedPercent, i) / 100.0f;

        particles[Slot::X][i] = place.x;
        particles[Slot::Y][i] = place.y;
        particles[Slot::DirectionX][i] = direction.x;
        particles[Slot::DirectionY][i] = direction.y;
    }
}

void ParticleSystemExtend::moveAlongRadius(float dt) {
    for (int i = 0; i < particleCount; ++i) {
        const float angle = particles[Slot::Angle][i] += particles[Slot::AngleChange][i] * dt;
        // The percentage slows or speeds up the radius only, not the turning. The place is then
        // worked out anew from angle and radius.
        const float radius = particles[Slot::Radius][i] +=
            particles[Slot::RadiusChange][i] * dt * atParticleClock(Data::SpeedPercent, i) / 100;
        particles[Slot::X][i] = -std::cos(angle) * radius;
        particles[Slot::Y][i] = -std::sin(angle) * radius;
    }
}

void ParticleSystemExtend::changeLooks(float dt) {
    const auto change = [&](int attribute, int rate, float least) {
        float* values = particles[attribute];
        const float* rates = particles[rate];
        for (int i = 0; i < particleCount; ++i)
            values[i] = std::max(values[i] + rates[i] * dt, least);
    };
    // lowest() is the most negative float, so std::max leaves these values alone; min() would be a
    // tiny positive number.
    constexpr float NO_BOUND = std::numeric_limits<float>::lowest();
    for (int channel = 0; channel < CHANNELS; ++channel)
        change(Slot::Color + channel, Slot::ColorChange + channel, NO_BOUND);
    // Comes after the colour change, so a bound time line has the last word on alpha. 51 becomes
    // 0.2, and a negative value keeps the alpha reached so far.
    for (int i = 0; i < particleCount && checkers[Data::AlphaOverLife].isBound(); ++i)
        if (const float alpha = atParticleClock(Data::AlphaOverLife, i); alpha >= 0)
            particles[Slot::Color + ALPHA][i] = alpha / 255;
    change(Slot::Width, Slot::WidthChange, 0);
    if (record->separateSizeXY)
        change(Slot::Height, Slot::HeightChange, 0);
    change(Slot::Rotation, Slot::RotationChange, NO_BOUND);
}
