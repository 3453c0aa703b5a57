/*
 * Runs one emitter from its record, which is found by name path. Each update emits, checks for the
 * end, then moves what lives. Every particle slot can have its own sub-emitter for each child
 * name, so most settings are passed down these lists. Changing the capacity or refreshing the
 * record ends in resetSystem, which starts the emitter over and drops its particles. When the
 * emitter is over, finish tells its owner and may remove the node.
 */
#include "qorCore/component/particles/ParticleSystemExtend.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleSystemQuadExtend.h"
#include "tessel/files/PropertyList.h"
#include "tessel/scene/DrawNode.h"

#include <algorithm>

namespace {

constexpr int UPDATE_PRIORITY = 1;
/// Sub-emitters multiply down the tree, so a list that would take it past these is left out.
constexpr std::int64_t MOST_COPIES = 1 << 12;
constexpr std::int64_t MOST_PARTICLES_OF_ALL_COPIES = 1 << 18;

constexpr int ZONE_PREVIEW_Z = 100;
constexpr float ZONE_PREVIEW_RADIUS = 50;
constexpr std::array ZONE_PREVIEW_COLORS{tessel::Color4F{0.7f, 0.7f, 0.7f, 0.4f}, tessel::Color4F{0.7f, 0, 0, 0.4f}};

cc::ExtendParticleDataManager& manager() {
    return cc::ExtendParticleDataManager::getInstance();
}

/// Cut towards zero, and held from 0 to `most`.
int wholeUpTo(float value, int most) {
    // 3.7 gives 3. The bound is applied before the cast, as casting a float too large for int is
    // undefined; NaN fails the comparison and gives 0.
    return value > 0 ? static_cast<int>(std::min(value, static_cast<float>(most))) : 0;
}

} // namespace

std::vector<ParticleSystemExtend*>& ParticleSystemExtend::getAllParticleSystems() {
    // Never deleted, so that an emitter leaving the stage while the program shuts down still finds
    // the list.
    static auto* onStage = new std::vector<ParticleSystemExtend*>;
    return *onStage;
}

ParticleSystemExtend* ParticleSystemExtend::createWithExtendParticalDataNamePath(const std::string& namePath) {
    ParticleSystemExtend* emitter = ParticleSystemQuadExtend::create();
    return emitter->initWithExtendParticalDataNamePath(namePath) ? emitter : nullptr;
}

bool ParticleSystemExtend::initWithExtendParticalDataNamePath(const std::string& path) {
    namePath = path;
    auto found = manager().getParticleDataByNamePath(namePath);
    if (!found)
        return false;
    record = std::move(found);
    // A time line that the record lacks leaves its checker unbound, which isBound tells later.
    for (int type = 0; type < Data::TimeLineCount; ++type)
        checkers[type] = Data::TimeLineChecker{cc::findIn(record->timeLines, type)};
    refreshBaseOptionsFromExtendParticleData();
    // Needs the checkers bound and the clock at 0, which the reset within the refresh has seen to.
    settings.life.base = atEmitterClock(Data::Life);
    return true;
}

bool ParticleSystemExtend::initWithFile(const std::string& file) {
    return initWithDictionary(tessel::readPropertyList(file).asMap());
}

bool ParticleSystemExtend::initWithDictionary(const tessel::ValueMap& dictionary) {
    // Read into a local first, so a dictionary that cannot be read leaves the settings untouched.
    const auto read = tessel::ParticleSettings::read(dictionary);
    if (!read)
        return false;
    settings = *read;
    setPosition(settings.source.base);
    setTotalParticles(settings.maxParticles);
    return true;
}

const cc::ExtendParticleData& ParticleSystemExtend::getRecord() const {
    // Gives an empty record while there is none, so that resetSystem, for one, can run before a
    // record is loaded.
    return cc::orEmpty(record.get());
}

void ParticleSystemExtend::refreshBaseOptionsFromExtendParticleData(cc::NameParts parts) {
    // The names lead down the tree: for a, b each sub-emitter a passes b on to its own, and an
    // empty rest means this emitter.
    if (!parts.empty()) {
        for (const auto& child : getSubEmitters(parts[0]))
            child->refreshBaseOptionsFromExtendParticleData(parts.subspan(1));
        return;
    }
    if (!record)
        return;
    using Mode = tessel::ParticleSettings::Mode;
    settings.mode = record->emitterMode == 0 ? Mode::Gravity : Mode::Radius;
    settings.duration = record->duration;
    settings.facesDirection = record->rotationIsDir;
    const auto* named = manager().getParticleDynamicTextrueData(record->dynamicTextureName);
    // A texture without frames counts as none, so a `dynamicTexture` that is set has at least one
    // frame.
    dynamicTexture = named && !named->frames.empty() ? named : nullptr;
    setBlendFunc(record->blend);
    applyTexture();
    // Stays last, because it restarts the emitter, which should happen with the new options in
    // place.
    setTotalParticles(record->totalParticles);
}

void ParticleSystemExtend::setTotalParticles(int count) {
    capacity = std::clamp(count, 0, MOST_PARTICLES);
    // The arrays only grow; a smaller count just uses fewer slots. New slots need sub-emitters of
    // their own, which take the z-order of the first in the list.
    if (capacity > particles.maxCount) {
        particles.init(capacity);
        for (auto& [childName, list] : subEmitters)
            fillSubEmitters(childName, list.empty() ? 0 : list[0]->getLocalZOrder(), list);
    }
    // 100 particles with a life of 2 make 50 a second. A life of 0 has no rate.
    emissionRate = settings.life.base > 0 ? static_cast<float>(capacity) / settings.life.base : 0;
    resetSystem();
}

void ParticleSystemExtend::setBlendAdditive(bool additive) {
    setBlendFunc(additive ? tessel::BlendFunc::ADDITIVE : tessel::BlendFunc::ALPHA_PREMULTIPLIED);
}

void ParticleSystemExtend::addParticleSystem(cc::NameParts parts, int childZOrder) {
    if (parts.empty())
        return;
    const std::string& childName = parts[0];
    const bool leadsOn = parts.size() > 1;
    // A name that leads on to others gets its list without a check for a record; the last name
    // needs one. The loop below hands on the rest, and an empty rest ends the descent.
    if (!subEmitters.contains(childName) &&
        (leadsOn || manager().getParticleDataByNamePath(namePath + cc::NAME_PATH_SEPARATOR + childName)))
        fillSubEmitters(childName, childZOrder, subEmitters[childName]);
    for (const auto& child : getSubEmitters(childName))
        child->addParticleSystem(parts.subspan(1), childZOrder);
}

void ParticleSystemExtend::fillSubEmitters(const std::string& childName, int childZOrder, SubEmitters& list) {
    const std::string childPath = namePath + cc::NAME_PATH_SEPARATOR + childName;
    // Counts this child over all copies of this emitter, in 64 bits so that the products do not
    // overflow. With 50 copies and a capacity of 100 that is 5000, more than the 4096 allowed, so
    // the list stays as it is.
    const std::int64_t childCopies = std::int64_t{copies} * capacity;
    const int childCapacity = cc::orEmpty(manager().getParticleDataByNamePath(childPath).get()).totalParticles;
    if (childCopies > MOST_COPIES || childCopies * childCapacity > MOST_PARTICLES_OF_ALL_COPIES)
        return;
    while (std::ssize(list) < capacity) {
        ParticleSystemExtend* child = list.emplace_back(ParticleSystemQuadExtend::create());
        // The child multiplies this number again when it fills lists of its own.
        child->copies = static_cast<int>(childCopies);
        child->initWithExtendParticalDataNamePath(childPath);
        // Has to follow the initialisation, whose reset lets the child emit. It waits until a
        // particle takes its slot.
        child->pauseEmissions();
        addChild(child, childZOrder, childName);
    }
}

std::span<const tessel::Ref<ParticleSystemExtend>>
ParticleSystemExtend::getSubEmitters(const std::string& childName) const {
    // An unknown name gives an empty span, so callers can loop without a check.
    return cc::orEmpty(cc::findIn(subEmitters, childName));
}

void ParticleSystemExtend::resetSystem() {
    // Needed because finish takes the emitter off the schedule.
    scheduleUpdate(UPDATE_PRIORITY);
    restartPath(getRecord().pathName);
    burstTimer = emitCounter = elapsed = previousElapsed = 0;
    loopCounter = particleCount = 0;
    active = true;
    emissionStopped = false;
    forEachSubEmitter([](ParticleSystemExtend& child) { child.resetSystem(); });
}

void ParticleSystemExtend::stopSystem() {
    emissionStopped = true;
    active = false;
    emitCounter = 0;
    elapsed = settings.duration;
    loopCounter = getRecord().loopCount;
    forEachSubEmitter([](ParticleSystemExtend& child) { child.stopSystem(); });
}

void ParticleSystemExtend::setEmissionStopped(bool stopped) {
    emissionStopped = stopped;
    forEachSubEmitter([stopped](ParticleSystemExtend& child) { child.setEmissionStopped(stopped); });
}

void ParticleSystemExtend::setGLProgramState(tessel::ProgramState* state) {
    setProgramState(state);
    forEachSubEmitter([state](ParticleSystemExtend& child) { child.setGLProgramState(state); });
}

void ParticleSystemExtend::setGLProgramState(cc::NameParts parts, std::size_t index, tessel::ProgramState* state) {
    // `index` is the position of this emitter's own name. For g, l, a, b the layer calls a with 2,
    // a calls its sub-emitters b with 3, and b, being last, applies the state to itself and
    // everything below.
    if (parts.size() == index + 1 && parts.back() == getName())
        setGLProgramState(state);
    else if (parts.size() > index + 1)
        for (const auto& child : getSubEmitters(parts[index + 1]))
            child->setGLProgramState(parts, index + 1, state);
}

void ParticleSystemExtend::onEnter() {
    scheduleUpdate(UPDATE_PRIORITY);
    Node::onEnter();
    getAllParticleSystems().push_back(this);
}

void ParticleSystemExtend::onExit() {
    unscheduleUpdate();
    Node::onExit();
    std::erase(getAllParticleSystems(), this);
}

tessel::Vec2 ParticleSystemExtend::getOrigin() const {
    if (getRecord().positionType == Data::Free)
        return convertToWorldSpace({0, 0});
    return getRecord().positionType == Data::Relative ? getPosition() : tessel::Vec2{0, 0};
}

void ParticleSystemExtend::update(float dt) {
    // While all are paused, a step time of at least 1 still lets updates through.
    if ((allPause_ && pauseStepTime_ < 1) || !record)
        return;
    // The callbacks of events, and of finishing, may remove this node.
    const tessel::Ref<Node> keepAlive{this};
    if (manager().previewMode && manager().previewIndex >= 0 && manager().previewNamePath == namePath)
        drawZonePreview(manager().previewIndex);

    dt *= globleTimeScale_;
    if (active)
        emit(dt);
    // After the last loop the clock starts from 0 once more and runs on, so the emitter finishes
    // when the duration has passed again and the last particle is dead.
    if (!record->loopForever && elapsed > settings.duration && particleCount == 0 && loopCounter >= record->loopCount) {
        finish();
        return;
    }
    stepParticles(dt);
    postStep();
}

void ParticleSystemExtend::emit(float dt) {
    const int target = wholeUpTo(atEmitterClock(Data::EmissionCount) * __totalParticleCountFactor, capacity);
    if (record->emitByRate)
        emitAtRate(target, dt);
    else
        emitBurst(std::min(target, capacity - particleCount), dt);

    elapsed = std::max(elapsed + dt, 0.0f);
    // With a duration of 2, a clock going from 0.5 to 0.6 covers 25 to 30 percent. Without a
    // positive duration there are no percentages and no events.
    if (const float duration = settings.duration; !emissionStopped && duration > 0)
        fireEvents(record->emitterEvents, previousElapsed * 100 / duration, elapsed * 100 / duration, {0, 0});
    // Comes after the events, which need the clock before it goes back to 0. The next line then
    // lets a new pass begin at 0 percent.
    endPassIfDue();
    previousElapsed = elapsed;
}

void ParticleSystemExtend::emitBurst(int target, float dt) {
    if (!checkers[Data::BurstInterval].isBound()) {
        addParticles(target);
    } else if (target > 0 && burstTimer >= atEmitterClock(Data::BurstInterval)) {
        addParticles(target);
        burstTimer = 0;
    } else {
        burstTimer += dt;
    }
}

void ParticleSystemExtend::emitAtRate(int target, float dt) {
    const int freeSlots = capacity - particleCount;
    const float life = settings.life.base;
    emissionRate = life == 0 ? 0 : static_cast<float>(target) / life;
    // Particles without a life span have no rate, so they fill the free slots at once.
    if (life == 0 && target > 0)
        addParticles(freeSlots);
    if (emissionRate == 0)
        return;
    // Stands still while the emitter is full; otherwise the time would build up and come out as
    // one big burst.
    if (freeSlots > 0)
        emitCounter = std::max(emitCounter + dt, 0.0f);
    // At 50 a second, 0.05 seconds make 2.5, so 2 are born. The subtraction below takes 0.04 off
    // and keeps 0.01 towards the next one.
    const int due = wholeUpTo(emitCounter * emissionRate, freeSlots);
    // An emitter shows a particle in its very first frame.
    addParticles(due < 1 && elapsed <= 0 ? 1 : due);
    emitCounter -= static_cast<float>(due) / emissionRate;
}

void ParticleSystemExtend::endPassIfDue() {
    // Once emission has stopped, a limited emitter's clock must run past the duration, or update
    // would not see the end. An endless one keeps wrapping.
    if (elapsed <= settings.duration || (emissionStopped && !record->loopForever))
        return;
    elapsed = burstTimer = 0;
    if (record->loopForever)
        emitCounter = 0;
    else if (++loopCounter >= record->loopCount)
        pauseEmissions();
}

void ParticleSystemExtend::fireEvents(const std::vector<cc::EventData>& events, float fromPercent, float toPercent,
                                      tessel::Vec2 point) {
    // Relies on events sorted by percent, as the loop stops at the first one beyond the step. Of
    // events at 10, 40 and 60, a step from 30 to 50 fires the one at 40.
    auto event = std::find_if(events.begin(), events.end(),
                              [fromPercent](const cc::EventData& one) { return one.percent >= fromPercent; });
    for (; event != events.end() && event->percent <= toPercent; ++event)
        manager().fireEvent(*event, this, point);
}

void ParticleSystemExtend::finish() {
    // Comes before the callbacks, so that a resetSystem called from onFinished can schedule the
    // emitter again.
    unscheduleUpdate();
    // Called through a copy, since the callback may replace or clear the member while it runs.
    if (const auto callback = onFinished)
        callback();
    // Without either flag the emitter stays in place, idle, until it is reset.
    if (!record->autoRemoveOnFinish && !autoRemoveOnFinish)
        return;
    if (const auto callback = onRemoved)
        callback();
    // Preview only hides the node, after its owner has been told that it is gone.
    if (manager().previewMode)
        setVisible(false);
    else
        removeFromParentAndCleanup(true);
}

/// Grey is the zone at the chosen point of its time lines, red the zone as it is now.
void ParticleSystemExtend::drawZonePreview(int pointIndex) {
    const auto atPoint = [&](int type) {
        const auto& points = cc::orEmpty(cc::findIn(record->timeLines, type)).points;
        return cc::orEmpty(cc::findAt(points, pointIndex)).value;
    };
    const std::array sizes{tessel::Vec2{atPoint(Data::ZoneWidth), atPoint(Data::ZoneHeight)},
                           tessel::Vec2{atEmitterClock(Data::ZoneWidth), atEmitterClock(Data::ZoneHeight)}};
    for (int i = 0; i < std::ssize(sizes); ++i) {
        // Runs with every preview update, so the shape of the last one has to go first.
        removeChildByTag(ZONE_PREVIEW_TAG + i);
        auto* shape = tessel::DrawNode::create();
        addChild(shape, ZONE_PREVIEW_Z, ZONE_PREVIEW_TAG + i);
        const tessel::Vec2 half = sizes[i] / 2.0f;
        if (record->createZoneShape == Data::RectangleZone) {
            shape->drawSolidRect(-half, half, ZONE_PREVIEW_COLORS[i]);
        } else if (record->createZoneShape == Data::EllipseZone) {
            // Drawn as a circle and stretched to the zone: a zone of 200 by 100 has halves of 100
            // and 50, which gives scales of 2 and 1.
            shape->drawSolidCircle({0, 0}, ZONE_PREVIEW_RADIUS, ZONE_PREVIEW_COLORS[i]);
            shape->setScale(half.x / ZONE_PREVIEW_RADIUS, half.y / ZONE_PREVIEW_RADIUS);
        }
    }
}
