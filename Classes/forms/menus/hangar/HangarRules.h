#pragma once

#include <optional>
#include <string>

class bign;

// What the hangar and its pop-ups share.
namespace qor {

/// The names by which the hangar's forms call on each other.
namespace HangarRefresh {
inline constexpr const char* PLANE_BOUGHT = "buyairCallBack";
inline constexpr const char* RECYCLE = "zhuanqRecycle";
inline constexpr const char* COINS_CREDITED = "OfflineReward";
inline constexpr const char* SHOP_COINS = "zhuanqShopcoin";
inline constexpr const char* DRAW_SEEN = "LuckyBoxSpine";
inline constexpr const char* SPEED_UP = "RewardAD_wingmanSpeed";
inline constexpr const char* KING_BOX = "RewardAD_kingBox";
inline constexpr const char* COIN_RAIN = "RewardAD_coinRain";
} // namespace HangarRefresh

/// An amount of wingman coins as every hangar label shows it: "1,234K".
std::string wingmanCoinText(const bign& amount);
bool hasWingmanCoins(const bign& amount);

/// Opens the notice in place of an earlier copy of it.
void showHangarNotice(const std::string& layout);
/// Whether the parking has room for one more plane. If not, a notice says so.
bool checkParkingRoom();
/// Takes the level's price and counts the purchase, or says why the plane can't be bought. The caller parks it.
bool payForHangarPlane(int level);

std::optional<int> firstEmptySlot();

/// A plane in the parking.
struct ParkedPlane {
    int level = 0;
    int slot = 0;
};
/// What a recycle sells: the lowest plane, the one in the highest slot among equals. Nothing while a box waits
/// unopened, or when the parking is empty.
std::optional<ParkedPlane> planeToRecycle();
/// The picture of a parked plane of that level.
std::string parkedPlaneFrame(int level);

/// So many seconds of the best level's income.
bign bestIncomeFor(int seconds);
bign coinRainAmount();

/// Credits the pending offline coins once, and saves them with the time up to which they were earned.
void payOfflineCoins();

} // namespace qor
