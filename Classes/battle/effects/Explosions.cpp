/*
 * Shows blasts through the current game layer, and wrecks by throwing copies of a body's sprites.
 * The copies come from the sprite pool: copyPiece dresses one, scatterDebris places it in the
 * scene, and throwPiece runs its flight and returns it to the pool at the end. The originals are
 * only read, so the body can be removed while its debris still flies.
 */
#include "battle/effects/Explosions.h"

#include "battle/effects/SpritePoolManager.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/GameManager.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/animation/Spine.h"
#include "tessel/actions/Actions.h"
#include "tessel/base/Random.h"
#include "tessel/scene/Sprite.h"

namespace qor {
namespace {

constexpr std::array LARGE_EXPLOSION{
    "particles/baozhalizi_l.plist", "particles/baozha_s1.plist", "particles/baozha_s2.plist",
    "particles/baozha_s3.plist",    "particles/baozha_s4.plist", "particles/baozhaguangquan2.plist",
    "particles/baozha_l.plist",
};
constexpr std::array SMALL_EXPLOSION{"particles/baozhaguangquan1.plist", "particles/baozha_s.plist"};

constexpr float LEAST_SPIN = 160;
constexpr float MOST_SPIN = 720;

void showParticles(std::span<const char* const> files, const tessel::Vec2& position) {
    if (GameLayer* layer = GameLayer::getCurrent()) {
        for (const char* file : files)
            layer->addParticleEffect(file, position);
    }
}

tessel::Sprite* copyPiece(const tessel::Sprite& original) {
    // A pooled sprite still carries the state of its last use, so the look is set again from the
    // original.
    tessel::Sprite* piece = SpritePoolManager::getInstance().getSprite();
    // Registration comes before the flight starts, so that the node already has its own action
    // manager when throwPiece runs the action.
    GameManager::getInstance().registerNodeUseCustomSchedulerAndActionManager(piece);
    piece->setTexture(original.getTexture());
    piece->setTextureRect(original.getTextureRect(), original.isTextureRectRotated());
    piece->setFlippedX(original.isFlippedX());
    piece->setRotation(original.getRotation());
    piece->setBlendFunc(original.getBlendFunc());
    // The last flight left the piece tinted black and hidden, and both must be undone before it is
    // shown again.
    piece->setColor(tessel::Color3B::WHITE);
    piece->setVisible(true);
    return piece;
}

/// `offset` is where the piece lay in the body.
void throwPiece(tessel::Sprite* piece, const tessel::Vec2& offset, const DebrisFlight& flight) {
    using namespace tessel::actions;
    using tessel::Random;
    const float seconds = Random::real(flight.shortestSeconds, flight.longestSeconds);
    // The draw gives the distance and the offset gives the side: a draw of 90 for a piece at x =
    // -12 moves it by -90, away from the body's centre. The two axes are drawn separately, so
    // pieces from the same corner still part.
    const float x = std::copysign(Random::real(flight.nearest, flight.furthest), offset.x);
    const float y = std::copysign(Random::real(flight.nearest, flight.furthest), offset.y);
    const float scale = Random::real(flight.smallestScale, flight.largestScale);
    // Only the sign of this number is used, to choose the direction of the spin.
    const float sense = Random::signedUnit();
    const float spin = std::copysign(Random::real(LEAST_SPIN, MOST_SPIN), sense);
    // The four changes share one duration and run together. Giving the sprite back must stay last,
    // because the pool may then hand it to another user.
    piece->runAction(sequence({
        spawn({ease(moveBy(seconds, {x, y}), tessel::Easing::SineOut), scaleTo(seconds, scale), rotateBy(seconds, spin),
               ease(tintTo(seconds, 0, 0, 0), tessel::Easing::ExponentialIn)}),
        hide(),
        call([piece] { SpritePoolManager::getInstance().recoverSprite(piece); }),
    }));
}

} // namespace

void showExplosion(Explosion kind, const tessel::Vec2& position) {
    if (kind == Explosion::Large) {
        showParticles(LARGE_EXPLOSION, position);
    } else if (kind == Explosion::Small) {
        showParticles(SMALL_EXPLOSION, position);
        // The small blast adds a skeleton animation to its particles, while the large one consists
        // of particles alone.
        showSkeletonEffect("baozha", "16", position);
    }
}

void showSkeletonEffect(const char* file, const char* animation, const tessel::Vec2& position) {
    GameLayer* layer = GameLayer::getCurrent();
    // Without a current layer the effect is null too, so one test covers both a missing battle and
    // an effect that could not be added.
    if (cc::Spine* effect = layer ? layer->addSpineEffect(file, animation) : nullptr)
        effect->setPosition(position);
}

void scatterDebris(cc::AniPlayer* body, tessel::Node& owner, float scale, const DebrisFlight& flight) {
    // The pieces become children of the owner's parent, so that they outlast the owner. An owner
    // outside the scene tree offers no place for them.
    if (!body || !owner.getParent())
        return;
    const std::vector<tessel::Node*> parts = body->getPlayerChildrenVec();
    if (parts.size() == 1)
        return;
    const tessel::Vec2 centre = body->convertToWorldSpace({0, 0});
    for (const tessel::Node* part : parts) {
        const auto* sprite = dynamic_cast<const tessel::Sprite*>(part);
        if (!sprite || !sprite->isVisible())
            return;
        tessel::Sprite* piece = copyPiece(*sprite);
        piece->setScale(scale);
        piece->setPosition(centre + sprite->getPosition());
        owner.getParent()->addChild(piece, owner.getLocalZOrder() - 1);
        throwPiece(piece, sprite->getPosition(), flight);
    }
}

} // namespace qor
