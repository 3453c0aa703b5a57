/*
 * Wraps one inner player in a node that stays in the scene while the inner one is swapped. The
 * factories build the inner player first and give null without it, so a new wrapper starts with
 * one. After that, calls are forwarded to the inner player, and with none they do nothing or
 * return a neutral value. Colour too lives on the inner player, not on this node.
 */
#include "qorCore/component/animation/AniPlayer.h"

#include "qorCore/component/tools/Tools.h"

namespace cc {

AniPlayer* AniPlayer::create(BaseAniPlayer* player) {
    return player ? CreateSimpleT::create(player) : nullptr;
}

AniPlayer* AniPlayer::create(const AnimationID& id) {
    return create(BaseAniPlayer::create(id));
}

AniPlayer* AniPlayer::create(int classId, int action, int sequence, bool selfUpdate, AniPlayState state,
                             AniPlayType type) {
    return create(BaseAniPlayer::create(classId, action, sequence, selfUpdate, state, type));
}

AniPlayer* AniPlayer::create(const std::string& name, int action, int sequence, bool selfUpdate, AniPlayState state,
                             AniPlayType type) {
    return create(BaseAniPlayer::create(name, action, sequence, selfUpdate, state, type));
}

AniPlayer::AniPlayer(BaseAniPlayer* player) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setPlayer(player);
}

// Does not remove a previous inner player; resetAnimation does that before it calls this. Null is
// allowed and leaves the wrapper empty.
void AniPlayer::setPlayer(BaseAniPlayer* value) {
    player = value;
    if (player) {
        player->setCameraMask(getCameraMask());
        addChild(player);
    }
}

// The inner player clones itself, and the new wrapper then takes this node's scale and rotation.
// Position is not copied, so the caller places the clone.
AniPlayer* AniPlayer::clone(bool) const {
    AniPlayer* copy = player ? create(player->clone(false)) : nullptr;
    if (copy) {
        copy->setScale(getScaleX(), getScaleY());
        copy->setRotation(getRotation());
    }
    return copy;
}

// A player of the right kind is reused. An id without an animation has kind None, so a clip or
// skeleton player is then dropped and the wrapper ends up empty.
void AniPlayer::resetAnimation(const AnimationID& id) {
    if (player && player->getPlayerType() == BaseAniPlayer::getPlayerType(id)) {
        player->resetAnimation(id);
        return;
    }
    if (player) {
        // Removal comes later, so the old player is hidden now; otherwise it would show together
        // with its successor until then.
        player->setVisible(false);
        Tools::removeFromParentLater(player);
    }
    setPlayer(BaseAniPlayer::create(id));
}

AniPlayerType AniPlayer::getPlayerType() const {
    return player ? player->getPlayerType() : AniPlayerType::None;
}

void AniPlayer::setPlayOverFunction(BaseAniPlayer::PlayOverFunction function) {
    if (player) {
        player->setPlayOverFunction(std::move(function));
    }
}

void AniPlayer::setCustomBlendFunc(const tessel::BlendFunc& blend) {
    if (player) {
        player->setCustomBlendFunc(blend);
    }
}

void AniPlayer::setCheckI18nFunc(BaseAniPlayer::I18nFunction function, const std::string& key) {
    if (player) {
        player->setI18nFunc(std::move(function), key);
    }
}

tessel::Rect AniPlayer::getCollisionBox() const {
    return player ? player->getCollisionBox() : tessel::Rect{};
}

tessel::Rect AniPlayer::getAttackBox() const {
    return player ? player->getAttackBox() : tessel::Rect{};
}

std::vector<tessel::Node*> AniPlayer::getPlayerChildrenVec() const {
    return player ? player->getChildren() : std::vector<tessel::Node*>{};
}

void AniPlayer::update(float seconds) {
    if (player) {
        player->update(seconds);
    }
}

void AniPlayer::setColor(const tessel::Color3B& value) {
    if (player) {
        player->setColor(value);
    }
}

const tessel::Color3B& AniPlayer::getColor() const {
    return player ? player->getColor() : tessel::Color3B::WHITE;
}

} // namespace cc
