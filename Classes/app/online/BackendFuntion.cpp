/*
 * Sends form-encoded requests to the rank server and turns its JSON replies into plain callback
 * values. The leaderboard and user-data calls build a body with `signedBody` and hand it to
 * `post`, which checks its length, sends it and wraps the response in a `Reply` for the callback.
 * `init` has to come first, since the app id and device id go into every body. `login` sends an
 * unsigned body, and its reply fills the user id under which later calls sign.
 */
#include "app/online/BackendFuntion.h"

#include "app/GameSettings.h"
#include "app/host/HostCalls.h"
#include "app/online/DcUtil.h"
#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/server/FormBody.h"
#include "qorCore/component/server/Json.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/base/Clock.h"

#include <algorithm>
#include <limits>
#include <set>

namespace qor {

namespace {

// Thirty days: 30 * 86,400 seconds. It goes into the body as text, hence no number type.
constexpr const char* EXPIRE_SECONDS = "2592000";
constexpr int CONNECT_SECONDS = 30;
constexpr int STATUS_OK = 1;
constexpr int STATUS_REFUSED = -1;
// A body that is too long is refused, never cut.
constexpr std::size_t LOGIN_CAPACITY = 256;
constexpr std::size_t SCORE_CAPACITY = 1024;
// The largest size there is, so the length check in `post` lets the body through.
constexpr std::size_t ANY_LENGTH = std::numeric_limits<std::size_t>::max();

/// What every reply may hold. A failed transfer holds nothing.
struct Reply {
    // A failed transfer is parsed as empty text, so its body is never read, even if one came with
    // it.
    explicit Reply(const tessel::HttpResponse& response)
        : document(cc::json::parse(response.succeeded ? response.body : "")), error(response.error) {}

    /// The members of "data" of a successful reply; null when there are none to be had.
    const rapidjson::Value* members() const {
        // The pointer leads into the parsed reply, so it must not be kept after this `Reply` is
        // gone.
        const rapidjson::Value& data = cc::json::member(document, "data");
        return status == STATUS_OK && data.IsObject() ? &data : nullptr;
    }

    /// Why there are no members.
    std::string trouble() const { return status && status != STATUS_OK && message ? *message : error; }

    // Must stay declared before `status` and `message`: members are initialised in this order, and
    // those two read the document.
    rapidjson::Document document;
    std::string error;
    std::optional<int> status = cc::json::integer(document, "status");
    std::optional<std::string> message = cc::json::text(document, "msg");
};

// Sends the body to the rank server and passes `done` the reply in parsed form. `done` is called
// without a check, so it must not be empty here; optional callbacks go through `callIfSet` inside
// it.
void post(const char* path, const cc::FormBody& body, std::size_t capacity, std::function<void(const Reply&)> done,
          const char* tag = "") {
    // The refusal is queued instead of being called from here, so a caller gets its callback later
    // in this case too, and as a `Reply` with only an error in it.
    if (!body.fits(capacity))
        return cc::Tools::pushFunctionToTesselThread([done] { done(Reply{{.error = "request too long"}}); });
    BackendFuntion::sendPostRequest(GameSettings::current().rankUrl + path, body.text(), tag,
                                    [done](const tessel::HttpResponse& response) { done(Reply{response}); });
}

// Adapts a plain `Done` to a reply that carries no data. Status and message must both be there:
// status 1 with "saved" gives true and "saved", but status 1 without a message gives false and the
// transfer's error.
std::function<void(const Reply&)> confirming(BackendFuntion::Done done) {
    return [done](const Reply& reply) {
        const bool answered = reply.status && reply.message;
        cc::callIfSet(done, answered && reply.status == STATUS_OK, answered ? *reply.message : reply.error);
    };
}

void send(tessel::HttpRequest request, tessel::HttpClient::Handler handler) {
    // The timeout is set on the shared client, not on the request, and is set again before each
    // send.
    tessel::HttpClient::instance().setConnectTimeout(CONNECT_SECONDS);
    tessel::HttpClient::instance().send(std::move(request), std::move(handler));
}

// The lambda keeps the pointer, not the text, so `event` must be a string literal or live as long.
void reportLoad(const char* event) {
    cc::Tools::pushFunctionToTesselThread([event] {
        DcUtil::onEvent(event);
        jniTrackEvent(event);
    });
}

} // namespace

void BackendFuntion::sendPostRequest(Text url, Text body, Text tag, tessel::HttpClient::Handler handler) {
    send({.method = tessel::HttpRequest::Method::Post, .url = url, .body = body, .tag = tag}, std::move(handler));
}

void BackendFuntion::sendGetRequest(Text url, Text tag, tessel::HttpClient::Handler handler) {
    // No method is named, so this relies on the default of `HttpRequest`.
    send({.url = url, .tag = tag}, std::move(handler));
}

void BackendFuntion::init(Text app, Text device, tessel::Node* debugNode) {
    appId = app;
    uuid = device;
    resetDebugUiNode(debugNode);
}

// Takes the clock's count as microseconds and cuts off fractions: 90,500,000 gives "1" minute,
// "90" seconds and "90500" milliseconds. Nanoseconds are only scaled up, so they always end in
// three zeros.
std::string BackendFuntion::getTimeStamp(TimeStampAccuracy accuracy) {
    const std::int64_t microseconds = tessel::Clock::now().time_since_epoch().count();
    switch (accuracy) {
    case TimeStampAccuracy::Minutes: return std::to_string(microseconds / 60'000'000);
    case TimeStampAccuracy::Seconds: return std::to_string(microseconds / 1'000'000);
    case TimeStampAccuracy::Milliseconds: return std::to_string(microseconds / 1'000);
    case TimeStampAccuracy::Microseconds: return std::to_string(microseconds);
    case TimeStampAccuracy::Nanoseconds: return std::to_string(microseconds * 1'000);
    }
    return {};
}

// The parts are joined without separators, and their order is part of the result: the server has
// to join them the same way to get the same digest.
std::string BackendFuntion::genToken(Text user, Text stamp) const {
    return cc::Tools::md5(user + GameSettings::current().tokenWord + appId + uuid + stamp);
}

cc::FormBody BackendFuntion::signedBody(Text user) const {
    // Taken once and used for both the field and the token. Two readings could fall in different
    // seconds, and the token would then not match the stamp sent beside it.
    const std::string stamp = getTimeStamp(TimeStampAccuracy::Seconds);
    return cc::FormBody::of(
        {{"app_id", appId}, {"user_id", user}, {"uuid", uuid}, {"stamp", stamp}, {"token", genToken(user, stamp)}});
}

cc::FormBody BackendFuntion::signedBody(Text user, const Board& board) const {
    return signedBody(user).add("rank_tag", board.tag).add("rank_type", board.type).add("date", board.date);
}

void BackendFuntion::login(Text platform, Text platformId, std::function<void(bool, bool)> done) {
    if (loggedIn)
        return;
    // An empty platform or platform id is sent as one space, so neither field is ever empty.
    const auto orSpace = [](Text text) { return text.empty() ? " " : text; };
    const auto body = cc::FormBody::of(
        {{"app_id", appId}, {"uuid", uuid}, {"plat", orSpace(platform)}, {"plat_id", orSpace(platformId)}});
    post("/User/myid", body, LOGIN_CAPACITY, [this, done](const Reply& reply) {
        // Here "data" is the user id as text, not an object, so `members()` would find nothing.
        const auto id = cc::json::text(reply.document, "data");
        const bool ok = reply.status == STATUS_OK && id;
        if (ok) {
            userId = *id;
            loggedIn = true;
        }
        // The second flag is true only for status -1 with a message. A failed transfer gives false
        // for both, so the caller can tell it from a refusal.
        cc::callIfSet(done, ok, reply.status == STATUS_REFUSED && reply.message);
    });
}

void BackendFuntion::postRankScore(const Board& board, float score, Done done) {
    // `std::to_string` writes six decimals: 12.5 is sent as "12.500000".
    post("/Appdata/setRankList",
         signedBody(userId, board).add("score", std::to_string(score)).add("expire", EXPIRE_SECONDS), SCORE_CAPACITY,
         confirming(done));
}

void BackendFuntion::pullRankUserData(const Board& board, int start, int end, int order, RanksDone done) {
    cc::FormBody body = signedBody(userId, board);
    // The range is sent as given. Only the local limit below counts a negative side as 0, before
    // the conversion to an unsigned type would make it huge: 3 and -1 give 3.
    body.add("start", std::to_string(start)).add("end", std::to_string(end)).add("order", std::to_string(order));
    // The players asked for, above and below the player; a reply may name any number, and each costs requests later.
    const auto asked = static_cast<std::size_t>(std::max(start, 0)) + static_cast<std::size_t>(std::max(end, 0));
    post("/Appdata/getRankRange", body, ANY_LENGTH, [this, done, asked](const Reply& reply) {
        std::vector<RankUserData> entries;
        if (!reply.members())
            return cc::callIfSet(done, entries, reply.trouble());
        // The limit counts entries that are kept, so the player's own entry and values that are
        // not numbers use up no place. With a limit of 2 and a reply of self, A, B, C, the result
        // is A and B.
        for (const auto& entry : reply.members()->GetObject())
            if (entry.value.IsNumber() && entry.name.GetString() != userId && entries.size() < asked)
                entries.push_back({entry.name.GetString(), static_cast<float>(entry.value.GetDouble())});
        cc::callIfSet(done, entries, "");
    });
}

void BackendFuntion::removeUserFromRank(Text user, const Board& board, Done done) {
    // Signed for `user`, who need not be the player that is logged in.
    post("/Appdata/deleteRankUser", signedBody(user, board), SCORE_CAPACITY, confirming(done), "removeUserFromRank");
}

void BackendFuntion::commitUserData(Text key, Text value, Done done) {
    post("/Appdata/commit", signedBody(userId).add("rk", key).add("rv", value).add("expire", EXPIRE_SECONDS),
         ANY_LENGTH, confirming(done));
}

void BackendFuntion::pullUserData(Text key, const std::vector<std::string>& users, UserDataDone done) {
    std::string joined;
    // The address comparison finds the first element, which gets no comma: "a" and "b" give "a,b".
    // It needs the loop variable to be a reference into the vector.
    for (Text user : users)
        joined += (&user == users.data() ? "" : ",") + user;
    // A reply may name anyone, and each name of the missing costs a request; only those asked about count, once each.
    std::set<std::string> asked{users.begin(), users.end()};
    // The whole joined list takes the place of the user id, in the field and in the token. The
    // lambda is mutable because it crosks names off its own copy of `asked`.
    post("/Appdata/get", signedBody(joined).add("rk", key), ANY_LENGTH, [done, asked](const Reply& reply) mutable {
        std::vector<UserData> records;
        std::vector<std::string> missing;
        reportLoad(reply.members() ? "load_success" : "load_failed");
        if (!reply.members())
            return cc::callIfSet(done, records, missing, reply.trouble());
        for (const auto& entry : reply.members()->GetObject()) {
            // `erase` returns 1 the first time a name that was asked about turns up, and 0 for a
            // stranger or a repeat.
            if (asked.erase(entry.name.GetString()) == 0)
                continue;
            // Only a literal false marks a user as missing. An empty text, null or a number puts
            // the user in neither list.
            if (entry.value.IsString() && entry.value.GetStringLength() > 0)
                records.push_back({entry.name.GetString(), entry.value.GetString()});
            else if (entry.value.IsFalse())
                missing.emplace_back(entry.name.GetString());
        }
        cc::callIfSet(done, records, missing, "");
    });
}

} // namespace qor
