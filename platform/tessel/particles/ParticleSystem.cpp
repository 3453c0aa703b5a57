/*
 * Loads, simulates and draws a particle emitter. Initialising reads the settings, the texture and
 * the blending, then starts a run; each update emits, moves, drops the dead and, once emission has
 * ended and nothing is left alive, finishes. A particle keeps its birthplace in the space of the
 * position type and its offset in the emitter's space, and drawing joins the two. Emission never
 * exceeds the capacity reserved at initialisation.
 */
#include "tessel/particles/ParticleSystem.h"

#include "tessel/base/Log.h"
#include "tessel/base/Random.h"
#include "tessel/files/PackedData.h"
#include "tessel/files/PropertyList.h"
#include "tessel/render/Image.h"
#include "tessel/render/Renderer.h"
#include "tessel/render/TextureCache.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace tessel {
namespace {

// 16 MiB, the limit handed to the inflater for a picture stored inside the property list.
constexpr std::size_t LARGEST_EMBEDDED_IMAGE = 16 << 20;
/// The part of a particle that is due from the start, so that rounding never costs a burst its last one.
constexpr float HEAD_START = 1e-3f;

/// A value that goes evenly from a particle's birth to its death.
template <class T>
struct Ramp {
    T from{};
    T to{};

    // From 10 to 20, age 0.25 gives 12.5. The age is not clamped here.
    T at(float age) const { return from + (to - from) * age; }
};

float roll(const ParticleSettings::Spread<float>& spread) {
    return spread.variance == 0 ? spread.base : spread.base + spread.variance * Random::signedUnit();
}

// Rolls each component by itself, so the channels of a colour vary independently. The inner call
// takes the plain float overload, not this template.
template <class Vector>
Vector roll(const ParticleSettings::Spread<Vector>& spread) {
    Vector value;
    for (int i = 0; i < Vector::length(); ++i)
        value[i] = roll(ParticleSettings::Spread<float>{spread.base[i], spread.variance[i]});
    return value;
}

// The end's base is compared before its variance is applied. A start rolled as 40 with an end of
// -1 gives 40 to 40; without the test the end would be clamped to 0 and the particle would shrink
// away.
Ramp<float> rollLength(const ParticleSettings::Spread<float>& start, const ParticleSettings::Spread<float>& end) {
    const float from = std::max(0.f, roll(start));
    return {from, end.base == ParticleSettings::UNCHANGING ? from : std::max(0.f, roll(end))};
}

Vec2 heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Texture* embeddedTexture(const std::string& text) {
    // The same picture may be embedded in many files, and different ones under one name.
    const std::string key = "/particle-image/" + std::to_string(std::hash<std::string>{}(text));
    if (Texture* known = TextureCache::instance().getTextureForKey(key))
        return known;
    Bytes bytes = decodeBase64(text);
    // The data may be packed or a plain image file: when inflating gives nothing, the decoded
    // bytes go to the image decoder as they are.
    if (Bytes unpacked = inflateBytes(bytes, LARGEST_EMBEDDED_IMAGE); !unpacked.empty())
        bytes = std::move(unpacked);
    const auto image = Image::decode(bytes.data(), bytes.size(), "embedded in a particle file");
    return image ? TextureCache::instance().addImage(*image, key) : nullptr;
}

/// Null, with one log line, when there is none.
Texture* findTexture(const ValueMap& dictionary, const std::string& folder) {
    const std::string name = memberOf(dictionary, "textureFileName").asString();
    // Only the part after the last slash is kept: "art/star.png" beside "fx/" becomes
    // "fx/star.png". Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the
    // whole name.
    const std::string inFolder = folder + name.substr(name.rfind('/') + 1);
    for (const std::string& path : {inFolder, name})
        if (TextureCache::instance().getTextureForKey(path) || FileSystem::instance().isFileExist(path))
            return TextureCache::instance().addImage(path);
    if (const Value& embedded = memberOf(dictionary, "textureImageData"); !embedded.asString().empty())
        return embeddedTexture(embedded.asString());
    // A game's file system may still know a file that is not on disk.
    return TextureCache::instance().addImage(inFolder);
}

BlendFactor readFactor(const Value& value, BlendFactor otherwise) {
    const auto factor = static_cast<BlendFactor>(value.asInt());
    // Negative numbers become huge when cast to the unsigned enum, so they fail both ranges. Zero
    // is a valid factor, hence the separate test for a missing value.
    const bool known =
        factor <= BlendFactor::One || (factor >= BlendFactor::SrcColor && factor <= BlendFactor::SrcAlphaSaturate);
    return known && !value.isNull() ? factor : otherwise;
}

/// Particles are drawn premultiplied, where weighting by alpha has been done already.
BlendFunc readBlend(const ValueMap& dictionary) {
    const BlendFactor source = readFactor(memberOf(dictionary, "blendFuncSource"), BlendFactor::One);
    return {source == BlendFactor::SrcAlpha ? BlendFactor::One : source,
            readFactor(memberOf(dictionary, "blendFuncDestination"), BlendFactor::OneMinusSrcAlpha)};
}

} // namespace

struct ParticleSystem::Particle {
    /// Where the emitter was at the birth, in the space that the position type names.
    Vec2 birthplace{};
    /// From there, in the emitter's space.
    Vec2 position{};
    /// From 0 at birth to 1 at death.
    float age = 0;
    // The inverse of the lifetime, so a life of 2 seconds stores 0.5 and moving needs no division.
    float agePerSecond = 0;
    Ramp<Vec4> color;
    Ramp<float> size;
    Ramp<float> spin;

    // Used in gravity mode, where velocity is built up step by step.
    Vec2 velocity{};
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;

    // Used in radius mode, where the position is computed afresh from angle and radius. Gravity
    // mode needs the angle only at birth.
    float angle = 0;
    float turnRate = 0;
    Ramp<float> radius;
};

ParticleSystem* ParticleSystem::create(const std::string& file) {
    const Value root = readPropertyList(file);
    ParticleSystem* system = create();
    return !root.isNull() && system->initWithDictionary(root.asMap(), pathBeside(file, "")) ? system : nullptr;
}

ParticleSystem* ParticleSystem::create() {
    return autoreleased(new ParticleSystem);
}

// Defined here because the vector member needs the complete Particle type, which the header only
// declares.
ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& textureFolder) {
    const auto read = ParticleSettings::read(dictionary);
    if (!read) {
        log("A particle file has no usable particle count or emitter type");
        return false;
    }
    Texture* found = findTexture(dictionary, textureFolder);
    if (!found)
        return false;
    // Nothing is assigned until both the settings and the texture are known, so a failure leaves
    // the system as it was.
    settings = *read;
    texture = found;
    blend = readBlend(dictionary);
    particles.reserve(settings.maxParticles);
    setPosition(settings.source.base);
    // Comes after the texture is set, since a reset activates only a system that has one.
    resetSystem();
    return true;
}

// Leaves a pause of emission in force. Without a texture the system stays inactive, so its next
// update finishes it.
void ParticleSystem::resetSystem() {
    particles.clear();
    elapsed = 0;
    owed = HEAD_START;
    active = texture != nullptr;
    finished = false;
}

int ParticleSystem::getParticleCount() const {
    return static_cast<int>(particles.size());
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // After the plain updates, so that particles are born where those have moved the emitter.
    scheduleUpdate(1);
}

void ParticleSystem::update(float seconds) {
    // While paused, the elapsed time stands still too, so the run neither ends nor finishes.
    // Emitting before moving gives newborns their first step in this same update.
    if (active && !emissionPaused)
        emit(seconds);
    for (Particle& particle : particles)
        move(particle, seconds);
    // Written as a negation so that an age that is not a number also counts as dead.
    std::erase_if(particles, [](const Particle& particle) { return !(particle.age < 1); });
    if (!active && particles.empty() && !finished)
        finish();
}

Vec2 ParticleSystem::emitterPlace() const {
    switch (positionType) {
    case PositionType::Free: return convertToWorldSpace({0, 0});
    case PositionType::Relative: return getPosition();
    default: return {0, 0};
    }
}

void ParticleSystem::emit(float seconds) {
    const auto room = static_cast<float>(settings.maxParticles - getParticleCount());
    // With 0.5 owed, 0.02 seconds at 100 a second make 2.5: two are born and 0.5 carries over. The
    // cap discards births that find no room, so a full system builds up no backlog.
    owed = std::min(owed + seconds * settings.emissionRate, room);
    if (owed >= 1) {
        const Vec2 birthplace = emitterPlace();
        for (; owed >= 1; --owed)
            particles.push_back(makeParticle(birthplace));
    }
    elapsed += seconds;
    // Checked after emitting, so a duration of 0 still emits during one update.
    active = settings.duration < 0 || elapsed < settings.duration;
}

ParticleSystem::Particle ParticleSystem::makeParticle(Vec2 birthplace) const {
    Particle particle{.birthplace = birthplace};
    // A variance larger than the base can roll a life of zero or less; the floor keeps the rate
    // finite and positive.
    particle.agePerSecond = 1 / std::max(roll(settings.life), ParticleSettings::SHORTEST_LIFE);
    // The base is left out because initialising made it the node's own position.
    particle.position = roll(ParticleSettings::Spread<Vec2>{{0, 0}, settings.source.variance});
    particle.color.from = glm::clamp(roll(settings.startColor), 0.f, 1.f);
    particle.color.to = glm::clamp(roll(settings.endColor), 0.f, 1.f);
    particle.size = rollLength(settings.startSize, settings.endSize);
    particle.spin.from = roll(settings.startSpin);
    particle.spin.to = roll(settings.endSpin);
    particle.angle = toRadians(roll(settings.angle));
    if (settings.mode == ParticleSettings::Mode::Radius) {
        particle.radius = rollLength(settings.startRadius, settings.endRadius);
        particle.turnRate = toRadians(roll(settings.turnRate));
        return particle;
    }
    particle.velocity = heading(particle.angle) * roll(settings.speed);
    particle.radialAcceleration = roll(settings.radialAcceleration);
    particle.tangentialAcceleration = roll(settings.tangentialAcceleration);
    if (settings.facesDirection) {
        // Drawing negates the spin, so an angle of 90 is stored as -90. The rolled spins then
        // count only as a change: 10 to 40 turns the particle by 30 over its life.
        const float facing = -toDegrees(particle.angle);
        particle.spin = {facing, facing + particle.spin.to - particle.spin.from};
    }
    return particle;
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    particle.age += particle.agePerSecond * seconds;
    if (settings.mode == ParticleSettings::Mode::Radius) {
        particle.angle += particle.turnRate * seconds;
        // The minus sign starts the circle on the far side: angle 0 and radius 50 give (-50, 0).
        particle.position = -heading(particle.angle) * particle.radius.at(particle.age);
        return;
    }
    const float distance = glm::length(particle.position);
    // A particle exactly on the emitter has no outward direction; dividing by its zero distance
    // would spoil its position for good.
    const Vec2 outwards = distance > 0 ? particle.position / distance : Vec2(0);
    const Vec2 acceleration = settings.gravity + outwards * particle.radialAcceleration +
                              Vec2(-outwards.y, outwards.x) * particle.tangentialAcceleration;
    particle.velocity += acceleration * seconds;
    particle.position += particle.velocity * seconds;
}

void ParticleSystem::finish() {
    // Set before the callback, which may reset the system and so clear it again; the last test
    // then keeps the restarted system on stage. The callback is copied because it may replace
    // itself, and the system is held because it may remove it.
    finished = true;
    keepUntilFrameEnd(this);
    if (const auto callback = onFinished)
        callback();
    if (removesOnFinish && finished)
        removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Mat4& transform) {
    if (particles.empty() || !renderer.isDrawing())
        return;
    // Leads from a birthplace to the emitter's present space.
    const Mat4 fromBirthSpace = positionType == PositionType::Free       ? getWorldToNodeTransform()
                                : positionType == PositionType::Relative ? glm::inverse(getNodeToParentTransform())
                                                                         : Mat4(1);
    const Color4B tint(getDisplayedColor(), getDisplayedOpacity());
    const Material material{texture, blend, getProgramState()};

    // Shared by all systems and refilled on each draw, so its capacity is reused; two draws must
    // not overlap.
    static std::vector<Quad> quads;
    quads.clear();
    for (const Particle& particle : particles) {
        const Vec2 centre = transformPoint(fromBirthSpace, particle.birthplace) + particle.position;
        // Half the side, turned clockwise for positive spin. Size 10 without spin gives right (5,
        // 0) and up (0, 5).
        const Vec2 right = heading(-toRadians(particle.spin.at(particle.age))) * (particle.size.at(particle.age) / 2);
        const Vec2 up{-right.y, right.x};
        const Vec4 shade = particle.color.at(particle.age);
        // Alpha is multiplied in last, after the node's tint and opacity, so that it covers both.
        const Color4B color = (Color4F(shade.r, shade.g, shade.b, shade.a).toBytes() * tint).premultiplied();
        quads.push_back({{Vec3(centre - right + up, 0), color, {0, 0}},
                         {Vec3(centre - right - up, 0), color, {0, 1}},
                         {Vec3(centre + right + up, 0), color, {1, 0}},
                         {Vec3(centre + right - up, 0), color, {1, 1}}});
    }
    renderer.drawQuads(material, quads, transform);
}

} // namespace tessel
