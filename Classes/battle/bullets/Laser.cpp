/*
 * Runs a laser beam as one long-lived attacker whose length is cut by what it hits. The state
 * shared by hit tests, drawing and the end effect is reach, a height in world units and not a
 * length. attackLogic sets it to the full distance, hits lower it through onAttackedTarget, and
 * getLength turns it into a length along the beam. Turning lasers also run update, which ages them
 * and aims them at the nearest target.
 */
#include "battle/bullets/Laser.h"

#include "battle/collision/AttackManager.h"
#include "battle/collision/Collision.h"
#include "battle/effects/HeroParticles.h"
#include "battle/flow/GameManager.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "qorCore/component/particles/Particle.h"
#include "tessel/loop/Director.h"
#include "tessel/particles/ParticleSystem.h"
#include "tessel/render/Renderer.h"
#include "tessel/render/TextureCache.h"

namespace qor {
namespace {

constexpr int ATTACK_DIVISOR = 5;
constexpr float STRAIGHT_UP = 90;
/// A turning laser follows targets up to this many degrees from straight up.
constexpr float MAX_TURN = 70;
/// Lifts the box of the player's fixed beam, so that it starts in front of the gun.
constexpr float PLAYER_BOX_LIFT = 10;
/// A beam whose direction has a smaller sine counts as horizontal.
constexpr float FLATTEST_SINE = 1e-4f;

} // namespace

Laser* Laser::create(BulletEmitter* emitter) {
    return tessel::autoreleased(new Laser(*emitter));
}

Laser::Laser(BulletEmitter& emitter) {
    GameManager::getInstance().registerNodeUseCustomSchedulerAndActionManager(this);
    initFrom(emitter);
    if (!model->bulletImage.empty())
        texture = tessel::TextureCache::instance().addImage(model->bulletImage);
    // Repeating along the beam is what lets draw use texture coordinates outside 0 to 1.
    if (texture)
        texture->setWrap(tessel::Wrap::ClampToEdge, tessel::Wrap::Repeat);
}

Laser::~Laser() = default;

int Laser::fullReach() {
    return truncateToInt(2 * tessel::Director::instance().getWinSize().height);
}

void Laser::onEnter() {
    Node::onEnter();
    joinHitTests();
    // The null test keeps a laser that enters the scene again from getting a second end effect.
    if (!endEffect && !model->bulletDeathEffects.empty())
        addEndEffect();
    if (turns())
        scheduleUpdate();
}

void Laser::addEndEffect() {
    endEffect = Node::create();
    endEffect->setPosition(0, getLength());
    addChild(endEffect);
    for (int effect : model->bulletDeathEffects) {
        for (const std::string& file : HeroParticles::getParticles(saturatingSubtract(effect, PARTICLE_EFFECT_BASE))) {
            tessel::ParticleSystem* system = cc::Particle::create(file);
            system->setPositionType(tessel::ParticleSystem::PositionType::Free);
            endEffect->addChild(system);
        }
    }
}

void Laser::onExit() {
    Node::onExit();
    leaveHitTests();
    // Removal may drop the last reference while update is still running on this laser, so it is
    // held until the frame ends.
    tessel::keepUntilFrameEnd(this);
}

// Stopping hides the beam and takes it off the attackers but leaves the node in place, so it can
// be switched on again. A laser outside the scene is not registered here; onEnter joins the hit
// tests.
void Laser::setFiring(bool firing) {
    setVisible(firing);
    if (firing && isRunning())
        AttackManager::getInstance().regiestAttacker(this);
    else
        AttackManager::tryRemoveAttacker(this);
}

void Laser::update(float /*seconds*/) {
    if (ageOneFrame()) {
        // Nothing may follow this but the return, since onDie takes the laser out of the scene.
        onDie(getPosition(), 0);
        return;
    }
    const tessel::Vec2 start = convertToWorldSpace({0, 0});
    float turn = 0;
    if (const Node* target = AttackManager::getInstance().getNearestTarget(start, playerSide)) {
        const tessel::Vec2 way = target->convertToWorldSpace({0, 0}) - start;
        // With x as the first argument the angle is measured from straight up, positive to the
        // right. A target 100 right and 100 up gives 45, so the rotation is 135; one straight
        // below gives 180, which is beyond MAX_TURN, and the beam stays at 90.
        turn = tessel::toDegrees(std::atan2(way.x, way.y));
    } else {
        reach = fullReach();
    }
    setRotation(STRAIGHT_UP + (std::abs(turn) < MAX_TURN ? turn : 0));
}

int Laser::getAttack() {
    // Whole-number division: an attack of 23 does 4, and anything from 0 to 4 does nothing.
    return attack / ATTACK_DIVISOR;
}

void Laser::attackLogic(TargetList& targets) {
    // Has to come before the shape is built; otherwise the box would still have the length left by
    // the last hit, and targets beyond it could not be found once the way is free.
    reach = fullReach();
    const float startY = convertToWorldSpace({0, 0}).y;
    const PlacedShape shape = PlacedShape::of(*this, ATTACK_SHAPE);
    const AABB bounds = boundsOf(shape.polygon, shape.transform, BOUNDS_MARGIN);

    targetsByHeight.clear();
    for (auto place = targets.findNear(bounds, 0); place < targets.size();
         place = targets.findNear(bounds, place + 1)) {
        if (Attackable* target = targets.at(place))
            targetsByHeight.emplace_back(target->getPosY(), place);
    }
    // Sorted from the lowest up, so that the loop tries targets in that order and stops at the
    // first one for which attack returns true.
    std::ranges::sort(targetsByHeight);
    for (const auto& [y, place] : targetsByHeight) {
        // The box of a turning laser is centred on its start and so reaches behind it as well;
        // targets below the start are left out here.
        if (!(turns() && y < startY) && targets.attack(place, *this, shape))
            break;
    }
    if (endEffect)
        endEffect->setPosition(0, getLength());
}

void Laser::onAttackedTarget(Attackable* /*target*/, const tessel::Vec2& point, const tessel::Vec2& /*normal*/) {
    // Only shortens the beam: a contact at 412.7 sets 412, and a higher one afterwards changes
    // nothing.
    reach = std::min(reach, truncateToInt(point.y));
}

bool Laser::attackBy(Attacker* attacker, const b2PolygonShape& shape, const b2Transform& transform, bool bomb) {
    return takeShot(attacker, shape, transform, bomb, BulletEmitterM::SHOOTABLE_IF_MORTAL);
}

void Laser::onDie(const tessel::Vec2& /*position*/, int /*rotation*/) {
    removeFromParent();
}

float Laser::getHalfWidth() const {
    return texture ? texture->getContentSize().width * getScaleX() / 2 : 0;
}

// The height still to cover is divided by the sine of the slope. From a start at 200 to a reach of
// 800, a beam with a global rotation of 30 has a sine of -0.866 and a length of about 693. A
// nearly flat beam would divide by almost 0 and gets the full reach instead. Dividing by the
// global scale gives the length in the laser's own units, as draw and the end effect need it.
float Laser::getLength() const {
    const float sine = std::sin(tessel::toRadians(Tools::getGlobalRotation(this) - STRAIGHT_UP));
    const float height = std::trunc(static_cast<float>(reach) - convertToWorldSpace({0, 0}).y);
    const float length = std::abs(sine) < FLATTEST_SINE ? static_cast<float>(fullReach()) : std::abs(height / sine);
    const float scale = Tools::getGlobalScaleY(this);
    return scale != 0 ? length / scale : 0;
}

void Laser::getShapeAndTrans(int /*index*/, b2PolygonShape& shape, b2Transform& transform) {
    const tessel::Vec2 start = convertToWorldSpace({0, 0});
    const float end = static_cast<float>(reach);
    // For a fixed beam of the player from 200 to 800 this gives 300, with the centre at 510 after
    // the lift. On the other side the half height is the start itself and the centre is at 0, so a
    // start at 200 covers -200 to 200.
    const float halfHeight = playerSide ? (end - start.y) / 2 : start.y;
    tessel::Vec2 centre = start;
    if (!turns())
        centre.y = playerSide ? (start.y + end) / 2 + PLAYER_BOX_LIFT : 0;
    placeBox(shape, transform, glm::abs(tessel::Vec2(getHalfWidth(), halfHeight)), centre,
             Tools::getGlobalRotation(this));
}

void Laser::getAABB(int /*index*/, AABB& box) {
    const tessel::Vec2 start = convertToWorldSpace({0, 0});
    box = AABB::around(start, {getHalfWidth(), (static_cast<float>(reach) - start.y) / 2});
}

void Laser::draw(tessel::Renderer& renderer, const tessel::Mat4& transform) {
    if (!texture)
        return;
    const tessel::Size tile = texture->getContentSize();
    const float length = getLength();
    // Moves on with each draw and not with update, so beams that are not scheduled scroll too.
    scroll += scrollSpeed;
    if (scroll > tile.height)
        scroll -= tile.height;
    // On a beam shorter than the offset, this keeps the start of the texture area from rising
    // above 0.
    scroll = std::min(scroll, length);

    // The texture repeats along the beam, and a new tile starts at the scroll offset.
    tessel::Quad quad;
    quad.setArea({-tile.width / 2, 0, tile.width, length});
    // With a tile of 64, a length of 640 and a scroll of 32, the area starts at -9.5 and spans 10
    // tiles.
    quad.setTextureArea({0, (scroll - length) / tile.height, 1, length / tile.height});
    const tessel::BlendFunc blend =
        model->has(BulletEmitterM::ADDITIVE) ? tessel::BlendFunc::ADDITIVE : texture->getDefaultBlendFunc();
    renderer.drawQuad({texture, blend}, quad, transform);
}

} // namespace qor
