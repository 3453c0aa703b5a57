#pragma once

#include "qorCore/component/animation/BaseAniPlayer.h"
#include "qorCore/component/base/CreateSimpleT.h"

namespace cc {

/// The node that shows an actor's editor animation. The clip or skeleton player inside it can be exchanged without
/// the owner noticing. Without an inner player every operation does nothing or answers a neutral value.
class AniPlayer : public CreateSimpleT<AniPlayer, tessel::Node> {
public:
    /// Each gives null when there is no such animation.
    static AniPlayer* create(BaseAniPlayer* player);
    static AniPlayer* create(const AnimationID& id);
    static AniPlayer* create(int classId, int action, int sequence = 0, bool selfUpdate = true,
                             AniPlayState state = AniPlayState::Loop, AniPlayType type = AniPlayType::Forward);
    static AniPlayer* create(const std::string& name, int action, int sequence = 0, bool selfUpdate = true,
                             AniPlayState state = AniPlayState::Loop, AniPlayType type = AniPlayType::Forward);

    explicit AniPlayer(BaseAniPlayer* player);

    /// The inner player; null after a reset to an animation that does not exist.
    BaseAniPlayer* getPlayer() const { return player; }

    AniPlayer* clone(bool unused) const;
    /// Safe inside a callback of the inner player: one that is replaced goes in the next frame.
    void resetAnimation(const AnimationID& id);

    virtual AniPlayerType getPlayerType() const;
    virtual void setPlayOverFunction(BaseAniPlayer::PlayOverFunction function);
    virtual void setCustomBlendFunc(const tessel::BlendFunc& blend);
    void setCheckI18nFunc(BaseAniPlayer::I18nFunction function, const std::string& key);
    tessel::Rect getCollisionBox() const;
    tessel::Rect getAttackBox() const;
    std::vector<tessel::Node*> getPlayerChildrenVec() const;

    void update(float seconds) override;
    void setColor(const tessel::Color3B& value) override;
    const tessel::Color3B& getColor() const override;

private:
    void setPlayer(BaseAniPlayer* value);

    tessel::Ref<BaseAniPlayer> player;
};

} // namespace cc
