#pragma once

#include "forms/common/FormBase.h"
#include "forms/shop/rewards/BoxOdds.h"
#include "qorCore/component/animation/AniPlayer.h"

namespace qor {

/// The opening of one box. Its prizes are rolled at once; their slots flicker through what they might hold and come to
/// rest one after the other. Nothing is granted until the player collects.
class BoxOpening : public FormBase {
public:
    explicit BoxOpening(Parameters&& parameters);

protected:
    /// From then on a box's last slot holds no debris.
    static bool hasEnoughDebris();

    /// Adds the next slot, with a roll unless it is given a `certainPrize`. Without its holder a slot gives nothing.
    void addSlot(Name holder, const BoxOdds& odds, std::optional<int> certainPrize = std::nullopt);

private:
    struct Slot {
        BoxOdds odds;
        int prize;
        float revealTime;
        tessel::Ref<cc::AniPlayer> picture;
    };

    void reveal(float seconds);
    void getBoxReward();

    std::vector<Slot> slots;
    float nextRevealTime;
    float time = 0;
};

} // namespace qor
