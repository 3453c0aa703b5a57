/*
 * Turns a finished video into a form refresh and an analytics event, both looked up in one table
 * by the number of its kind. Separately, it polls the host's network state on a timer owned by a
 * node, so that a button can follow it.
 */
#include "app/ads/videoADManager.h"

#include "app/host/HostCalls.h"
#include "app/online/DcUtil.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/UIManager.h"

namespace {

constexpr float NETWORK_POLL_SECONDS = 1;

struct VideoKind {
    // Entries stand in the order of MovieType, so a new kind needs its row at the matching
    // position. Two rows may share a refresh name, as RewardAD_JewelAD does, and still send
    // different events.
    const char* refreshName;
    const char* event;
};

/// By `MovieType`.
constexpr VideoKind VIDEO_KINDS[]{
    {"RewardAD_CoinAD", "movie_randomcoin"},     {"RewardAD_DoubleCoinAD", "movie_doublecoin"},
    {"RewardAD_FreeLottery", "movie_lottery"},   {"RewardAD_JewelAD", "movie_dropdiamond"},
    {"RewardAD_Resurgence", "movie_resurgence"}, {"RewardAD_Gift", "movie_gift"},
    {"RewardAD_wingmanCoin", "wingman_coin"},    {"RewardAD_wingmanSpeed", "wingman_speed"},
    {"RewardAD_zhuanqShop", "wingman_shop"},     {"RewardAD_kingBox", "wingman_kingbox"},
    {"RewardAD_coinRain", "wingman_conirain"},   {"RewardAD_onlineDouble", "wingman_onlinecoin"},
    {"RewardAD_winLottery", "win_lottery"},      {"RewardAD_removeOneDay", "ad_removeOneDay"},
    {"RewardAD_pvpShop", "ad_pvpShop"},          {"RewardAD_upgrade", "ad_upgrade"},
    {"RewardAD_JewelAD", "ad_JewelAD"},          {"RewardAD_ChirsShop", "ad_ChirsAD"},
    {"RewardAD_Excitation", "ad_givePlane"},
};

} // namespace

std::string videoADManager::refreshNameOf(MovieType kind) {
    const VideoKind* video = cc::findAt(VIDEO_KINDS, static_cast<int>(kind));
    return video ? video->refreshName : "";
}

void videoADManager::getVideoTypeCallBack(MovieType kind) {
    // A kind outside the table neither refreshes a form nor sends an event.
    if (const VideoKind* video = cc::findAt(VIDEO_KINDS, static_cast<int>(kind))) {
        cc::UIManager::getInstance().callUIRefreshFunctionsWithName(video->refreshName, true);
        DcUtil::onEvent(video->event);
    }
}

void videoADManager::networkConnectedTimer(const std::string& key, cc::UIBase* node, NetworkCallback callback) {
    // The lambda owns the callback, so the caller's copy may go away while the timer runs. The
    // elapsed time it is passed is ignored.
    const auto report = [callback = std::move(callback)](float) {
        const bool connected = jniIsNetworkConnected();
        callback(connected, connected ? 2 : 1);
    };
    report(0);
    // The key names the timer on this node; closeUpdate needs the same key and node to stop it.
    node->schedule(report, NETWORK_POLL_SECONDS, key);
}

void videoADManager::closeUpdate(const std::string& key, cc::UIBase* node) {
    node->unschedule(key);
}
