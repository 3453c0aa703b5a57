#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The slots for the results of the host's chat room and cloud data, called on the engine thread.
class ChatSDK {
public:
    using Text = const std::string&;

    static inline std::function<void()> _onInitResult;
    static inline std::function<void(Text)> _onJoinRoomResult;
    static inline std::function<void(Text)> _onJoinAutoAddRoomResult;
    static inline std::function<void(Text)> _onLeaveRoomResult;
    static inline std::function<void(Text)> _onGetUserListResult;
    static inline std::function<void(Text)> _onGetTalkHistoriesResult;
    static inline std::function<void(Text, Text, bool, Text, std::uint64_t)> _onTalkingResult;
    static inline std::function<void(Text, Text, int)> _onSetCloudDataResult;
    static inline std::function<void(Text, Text)> _onGetCloudDataResult;
};
