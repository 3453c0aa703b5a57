#pragma once

#include "qorCore/component/base/SelfWatcher.h"
#include "qorCore/component/server/ServerRecords.h"
#include "tessel/net/HttpClient.h"

#include <cstdint>
#include <vector>

namespace tessel {
class Texture;
}

namespace cc {

class FormBody;

using LanguageID = int;

/// The client of the game-service server. Each call is one request and is never repeated. Its callback, which may be
/// empty, runs on a later frame, unless this client is gone by then.
class ServerFunction {
public:
    using Text = const std::string&;
    using Done = std::function<void(bool ok, Text error)>;
    template <class Result>
    using DoneWith = std::function<void(bool ok, Text error, const Result&)>;
    template <class Record>
    using DoneWithList = DoneWith<std::vector<Record>>;
    template <class Record>
    using DoneWithRanks = DoneWith<std::map<int, std::vector<Record>>>;

    static constexpr LanguageID DEFAULT_LANGUAGE = 4;

    // Addresses, set before the first client is made.
    static inline std::string defaultBaseAddress;
    static inline std::string challengeAddress;
    static inline std::string countryAddress;

    /// The game's own client. The cloud save has a second.
    static ServerFunction& getInstance();
    /// Starts a country look-up.
    ServerFunction();
    virtual ~ServerFunction() = default;

    void initConfig(Text app, Text user, Text nick, Text gameVersion, LanguageID language, Text base,
                    bool registerUser);
    /// Looks the player's country up into `target`, which must live as long as this client.
    void getCountryCode(std::string& target, bool thenRegister);
    void registerUserInfo(Done done = nullptr);
    /// A reply that has no integer "status" calls nothing.
    void getServerTimeRange(std::function<void(bool open)> done);
    void sumbitCDkey(Text code, DoneWithList<CDkeyReward> done);
    /// Null when the download failed or brought no picture.
    void cacheImage(Text address, std::function<void(tessel::Texture*)> done);

    void sendPostRequest(Text url, Text body, Text tag, tessel::HttpClient::Handler handler);
    void sendGetRequest(Text url, Text tag, tessel::HttpClient::Handler handler);

    // These do nothing before `initConfig`.

    void postFeedback(Text text, Done done);
    void pullReply(DoneWithList<ReplyData> done);
    void pullAnnouncement(DoneWithList<AnnouncementData> done);
    void pullHrLamp(DoneWithList<LampData> done);
    void pullEmailData(DoneWithList<EmailData> done);
    void pullMultiEmailData(DoneWithList<EmailData> done);
    void notifyServerDeleteFeedback(Text key, Done done);
    void notifyServerDeleteEmail(Text id, Done done);
    void notifyServerDeleteMultiEmail(Text id, Done done);
    void pullActiveInfo(DoneWithList<ActiveData> done);
    void pullLevelActivityData(DoneWithList<LevelActivityData> done);
    /// With `cover`, `coverFlag` tells the server whether a lower score replaces a higher one.
    void postRankScore(Text score, Text tag, LeaderBoradType board, Done done, bool cover = false, int coverFlag = 0);
    void pullRankData(Text tag, LeaderBoradType board, int start, int end, DoneWithList<LeaderBoardData> done);
    void pullRankDataByAround(Text tag, LeaderBoradType board, int length, DoneWithList<LeaderBoardData> done);
    void postUserDefaultData(Text data, Done done);
    void pullUserDefaultData(DoneWith<std::string> done);

    // These ask at any time.

    void pullRankIncentive(Text tag, LeaderBoradType board, DoneWithRanks<RankIncentive> done);
    void pullRankIncentiveConfig(Text tag, LeaderBoradType board, DoneWithRanks<RankIncentiveInfo> done);
    void notifyServerDeleteRankIncentive(Text tag, LeaderBoradType board, Text key, Done done);
    void postChallengeResult(Text tag, LeaderBoradType board, Text winner, Text winnerInfo, Text loser, Text loserInfo,
                             Done done);
    void pullChallengeRank(Text tag, LeaderBoradType board, DoneWithList<std::pair<std::string, std::string>> done);
    void getRecordCount(LeaderBoradType board, Text tag, std::function<void(bool ok, int count)> done);
    /// 0 when the server does not tell.
    void getServerTime(std::function<void(std::uint64_t time)> done);

    /// Names the board and its current period.
    static std::string getExData(LeaderBoradType board);

    /// Two letters; "WW" until a look-up has succeeded.
    std::string countryCode = "WW";
    /// A JSON value that goes with rank scores.
    std::string extraData;

protected:
    /// The user id as the log may show it.
    virtual std::string loggedUserId() const { return uid; }

private:
    /// A body that is too long is refused, never cut.
    static constexpr std::size_t BODY_CAPACITY = 512;
    static constexpr const char* TOO_LONG = "request too long";

    /// With "?appid=" at its end.
    std::string addressOf(const char* path) const { return baseAddress + path + appQuery(); }
    std::string appQuery() const;
    std::string userInfo(bool withExtraData) const;
    void send(tessel::HttpRequest request, tessel::HttpClient::Handler handler);
    void later(std::function<void()> work) const;
    /// Does nothing before `initConfig`.
    void callService(const char* path, const FormBody& body, Text tag, tessel::HttpClient::Handler handler);

    std::string baseAddress = defaultBaseAddress;
    std::string appId;
    std::string uid;
    std::string nickName;
    std::string version;
    LanguageID languageId = DEFAULT_LANGUAGE;
    bool initialised = false;
    SelfWatcher watcher;
};

} // namespace cc
