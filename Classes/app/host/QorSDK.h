#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>

/// The slots that the host's results are delivered to, on the engine thread. A result whose slot is empty is dropped.
class QorSDK {
public:
    using Text = const std::string&;

    /// Asks the host once and remembers the answer.
    static bool hasNotch();

    /// Results that arrive before the boot scene sets this are lost. The only member that host threads touch.
    static inline std::atomic<bool> isInit_{false};
    /// -1 not asked yet, 0 no, 1 yes.
    static inline int notchState_ = -1;

    /// The number of the latest video request, and what each unanswered request does when its video was watched.
    static inline int rewardIndex_ = 0;
    static inline std::map<int, std::function<void()>> rewardListeners_;
    static inline std::function<void(bool success, int index)> rewardAdCallback_;

    static inline std::function<void(int status, int product)> paymentCallback_;
    static inline std::function<void(Text)> paymentErrorCallback_;
    static inline std::function<void(Text)> receiveBillPricesCallback_;

    static inline std::function<void(int adType, Text tag)> adshowdCallback_;
    static inline std::function<void(int adType, Text tag)> adclickedCallback_;
    static inline std::function<void(int adType, Text tag)> adclosedCallback_;
    static inline std::function<void(Text, bool)> adloadCallback_;
    static inline std::function<void(int)> onADLoaded_Globle_;
    static inline std::function<void(Text, Text)> onSavoryeIconClickedCallback_;

    static inline std::function<void(int, bool, int)> snsCallback_;
    static inline std::function<void(int, bool)> achieveCallBack_;
    static inline std::function<void(bool, bool, Text, Text)> leaderBoardCallback_;
    static inline std::function<void(int, bool, Text)> serverCallback_;
    static inline std::function<void(int, bool, Text)> cacheCallback_;
    static inline std::function<void(Text)> receiveNotificationDataCallback_;
    static inline std::function<void(bool)> onNetworkStatusChanged_Globle_;
    static inline std::function<void()> onWebViewSuccessResult_;
    static inline std::function<void()> onWebViewCloseResult_;
};
