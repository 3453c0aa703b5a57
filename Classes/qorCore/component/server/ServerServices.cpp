// The services of ServerFunction whose replies all look alike: "status" 1 for success, "error", and "data".
#include "qorCore/component/server/ServerFunction.h"

#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/server/FormBody.h"
#include "qorCore/component/server/Json.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/base/Clock.h"
#include "tessel/base/Log.h"

namespace cc {

namespace {

using Handler = tessel::HttpClient::Handler;
using Json = rapidjson::Value;

/// Empty for a list or an object.
std::string plainText(const Json& value) {
    // Passing the length keeps text with a NUL character inside it whole.
    if (value.IsString())
        return {value.GetString(), value.GetStringLength()};
    // A JSON null is neither number nor flag, so it too becomes an empty string.
    return value.IsNumber() || value.IsBool() ? json::written(value) : "";
}

// Keeps the members in the order of the reply, and keeps repeated names. A member holding a list
// or an object stays in as its name with an empty text. Anything but an object gives an empty
// vector.
std::vector<std::pair<std::string, std::string>> readPairs(const Json& object) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (object.IsObject())
        for (const auto& member : object.GetObject())
            pairs.emplace_back(member.name.GetString(), plainText(member.value));
    return pairs;
}

// Elements that are not objects are skipped, so the result can be shorter than the list:
// [{"id":7},3,{}] gives two records, the second without fields. When a name is repeated within one
// object the first value stays, because inserting into a map does not overwrite.
template <class Record>
std::vector<Record> readRecords(const Json& list) {
    std::vector<Record> records;
    // `IsArray` is tested before `Size`, which rapidjson allows on arrays only; a reply without a
    // list thus ends the loop at once.
    for (rapidjson::SizeType i = 0; list.IsArray() && i < list.Size(); ++i)
        if (const auto pairs = readPairs(list[i]); list[i].IsObject())
            records.emplace_back().fields.insert(pairs.begin(), pairs.end());
    return records;
}

// Expects an object whose member names are numbers and whose values are lists:
// {"1":[{"id":7}],"2":[]} gives one record under 1 and an empty vector under 2. If two names
// convert to the same number, the later list replaces the earlier one.
template <class Record>
std::map<int, std::vector<Record>> readRanks(const Json& object) {
    std::map<int, std::vector<Record>> ranks;
    if (object.IsObject())
        for (const auto& member : object.GetObject())
            ranks[Tools::toInt(member.name.GetString())] = readRecords<Record>(member.value);
    return ranks;
}

/// A handler that gives `done` what `read` makes of the reply's "data", or of nothing when the call failed.
template <class Result>
Handler reading(Result (*read)(const Json&), std::type_identity_t<ServerFunction::DoneWith<Result>> done) {
    // Both are captured by value, so the handler does not depend on locals of the service that
    // made it. `Result` is deduced from `read` alone, which lets callers pass a plain lambda as
    // `done`.
    return [read, done](const tessel::HttpResponse& response) {
        // Parsed even after a failed request, so that an "error" text in the body can still take
        // the place of the stock message below.
        const rapidjson::Document reply = json::parse(response.body);
        // Both must hold: the request went through, and the service itself reported 1.
        const bool ok = response.succeeded && json::integer(reply, "status") == 1;
        // Used only when a failed call brings no "error" text. The second wording stands for every
        // failed request, whatever its cause.
        const char* trouble = response.succeeded ? "server error" : "connect timeout";
        // With `plainText`, {"status":1,"data":"5"} ends in done(true, "", "5"), and {"status":0}
        // in done(false, "server error", ""). "data" is not read on failure, even if the reply has
        // some.
        callIfSet(done, ok, json::text(reply, "error").value_or(ok ? "" : trouble),
                  ok ? read(json::member(reply, "data")) : Result{});
    };
}

// `Record` is deduced from the type of `done`, so a service names its record type only in its own
// signature.
template <class Record>
Handler listing(ServerFunction::DoneWithList<Record> done) {
    return reading(readRecords<Record>, std::move(done));
}

// For services where the outcome is all that counts: "data" is read as text to fit `reading`, then
// dropped.
Handler confirming(ServerFunction::Done done) {
    return reading(plainText,
                   [done](bool ok, const std::string& error, const std::string&) { callIfSet(done, ok, error); });
}

// `heading` is kept as a bare pointer and must outlive the request; the callers pass string
// literals. The line is logged before the handler runs, for failed calls too.
Handler logged(const char* heading, Handler handler) {
    return [heading, handler](const tessel::HttpResponse& response) {
        tessel::log("%s %d  e: %s", heading, static_cast<int>(response.code), response.error.c_str());
        handler(response);
    };
}

} // namespace

// Before initialisation nothing is sent and the handler is dropped, so `done` never runs, not even
// with a failure. Callers must not wait for it then.
void ServerFunction::callService(const char* path, const FormBody& body, Text tag, Handler handler) {
    if (initialised)
        sendPostRequest(addressOf(path), body.text(), tag, std::move(handler));
}

// Names the period of a board as a small JSON object, which the services send as "type". The
// all-time text has no date in it and never changes; the others change with the local day, week or
// month, and a new value means a new board.
std::string ServerFunction::getExData(LeaderBoradType board) {
    // Indexed by the enumerator's value, so the order must stay that of `LeaderBoradType`. %G goes
    // with %V: the last days of December can lie in week 01 of the next ISO year, and %Y would
    // pair that week with the year just ending.
    constexpr const char* FORMATS[]{R"({"allrak":""})", R"({"day":"%Y%m%d"})", R"({"week":"%G%V"})",
                                    R"({"month":"%Y%m"})"};
    const std::tm today = tessel::Clock::localTime();
    char text[64];
    // `strftime` returns the length without the closing NUL, which becomes the length of the
    // string. The longest text has 18 characters, so 64 leaves plenty of room.
    return {text, std::strftime(text, sizeof text, FORMATS[static_cast<int>(board)], &today)};
}

void ServerFunction::postFeedback(Text text, Done done) {
    callService("api/Response/addResponse",
                FormBody::of({{"uid", uid}, {"nickname", nickName}, {"version", version}, {"response", text}}),
                "feedback", confirming(done));
}

void ServerFunction::pullReply(DoneWithList<ReplyData> done) {
    callService("api/Response/getResByauid", FormBody::of({{"uid", uid}}), "reply", listing(done));
}

void ServerFunction::pullAnnouncement(DoneWithList<AnnouncementData> done) {
    callService("api/Notice/getNotInfo", FormBody::of({{"lid", std::to_string(languageId)}}), "announcement",
                listing(done));
}

void ServerFunction::pullHrLamp(DoneWithList<LampData> done) {
    callService("api/Hrlamp/getHrLampInfo", FormBody::of({{"lid", std::to_string(languageId)}}), "hrLamp",
                listing(done));
}

void ServerFunction::pullEmailData(DoneWithList<EmailData> done) {
    callService("api/Email/getEmailInfo", FormBody::of({{"uid", uid}, {"lid", std::to_string(languageId)}}), "email",
                listing(done));
}

// Shares the tag "email" with `pullEmailData`; the path is what tells the two requests apart.
void ServerFunction::pullMultiEmailData(DoneWithList<EmailData> done) {
    callService("api/Email/getMultiEmailInfo", FormBody::of({{"uid", uid}, {"lid", std::to_string(languageId)}}),
                "email", listing(done));
}

void ServerFunction::notifyServerDeleteFeedback(Text key, Done done) {
    callService("api/Response/delResInfo", FormBody::of({{"hashKey", key}, {"uid", uid}}), "delete", confirming(done));
}

void ServerFunction::notifyServerDeleteEmail(Text id, Done done) {
    callService("api/Email/delEmailInfo", FormBody::of({{"uid", uid}, {"id", id}}), "delete", confirming(done));
}

void ServerFunction::notifyServerDeleteMultiEmail(Text id, Done done) {
    callService("api/Email/delMultiEmailInfo", FormBody::of({{"uid", uid}, {"id", id}}), "delete", confirming(done));
}

void ServerFunction::pullActiveInfo(DoneWithList<ActiveData> done) {
    callService("api/Active/getActiveInfo", FormBody::of({{"lid", std::to_string(languageId)}}), "", listing(done));
}

void ServerFunction::pullLevelActivityData(DoneWithList<LevelActivityData> done) {
    callService("api/Acttg/getActtgInfo", {}, "levelActivity", listing(done));
}

// `cover` decides whether `coverFlag` is sent at all: with `cover` false, a `coverFlag` of 1
// leaves no trace in the form.
void ServerFunction::postRankScore(Text score, Text tag, LeaderBoradType board, Done done, bool cover, int coverFlag) {
    // `callService` would drop the score anyway; testing here as well keeps the registration below
    // from running too early.
    if (!initialised)
        return;
    // The client never learns whether an earlier run registered, so every score registers first.
    registerUserInfo();
    // Not const like the other forms, as "iscover" may still be added.
    FormBody body = FormBody::of(
        {{"uid", uid}, {"tag", tag}, {"score", score}, {"uinfo", userInfo(true)}, {"type", getExData(board)}});
    if (cover)
        body.add("iscover", std::to_string(coverFlag));
    callService("api/Index/setRaktype", body, "commitScore",
                logged("ServerFunction     postRankScore", confirming(done)));
}

// `start` and `end` go out as given, with no check of their order or range.
void ServerFunction::pullRankData(Text tag, LeaderBoradType board, int start, int end,
                                  DoneWithList<LeaderBoardData> done) {
    callService("api/Index/getUserRakInfo",
                FormBody::of({{"uid", uid},
                              {"tag", tag},
                              {"type", getExData(board)},
                              {"start", std::to_string(start)},
                              {"end", std::to_string(end)}}),
                "", listing(done));
}

void ServerFunction::pullRankDataByAround(Text tag, LeaderBoradType board, int length,
                                          DoneWithList<LeaderBoardData> done) {
    callService(
        "api/Index/getAroundUserRakInfo",
        FormBody::of({{"uid", uid}, {"tag", tag}, {"type", getExData(board)}, {"length", std::to_string(length)}}), "",
        listing(done));
}

void ServerFunction::postUserDefaultData(Text data, Done done) {
    callService("api/Index/setUserData", FormBody::of({{"uid", uid}, {"udata", data}}), "",
                logged("ServerFunction  postUserDefaultData", confirming(done)));
}

// The data is expected back as one text. If the server answers with a list or an object instead,
// the call still succeeds, but with an empty string.
void ServerFunction::pullUserDefaultData(DoneWith<std::string> done) {
    callService("api/Index/getUserData", FormBody::of({{"uid", uid}}), "",
                logged("ServerFunction pullUserDefaultData", reading(plainText, done)));
}

void ServerFunction::pullRankIncentive(Text tag, LeaderBoradType board, DoneWithRanks<RankIncentive> done) {
    const auto body =
        FormBody::of({{"uid", uid}, {"tag", tag}, {"lid", std::to_string(languageId)}, {"type", getExData(board)}});
    // Goes straight to `sendPostRequest`, without the test of `initialised` that `callService`
    // makes. The services below do the same.
    sendPostRequest(addressOf("api/Section/getAwardByuid"), body.text(), "", reading(readRanks<RankIncentive>, done));
}

// Unlike `pullRankIncentive`, the form carries no uid: this asks for the board's settings rather
// than one player's share.
void ServerFunction::pullRankIncentiveConfig(Text tag, LeaderBoradType board, DoneWithRanks<RankIncentiveInfo> done) {
    const auto body = FormBody::of({{"tag", tag}, {"lid", std::to_string(languageId)}, {"type", getExData(board)}});
    sendPostRequest(addressOf("api/Section/getAllrs"), body.text(), "", reading(readRanks<RankIncentiveInfo>, done));
}

void ServerFunction::notifyServerDeleteRankIncentive(Text tag, LeaderBoradType board, Text key, Done done) {
    const auto body = FormBody::of({{"uid", uid}, {"tag", tag}, {"type", getExData(board)}, {"key", key}});
    sendPostRequest(addressOf("api/Section/delAwardBykey"), body.text(), "delete", confirming(done));
}

// The winner travels as "suid" and "suinfo", the loser as "fuid" and "fuinfo". All four are plain
// texts, so the compiler will not notice if a caller swaps them.
void ServerFunction::postChallengeResult(Text tag, LeaderBoradType board, Text winner, Text winnerInfo, Text loser,
                                         Text loserInfo, Done done) {
    const auto body = FormBody::of({{"tag", tag},
                                    {"type", getExData(board)},
                                    {"suid", winner},
                                    {"suinfo", winnerInfo},
                                    {"fuid", loser},
                                    {"fuinfo", loserInfo}});
    sendPostRequest(addressOf("api/Revenge/fuchou"), body.text(), "", confirming(done));
}

void ServerFunction::pullChallengeRank(Text tag, LeaderBoradType board,
                                       DoneWithList<std::pair<std::string, std::string>> done) {
    const auto body = FormBody::of({{"uid", uid}, {"tag", tag}, {"type", getExData(board)}});
    // This service has a base address of its own, so the query that `addressOf` would otherwise
    // supply is appended by hand. `readPairs` keeps the order of the reply, which a map would
    // replace by the order of the names.
    sendPostRequest(challengeAddress + "api/Revenge/getRev" + appQuery(), body.text(), "", reading(readPairs, done));
}

// The error text is not passed on. After a failure the number is only what an empty text converts
// to, so callers must look at the flag first.
void ServerFunction::getRecordCount(LeaderBoradType board, Text tag, std::function<void(bool, int)> done) {
    const auto body = FormBody::of({{"tag", tag}, {"type", getExData(board)}});
    sendPostRequest(
        addressOf("api/Index/getRecordCount"), body.text(), "",
        reading(plainText, [done](bool ok, Text, Text count) { callIfSet(done, ok, Tools::toInt(count)); }));
}

// The callback gets no flag and no error: it also runs after a failed call, with a number
// converted from an empty text.
void ServerFunction::getServerTime(std::function<void(std::uint64_t)> done) {
    sendGetRequest(baseAddress + "api/index/gettime", "",
                   reading(plainText, [done](bool, Text, Text time) { callIfSet(done, Tools::toUInt64(time)); }));
}

} // namespace cc
