#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "tessel/net/HttpClient.h"

#include <vector>

namespace cc {
class FormBody;
}
namespace tessel {
class Node;
}

namespace qor {

/// One entry of a leaderboard.
struct RankUserData {
    std::string userId;
    float score = 0;

    bool operator==(const RankUserData&) const = default;
};

/// A stored text, and the user id of its owner.
struct UserData {
    std::string key;
    std::string value;

    bool operator==(const UserData&) const = default;
};

/// The client of the rank server: leaderboards of one score for each user, and texts stored by user and key. Every
/// request after the login is signed. Callbacks may be empty, and run on a later frame.
class BackendFuntion : public cc::SingletonT<BackendFuntion> {
public:
    using Text = const std::string&;
    using Done = std::function<void(bool ok, Text message)>;
    using RanksDone = std::function<void(const std::vector<RankUserData>&, Text message)>;
    using UserDataDone =
        std::function<void(const std::vector<UserData>&, const std::vector<std::string>& missing, Text message)>;

    enum class TimeStampAccuracy { Minutes, Seconds, Milliseconds, Microseconds, Nanoseconds };

    /// Names one leaderboard.
    struct Board {
        std::string tag;
        std::string type;
        std::string date;
    };

    void init(Text app, Text device, tessel::Node* debugNode);
    /// Once logged in it does nothing, and calls nothing.
    void login(Text platform, Text platformId, std::function<void(bool ok, bool refused)> done);

    void postRankScore(const Board& board, float score, Done done);
    /// The player's own entry is left out.
    /// At most `start` + `end` other players, the first that the reply names, however many it names.
    void pullRankUserData(const Board& board, int start, int end, int order, RanksDone done);
    void removeUserFromRank(Text user, const Board& board, Done done);
    void commitUserData(Text key, Text value, Done done);
    /// The records and the missing are of the users asked about, each at most once, whoever else the reply names.
    void pullUserData(Text key, const std::vector<std::string>& users, UserDataDone done);

    /// Since the epoch; empty for an unknown accuracy.
    static std::string getTimeStamp(TimeStampAccuracy accuracy);
    std::string genToken(Text stamp) const { return genToken(userId, stamp); }
    std::string genToken(Text user, Text stamp) const;
    /// Empty before the login.
    Text getUserId() const { return userId; }

    static void sendPostRequest(Text url, Text body, Text tag, tessel::HttpClient::Handler handler);
    static void sendGetRequest(Text url, Text tag, tessel::HttpClient::Handler handler);

    // Where a debugging build would show the traffic; this one shows nothing.
    void resetDebugUiNode(tessel::Node*) {}
    void createDebugLabel(Text /*name*/) {}
    void setDebugLabelString(Text /*name*/, Text /*text*/) {}
    void removeDebugLabel(Text /*name*/) {}

private:
    cc::FormBody signedBody(Text user) const;
    cc::FormBody signedBody(Text user, const Board& board) const;

    bool loggedIn = false;
    std::string appId;
    std::string uuid;
    std::string userId;
};

} // namespace qor
