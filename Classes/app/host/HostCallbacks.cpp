/*
 * Carries host results from whatever thread they arrive on to the engine thread. Each function
 * picks a slot and queues a call to it with copies of the arguments. Results for QorSDK pass the
 * boot check first, while those for ChatSDK are queued unconditionally. Finished videos take a
 * detour through FINISH_VIDEO, which also settles the listener stored for the request.
 */
#include "app/host/HostCallbacks.h"

#include "app/host/ChatSDK.h"
#include "app/host/QorSDK.h"
#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/tools/Tools.h"

namespace HostCallbacks {

namespace {

/// Only the slot's address is taken here; what it holds is looked at on the engine thread.
template <class Slot, class... Arguments>
void deliver(const Slot& slot, Arguments... arguments) {
    // Arguments are deduced by value, so a `Text` parameter becomes a string of its own that
    // outlives the host's call. The slot is captured by reference and must therefore have static
    // lifetime, as the members of QorSDK and ChatSDK do. A slot that is replaced before the queue
    // runs is called with its new content.
    cc::Tools::pushFunctionToTesselThread([&slot, arguments...] { cc::callIfSet(slot, arguments...); });
}

template <class Slot, class... Arguments>
void deliverOnceBooted(const Slot& slot, Arguments... arguments) {
    // Checked on the host's thread when the result arrives, not when it is delivered. A result
    // that comes too early is not kept for later.
    if (QorSDK::isInit_) {
        deliver(slot, arguments...);
    }
}

// A function object in the shape of a slot, so that it can go through the same delivery. The
// general callback hears of success and failure alike, and before the listener runs.
const std::function<void(bool, int)> FINISH_VIDEO = [](bool success, int index) {
    cc::callIfSet(QorSDK::rewardAdCallback_, success, index);
    // Taken out of the map whatever the outcome, so a request is settled once: after (false, 4), a
    // later (true, 4) finds no listener. Removal comes before the call, which leaves the listener
    // free to start another video. An unknown index gives an empty handle.
    const auto listener = QorSDK::rewardListeners_.extract(index);
    if (listener && success) {
        cc::callIfSet(listener.mapped());
    }
};

} // namespace

void pr(int product, int status) {
    if (status == PAID) {
        // The slot takes the status first, the reverse of this function's order. As other statuses
        // stop here, the slot sees only PAID.
        deliverOnceBooted(QorSDK::paymentCallback_, status, product);
    }
}

void pe(Text error) {
    deliverOnceBooted(QorSDK::paymentErrorCallback_, error);
}

void ps(Text prices) {
    deliverOnceBooted(QorSDK::receiveBillPricesCallback_, prices);
}

void rr(bool success, int index) {
    // The listener map has no lock, so it is touched on the engine thread inside FINISH_VIDEO and
    // not here.
    deliverOnceBooted(FINISH_VIDEO, success, index);
}

void aws(int adType, Text tag) {
    deliverOnceBooted(QorSDK::adshowdCallback_, adType, tag);
}

void awc(int adType, Text tag) {
    deliverOnceBooted(QorSDK::adclickedCallback_, adType, tag);
}

void awd(int adType, Text tag) {
    deliverOnceBooted(QorSDK::adclosedCallback_, adType, tag);
}

void adloaded(int adType) {
    deliverOnceBooted(QorSDK::onADLoaded_Globle_, adType);
}

void lar(Text tag, bool success) {
    deliverOnceBooted(QorSDK::adloadCallback_, tag, success);
}

void savoryeiconclicked(Text first, Text second) {
    deliverOnceBooted(QorSDK::onSavoryeIconClickedCallback_, first, second);
}

void networkstatus(bool connected) {
    deliverOnceBooted(QorSDK::onNetworkStatusChanged_Globle_, connected);
}

void sns(int request, bool success, int extra) {
    deliverOnceBooted(QorSDK::snsCallback_, request, success, extra);
}

void gr(int id, bool success) {
    deliverOnceBooted(QorSDK::achieveCallBack_, id, success);
}

void lb(bool submitted, bool success, Text board, Text data) {
    deliverOnceBooted(QorSDK::leaderBoardCallback_, submitted, success, board, data);
}

void sr(int request, bool success, Text data) {
    deliverOnceBooted(QorSDK::serverCallback_, request, success, data);
}

void url(int request, bool success, Text path) {
    deliverOnceBooted(QorSDK::cacheCallback_, request, success, path);
}

void nd(Text data) {
    deliverOnceBooted(QorSDK::receiveNotificationDataCallback_, data);
}

void wvsuccess() {
    deliverOnceBooted(QorSDK::onWebViewSuccessResult_);
}

void wvclose() {
    deliverOnceBooted(QorSDK::onWebViewCloseResult_);
}

void onInit() {
    deliver(ChatSDK::_onInitResult);
}

void onJoinRoom(Text result) {
    deliver(ChatSDK::_onJoinRoomResult, result);
}

void onJoinAutoAddRoom(Text result) {
    deliver(ChatSDK::_onJoinAutoAddRoomResult, result);
}

void onLeaveRoom(Text result) {
    deliver(ChatSDK::_onLeaveRoomResult, result);
}

void onGetUserList(Text result) {
    deliver(ChatSDK::_onGetUserListResult, result);
}

void onGetTalkHistories(Text result) {
    deliver(ChatSDK::_onGetTalkHistoriesResult, result);
}

void onTalking(Text first, Text second, bool flag, Text third, Text number) {
    // The number is parsed here, before queueing, because the slot expects an integer and not
    // text.
    deliver(ChatSDK::_onTalkingResult, first, second, flag, third, cc::Tools::toUInt64(number));
}

void onSetCloudData(Text key, Text value, int status) {
    deliver(ChatSDK::_onSetCloudDataResult, key, value, status);
}

void onGetCloudData(Text key, Text value) {
    deliver(ChatSDK::_onGetCloudDataResult, key, value);
}

} // namespace HostCallbacks
