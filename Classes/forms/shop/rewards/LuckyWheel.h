#pragma once

#include "data/GameTypes.h"
#include "forms/common/FormBase.h"

#include <array>

namespace qor {

class LotteryTable;

/// What both wheels of fortune share. The result is drawn and the slots are dealt before a spin; the spin then speeds
/// up, and brakes over the distance that brings the drawn slot under the pointer. Closing the prize pop-up deals anew.
class LuckyWheel : public FormBase {
public:
    static constexpr int SLOT_COUNT = 14;
    /// So many spins earn each wheel's bonus.
    static constexpr int SPINS_FOR_BONUS = 10;

    explicit LuckyWheel(Parameters&& parameters);

    void update(float seconds) override;

protected:
    /// Draws the next result and deals the slots.
    void initLotteryStatus();
    /// False from the start of a spin until its prize was collected.
    bool isReady() const { return phase == Phase::Ready; }
    /// Starts a spin. One that is earned while another runs, as by a late video, follows it.
    void theRotation();

    /// The table for the next draw.
    virtual const LotteryTable& setLotteryType() const = 0;
    /// The prize pop-up was closed, and the next result is drawn.
    virtual void onPrizeCollected() = 0;

private:
    enum class Phase { Ready, Spinning, ShowingPrize };

    /// In degrees and frames. A fresh one is the wheel between spins.
    struct Motion {
        float speed = 3;
        float acceleration = 0.1f;
        bool stopping = false;
        int stopDistance = 0;
        float travelled = 0;
        bool restartPointer = true;
        bool restartWhenSlow = true;
    };

    void resetLotteryStatus();
    void getPlayerGetRewardBy_probability(const LotteryTable& table);
    void initRewardsTypes(const LotteryTable& table);
    void addSlot(int slot, const LotteryTable& table, int row);
    int getFinalAngelByLotteryRewardType() const;
    void turnplatePointer();
    void restPointer();
    void finalGetRewards();

    tessel::Ref<tessel::Node> wheel;
    std::array<float, SLOT_COUNT> angleOfRow{};
    std::optional<int> drawnRow;
    int drawnType = CANBUY_NONE;
    int drawnNumber = 0;
    Phase phase = Phase::Ready;
    int spinsOwed = 0;
    Motion motion;
};

} // namespace qor
