#pragma once

#include "app/online/BackendFuntion.h"

#include <random>

namespace qor {

/// Keeps the player on the rank server, and fetches the recorded races of players near the same tier, against which a
/// PvP race is flown. Nothing is retried by itself; the next reload tries again.
class FakePvpManager : public cc::SingletonT<FakePvpManager> {
public:
    using Done = std::function<void(bool ok)>;
    enum class State { Idle = 0, Busy = 1, Failed = 2, Refused = 3 };
    enum class TaskStatus { Pending = 0, Failed = 1, Succeeded = 2 };
    /// Reports its outcome once.
    using Task = std::function<void(Done)>;

    /// Logs in, which goes on to publish the tier and to download opponents. `keyOverride` replaces "UserData".
    void init(const std::string& appId, const std::string& uuid, float fightScore, float winRate, float tier,
              const std::string& keyOverride);
    /// With the host's app id and user id.
    void init(float fightScore, float winRate, float tier);
    void login();

    /// `done` hears whether new records reached `dataCallback`. While a request is under way it is dropped.
    void reloadUserData(Done done = nullptr);
    void loadPvpData(int distance);
    /// False, with nothing sent, before the login.
    bool commitUserData(const std::string& record);
    /// Downloads the player's own record; empty when there is none.
    void loadSelfData(std::function<void(const std::string& record)> done);

    // A commit posts its value only until the board has accepted one; a re-commit posts a new value in any case.
    void commitLevelInt(Done done) { commit(level, std::move(done)); }
    void commitFightScore(Done done) { commit(fight, std::move(done)); }
    void commitWinRate(Done done) { commit(wins, std::move(done)); }
    void reCommitLevelInt(float value, Done done = nullptr) { post(level, value, std::move(done)); }
    void reCommitFightScore(float value, Done done = nullptr) { post(fight, value, std::move(done)); }
    void reCommitWinRate(float value, Done done = nullptr) { post(wins, value, std::move(done)); }

    static void waitTaskComplete(const std::vector<Task>& tasks,
                                 std::function<void(const std::vector<TaskStatus>&)> onAll);
    /// On the next frame, and only once.
    void callReloadCallback(bool ok);
    void setDebugNode(tessel::Node* node) { server.resetDebugUiNode(node); }
    const std::vector<std::string>& getPreLoadData() const { return records; }
    static std::mt19937& getRandomEngine();
    State getState() const { return state; }
    bool isLoggedIn() const { return loggedIn; }

    /// Gets the texts of each download.
    std::function<void(const std::vector<std::string>&)> dataCallback;

private:
    struct Score {
        BackendFuntion::Board board;
        float value = 0;
        bool committed = false;
    };

    void commit(Score& score, Done done);
    void post(Score& score, float value, Done done);
    void commitLevelThenLoad(bool reportsFailure);
    void pullRecords(const std::vector<RankUserData>& candidates);
    void fail();

    BackendFuntion& server = BackendFuntion::getInstance();
    Score fight{{"test201906", "allrak", "201907"}};
    Score wins{{"wtest201906", "allrak", "201907"}};
    Score level{{"ltest201906", "allrak", "201907"}};
    std::string recordKey;
    std::vector<std::string> records;
    Done reloadCallback;
    State state = State::Idle;
    bool loggedIn = false;
};

} // namespace qor
