#pragma once

#include "data/WingmanManager.h"
#include "forms/common/Form.h"
#include "forms/common/VideoOffer.h"
#include "forms/menus/hangar/HangarRules.h"

#include <array>
#include <optional>
#include <vector>

namespace qor {

/// The wingman hangar, an idle game with a coin of its own. Planes are bought and parked, two of a level merge into one
/// of the next, and those sent round the track earn coins, also for an hour after the player has left. Videos buy a
/// speed-up and the UFO's gifts, and boxes drop by themselves. All that lasts is kept by `WingmanManager`.
class FormWingmanUI : public Form<FormWingmanUI> {
public:
    explicit FormWingmanUI(Parameters&& parameters);
    ~FormWingmanUI() override;

    void update(float seconds) override;

private:
    static constexpr int SLOTS = WingmanManager::PARKING_SLOTS;
    static constexpr int MOST_FLYING = 10;
    static constexpr const char* SPEED_UP_BUTTON = "or16";

    struct Parked {
        int level = 0;
        int slot = 0;
    };
    struct Pair {
        int level;
        int target;
        int source;
    };

    // Opening, leaving and the labels.
    void offlineCoin();
    void initGame();
    void initRefreshes();
    void initLeaving();
    void saveVisit();
    void activeTouchEvent();
    void removeTouchEvent();
    void updateGoldLabel();
    void updateGoldSpeedLabel();
    void refreshQuickBuyCoin();
    void refreshQuickBuyShowAirPlane();
    void refreshRuningLabel();
    void showRedPoint();
    /// Shows a particle box until its effect has ended; one that is showing plays on. False when it has no effect.
    bool playParticles(Name box);

    // The parking: FormWingmanUIParking.cpp.
    void initParking();
    cc::UIBase* getCarPort(int slot) const;
    void emptyPort(int slot);
    /// A king box is the better kind; `king` counts only where the slot holds a box.
    void updatePark(int slot, bool king);
    void greyParkedPlane(int slot);
    /// Into the first empty slot; false when there is none.
    bool park(int level, bool king = false);
    void quickBuy();
    void shopQuickBuy(int level);
    /// The first slot with the highest level in a list by slot.
    static Parked findSameAir(const std::vector<int>& levels);
    /// The levels by slot, with the top level left out because it can't merge.
    std::vector<int> allParkingAirID() const;
    /// The first two slots of the highest level that two slots share.
    std::optional<Pair> findPair() const;
    void showMergeTips();
    void quickMerge();
    void merge(const Pair& pair);
    void raiseBestLevel();
    void playMerge(const Pair& pair);
    /// The plane that a recycle sells, as the recycle question shows it (`planeToRecycle`).
    static std::optional<ParkedPlane> curParkingSmallestAirID() { return planeToRecycle(); }
    /// Sells the plane that `curParkingSmallestAirID` names.
    void recycle();
    void dropBox(int slot, bool king);
    void openGift(cc::UIBase* box, int slot, cc::Spine* skeleton, bool king);

    // The track: FormWingmanUIFlight.cpp.
    void relaunchPlanes();
    /// The first slot with the highest level among the planes on the ground; level 0 when there is none.
    Parked curParkingBestAirID() const;
    bool isCanTakeOff() const { return curParkingBestAirID().level > 0; }
    void onTakeOffTapped();
    /// Sends the best plane on the ground up, unless the track is full.
    void takeOff();
    void addFlyingPlane(const Parked& plane);
    tessel::Node* getFlyingPlane(int slot) const;
    /// Takes the slot's plane off the track, if it is flying.
    void land(int slot);
    void showRewardEffect(int level, int slot);
    void setSpeedUp();
    bign getIncomeRate() const;

    // Speed-up, gifts and the UFO: FormWingmanUIBoosts.cpp.
    void initSpeedUpButton();
    void initRewardCallBack();
    void addSpeedUp();
    void addKingBox();
    void rainCoins();
    void announce(const std::string& skeleton);
    void showTime();
    void refreshTime();
    void dropGift();
    void refreshKingGift();
    void initUFO();
    void showUFO();
    void refreshUfO();
    void sendUfoAway();

    WingmanManager& hangar = WingmanManager::getInstance();
    VideoOffer speedUpVideo{
        this,
        MovieType::WingmanSpeed,
        {.button = SPEED_UP_BUTTON, .noNetwork = "or48", .waiting = "or47", .hiddenOnPlay = "or49"}};
    tessel::Ref<tessel::EventListener> touchListener;
    tessel::Ref<tessel::Node> quickBuyIcon;
    bool leaving = false;
    int flyingCount = 0;
    int relaunchesLeft = 0;
    std::array<double, SLOTS> lastPaymentTimes{};
    bool offlineCoinsOwed = false; ///< Until the pop-up that pays them has opened.
    int kingDropsLeft = 0;
    int excessSpeedUpSeconds = 0; ///< What the last video added beyond the longest speed-up.
};

} // namespace qor
