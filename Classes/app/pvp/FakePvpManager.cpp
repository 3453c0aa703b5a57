/*
 * Chains requests to the rank server: log in, post the level score, pull the users ranked around
 * it, then pull their records. Each step starts from the callback of the one before, with state
 * and loggedIn as the shared record of the outcome. A reload enters at the login or, once logged
 * in, at the level post. Records and the reload callback are handed over in functions pushed to
 * the Tessel thread.
 */
#include "app/pvp/FakePvpManager.h"

#include "app/host/Host.h"
#include "app/online/DcUtil.h"
#include "data/PVEDataManager.h"
#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/tools/Tools.h"

#include <cmath>

namespace qor {

namespace {

constexpr const char* RECORD_KEY = "UserData";
constexpr int CANDIDATE_DISTANCE = 500;
constexpr int RISING_ORDER = 1;

} // namespace

void FakePvpManager::init(const std::string& appId, const std::string& uuid, float fightScore, float winRate,
                          float tier, const std::string& keyOverride) {
    recordKey = keyOverride.empty() ? RECORD_KEY : keyOverride;
    fight.value = fightScore;
    wins.value = winRate;
    level.value = tier;
    server.init(appId, uuid, nullptr);
    login();
}

void FakePvpManager::init(float fightScore, float winRate, float tier) {
    const std::string appId = Host::current().getConfig(Host::CONFIG_APP_ID);
    init(appId, Host::current().getConfig(Host::CONFIG_USER_ID), fightScore, winRate, tier, "");
}

void FakePvpManager::login() {
    state = State::Busy;
    server.login("", "", [this](bool ok, bool refused) {
        if (!ok) {
            state = refused ? State::Refused : State::Failed;
            return callReloadCallback(false);
        }
        loggedIn = true;
        state = State::Idle;
        commitLevelThenLoad(false);
    });
}

void FakePvpManager::reloadUserData(Done done) {
    if (state == State::Busy)
        return;
    // A call without a callback leaves one stored earlier in place.
    if (done)
        reloadCallback = std::move(done);
    if (loggedIn)
        commitLevelThenLoad(true);
    else
        login();
}

void FakePvpManager::commitLevelThenLoad(bool reportsFailure) {
    // Once the board has accepted the level, the task reports success at once without a request,
    // so later reloads go straight to the download.
    waitTaskComplete({[this](Done done) { commitLevelInt(std::move(done)); }}, [this, reportsFailure](const auto&) {
        if (level.committed)
            loadPvpData(CANDIDATE_DISTANCE);
        else if (reportsFailure)
            callReloadCallback(false);
    });
}

void FakePvpManager::loadPvpData(int distance) {
    cc::Tools::pushFunctionToTesselThread([] { DcUtil::onEvent("loadPvpData"); });
    state = State::Busy;
    // Half the distance on either side, rounded up: 500 gives 250 and 250, 501 gives 251 and 251.
    const int eachWay = static_cast<int>(std::ceil(distance * 0.5));
    server.pullRankUserData(level.board, eachWay, eachWay, RISING_ORDER, [this](const auto& candidates, const auto&) {
        if (std::ssize(candidates) < PVEDataManager::OPPONENT_COUNT)
            fail();
        else
            pullRecords(candidates);
    });
}

void FakePvpManager::pullRecords(const std::vector<RankUserData>& candidates) {
    std::vector<std::string> users;
    for (const RankUserData& candidate : candidates)
        users.push_back(candidate.userId);
    server.pullUserData(recordKey, users, [this](const std::vector<UserData>& found, const auto& missing, const auto&) {
        if (found.empty()) {
            fail();
        } else {
            // The records are replaced on the Tessel thread, and dataCallback runs before the
            // reload callback is queued, so whoever hears true finds the new records delivered.
            cc::Tools::pushFunctionToTesselThread([this, found] {
                state = State::Idle;
                records.clear();
                for (const UserData& record : found)
                    records.push_back(record.value);
                cc::callIfSet(dataCallback, records);
                callReloadCallback(true);
            });
        }
        // Users on the board without a record are taken off it, so that they don't fill places in
        // later pulls.
        for (const std::string& user : missing)
            server.removeUserFromRank(user, level.board, nullptr);
    });
}

void FakePvpManager::fail() {
    state = State::Failed;
    callReloadCallback(false);
}

bool FakePvpManager::commitUserData(const std::string& record) {
    if (loggedIn)
        server.commitUserData(recordKey, record, nullptr);
    // Tells that the record was sent, not that the server took it.
    return loggedIn;
}

void FakePvpManager::loadSelfData(std::function<void(const std::string&)> done) {
    server.pullUserData(recordKey, {server.getUserId()}, [done](const auto& found, const auto&, const auto&) {
        cc::callIfSet(done, found.empty() ? "" : found[0].value);
    });
}

void FakePvpManager::commit(Score& score, Done done) {
    if (score.committed)
        cc::callIfSet(done, true);
    else
        post(score, score.value, std::move(done));
}

void FakePvpManager::post(Score& score, float value, Done done) {
    score.value = value;
    state = State::Busy;
    server.postRankScore(score.board, value, [this, &score, done](bool ok, const std::string&) {
        // Stays true once set: a later post that fails does not clear it.
        score.committed |= ok;
        state = ok ? State::Idle : State::Failed;
        cc::callIfSet(done, ok);
    });
}

void FakePvpManager::waitTaskComplete(const std::vector<Task>& tasks,
                                      std::function<void(const std::vector<TaskStatus>&)> onAll) {
    // Shared by the callbacks of all tasks, since they may report after this method has returned.
    // With no tasks nothing reports, and onAll is not called.
    const auto statuses = std::make_shared<std::vector<TaskStatus>>(tasks.size(), TaskStatus::Pending);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        tasks[i]([statuses, i, onAll](bool ok) {
            // Only a task's first report finds Pending here, so a repeated one cannot run onAll
            // again. With two tasks, the first report leaves one Pending and the second leaves
            // none, which runs onAll.
            const TaskStatus before = std::exchange((*statuses)[i], ok ? TaskStatus::Succeeded : TaskStatus::Failed);
            if (before == TaskStatus::Pending &&
                std::count(statuses->begin(), statuses->end(), TaskStatus::Pending) == 0)
                cc::callIfSet(onAll, *statuses);
        });
    }
}

void FakePvpManager::callReloadCallback(bool ok) {
    // The slot is emptied before the call, so a callback that starts another reload can store a
    // new one without losing it.
    cc::Tools::pushFunctionToTesselThread([this, ok] { cc::callIfSet(std::exchange(reloadCallback, nullptr), ok); });
}

std::mt19937& FakePvpManager::getRandomEngine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

} // namespace qor
