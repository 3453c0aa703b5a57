#pragma once

#include <map>
#include <string>

// What the game-service server sends.
namespace cc {

struct CDkeyReward {
    int goodsId = 0;
    int goodsCount = 0;

    bool operator==(const CDkeyReward&) const = default;
};

/// One object of a reply, whose members are up to the server: each text, number and flag by its name.
struct ServerRecord {
    std::map<std::string, std::string> fields;
};

struct ReplyData : ServerRecord {};
struct AnnouncementData : ServerRecord {};
struct LampData : ServerRecord {};
struct EmailData : ServerRecord {};
struct ActiveData : ServerRecord {};
struct LevelActivityData : ServerRecord {};
struct LeaderBoardData : ServerRecord {};
struct RankIncentive : ServerRecord {};
struct RankIncentiveInfo : ServerRecord {};

enum class LeaderBoradType { AllTime, Day, Week, Month };

} // namespace cc
