#pragma once

#include <string>

/// What a host calls to report a result, from any thread. Each call copies its arguments, and the matching slot runs
/// later on the engine thread, in the order of the calls.
namespace HostCallbacks {

using Text = const std::string&;

/// The status of `pr` for a product that is paid for.
constexpr int PAID = 0;

// These go to QorSDK, and are dropped until the game has booted far enough.
/// A purchase ended, or an owned product is reported again.
void pr(int product, int status);
/// A purchase failed.
void pe(Text error);
/// The store's prices.
void ps(Text prices);
/// A rewarded video ended.
void rr(bool success, int index);
/// An ad was shown, clicked, closed.
void aws(int adType, Text tag);
void awc(int adType, Text tag);
void awd(int adType, Text tag);
void adloaded(int adType);
/// An ad finished loading, or failed to.
void lar(Text tag, bool success);
void savoryeiconclicked(Text first, Text second);
void networkstatus(bool connected);
/// A social request, such as a login, ended.
void sns(int request, bool success, int extra);
/// An achievement was reported.
void gr(int id, bool success);
/// A leaderboard request ended.
void lb(bool submitted, bool success, Text board, Text data);
/// A server request ended.
void sr(int request, bool success, Text data);
/// A download was cached.
void url(int request, bool success, Text path);
/// A notification's data.
void nd(Text data);
void wvsuccess();
void wvclose();
/// Hosts may call these two; the game has no use for them.
inline void hal() {}
inline void pv() {}

// These go to ChatSDK at any time.
void onInit();
void onJoinRoom(Text result);
void onJoinAutoAddRoom(Text result);
void onLeaveRoom(Text result);
void onGetUserList(Text result);
void onGetTalkHistories(Text result);
/// `number` is the decimal text of an unsigned 64-bit value.
void onTalking(Text first, Text second, bool flag, Text third, Text number);
void onSetCloudData(Text key, Text value, int status);
void onGetCloudData(Text key, Text value);

} // namespace HostCallbacks
