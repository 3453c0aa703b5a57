/*
 * Keeps leaderboard scores and named texts, both with an expiry, and mixes built-in racers into
 * what it returns. A client first logs in, which ties its app and uuid to a user id. Later calls
 * are looked up in a table, then must pass the token check and the caller check before their
 * handler runs. Handlers read what they need from the form and keep their state in the database.
 * The form's "stamp" serves as the current time throughout, both for writing expiries and for
 * testing them.
 */
#include "server/RankService.h"

#include "server/BuiltInRacers.h"

#include <md5.h>

#include <algorithm>
#include <cmath>

namespace server {

namespace {

// Caps the ids in one fetchTexts call, and half of it caps the stored scores that listScores
// returns.
constexpr std::size_t MOST_USERS_IN_A_REQUEST = 1000;
// Also bounds the stamp in listScores, so that its conversion to an integer stays in range.
constexpr double LARGEST_SCORE = 1e15;
/// The board of PvP tiers, on which the built-in racers stand.
constexpr const char* TIER_BOARD = "ltest201906";

const std::string DONE = R"({"status":1,"msg":"ok"})";

std::string refusal(const std::string& reason) {
    return jsonObject({{"status", "-1"}, {"msg", jsonText(reason)}});
}

std::string success(const std::string& data) {
    return jsonObject({{"status", "1"}, {"msg", jsonText("ok")}, {"data", data}});
}

// Four fields make one board key, so the same user can hold separate scores for another tag, type
// or date.
std::string boardOf(const Form& form) {
    return form["app_id"] + "/" + form["rank_tag"] + "/" + form["rank_type"] + "/" + form["date"];
}

// Expiry goes by the signed stamp and not by this machine's clock, so that a game on a set clock is served alike.
std::string nowOf(const Form& form) {
    return std::to_string(form.number("stamp"));
}

// A stamp of 1000 with an expire of 60 gives 1060; queries keep a row only while its expiry is
// greater than their own stamp.
std::string expiryOf(const Form& form) {
    return std::to_string(form.number("stamp") + form.number("expire"));
}

// Null when the user is no built-in racer, which callers use as a plain yes or no as well.
const BuiltInRacer* findBuiltIn(const std::string& user) {
    const auto& racers = builtInRacers();
    const auto found =
        std::find_if(racers.begin(), racers.end(), [&](const auto& racer) { return racer.userId == user; });
    return found == racers.end() ? nullptr : &*found;
}

} // namespace

std::optional<std::string> RankService::answer(const std::string& path, const Form& form) {
    struct Call {
        std::string (RankService::*handle)(const Form&);
        /// Its "user_id" is the caller's own, and not that of the users asked about.
        bool aboutCaller;
    };
    static const std::map<std::string, Call> CALLS{{"/Appdata/setRankList", {&RankService::setScore, true}},
                                                   {"/Appdata/getRankRange", {&RankService::listScores, true}},
                                                   {"/Appdata/commit", {&RankService::storeText, true}},
                                                   {"/Appdata/deleteRankUser", {&RankService::removeScore, false}},
                                                   {"/Appdata/get", {&RankService::fetchTexts, false}}};
    // Login comes before the checks below, because userOf finds no one until logIn has stored the
    // device.
    if (path == "/User/myid")
        return logIn(form);
    const auto call = CALLS.find(path);
    if (call == CALLS.end())
        return std::nullopt;
    if (!hasValidToken(form))
        return refusal("wrong token");
    // The caller is found from app and uuid, not from "user_id". Where the call acts for the
    // caller, both must agree, so setScore and storeText can use "user_id" as the key.
    if (const std::string caller = userOf(form);
        caller.empty() || (call->second.aboutCaller && caller != form["user_id"]))
        return refusal("not logged in");
    return (this->*call->second.handle)(form);
}

bool RankService::hasValidToken(const Form& form) const {
    // The order of these parts is fixed: the client has to join the same ones in the same order to
    // get the same digest.
    const std::string signedText = form["user_id"] + tokenWord + form["app_id"] + form["uuid"] + form["stamp"];
    // Must outlive the comparison below, since MD5Data writes its hex text here and returns a
    // pointer to it.
    char digest[MD5_DIGEST_STRING_LENGTH];
    return form["token"] ==
           MD5Data(reinterpret_cast<const std::uint8_t*>(signedText.data()), signedText.size(), digest);
}

std::string RankService::userOf(const Form& form) {
    const auto rows = database.run("SELECT id FROM users WHERE app = ? AND uuid = ?", {form["app_id"], form["uuid"]});
    return rows.empty() ? "" : rows[0][0];
}

std::string RankService::logIn(const Form& form) {
    if (form["uuid"].empty())
        return refusal("no uuid");
    // IGNORE lets a device log in again without an error; the id is then read back through userOf,
    // whether the row is new or old.
    database.run("INSERT OR IGNORE INTO users (app, uuid) VALUES (?, ?)", {form["app_id"], form["uuid"]});
    return success(jsonText(userOf(form)));
}

std::string RankService::setScore(const Form& form) {
    // number has already turned infinities and NaN into 0, so clamp gets a finite value: 2e15
    // becomes 1e15.
    const double score = std::clamp(form.number("score"), -LARGEST_SCORE, LARGEST_SCORE);
    database.run("INSERT OR REPLACE INTO scores VALUES (?, ?, ?, ?)",
                 {boardOf(form), form["user_id"], std::to_string(score), expiryOf(form)});
    return DONE;
}

/// The players nearest to the caller's score, at most "start" + "end" of them, and the built-in racers of that tier.
std::string RankService::listScores(const Form& form) {
    const auto own =
        database.run("SELECT score FROM scores WHERE board = ? AND user = ?", {boardOf(form), form["user_id"]});
    // A caller without a score is placed at 0, and so sees the players nearest to 0.
    const std::string score = own.empty() ? "0" : own[0][0];
    // A start of 10 and an end of 20 allow 30 rows. Negative sums become 0 and large ones 500,
    // which also keeps the cast to int in range.
    const auto most =
        static_cast<int>(std::clamp<double>(form.number("start") + form.number("end"), 0, MOST_USERS_IN_A_REQUEST / 2));
    JsonMembers entries;
    for (const auto& row : database.run(
             "SELECT user, score FROM scores WHERE board = ? AND expires > ? ORDER BY abs(score - ?), user LIMIT ?",
             {boardOf(form), nowOf(form), score, std::to_string(most)}))
        entries.emplace_back(row[0], row[1]);

    // A score of 3.6 looks for tier 4. Scores past the last racer's tier use that tier, which
    // relies on the list being non-empty and ending with the highest tier.
    const double tier = std::clamp<double>(std::round(std::stod(score)), 0, builtInRacers().back().tier);
    JsonMembers racers;
    for (const BuiltInRacer& racer : builtInRacers())
        if (form["rank_tag"] == TIER_BOARD && racer.tier == tier)
            racers.emplace_back(racer.userId, std::to_string(racer.tier));
    // A client takes the first that suit it, so another racer leads the list each minute.
    const auto minute = static_cast<std::size_t>(std::clamp(form.number("stamp"), 0.0, LARGEST_SCORE) / 60);
    // With three racers and a stamp of 125, minute is 2 and the order is 2, 0, 1. With no racers
    // the loop does not run, so the remainder never divides by zero.
    for (std::size_t i = 0; i < racers.size(); ++i)
        entries.push_back(racers[(minute + i) % racers.size()]);
    return success(jsonObject(entries));
}

/// Clients clear away entries that have no stored text. Nobody may remove any other entry than their own.
std::string RankService::removeScore(const Form& form) {
    const std::string user = form["user_id"];
    // A user counts as in use when built in or when holding a text that has not expired by the
    // stamp. Only the score on the given board is deleted; texts stay.
    const bool inUse = findBuiltIn(user) ||
                       !database.run("SELECT 1 FROM texts WHERE user = ? AND expires > ?", {user, nowOf(form)}).empty();
    if (inUse && user != userOf(form))
        return refusal("that user has a record");
    database.run("DELETE FROM scores WHERE board = ? AND user = ?", {boardOf(form), user});
    return DONE;
}

// Texts belong to a user and a name, not to a board.
std::string RankService::storeText(const Form& form) {
    database.run("INSERT OR REPLACE INTO texts VALUES (?, ?, ?, ?)",
                 {form["user_id"], form["rk"], form["rv"], expiryOf(form)});
    return DONE;
}

std::string RankService::fetchTexts(const Form& form) {
    // Here "user_id" is a comma-separated list, which is why the call table does not compare it
    // with the caller.
    const auto users = split(form["user_id"], ',');
    if (users.size() > MOST_USERS_IN_A_REQUEST)
        return refusal("too many users");
    JsonMembers texts;
    for (const std::string& user : users) {
        const auto rows = database.run("SELECT text FROM texts WHERE user = ? AND name = ? AND expires > ?",
                                       {user, form["rk"], nowOf(form)});
        // A built-in racer's record wins over a stored text, whatever name "rk" asks for. Other
        // users without a live text get a bare false, so each id asked for has an entry in the
        // reply.
        if (const BuiltInRacer* racer = findBuiltIn(user))
            texts.emplace_back(user, jsonText(racer->record));
        else
            texts.emplace_back(user, rows.empty() ? "false" : jsonText(rows[0][0]));
    }
    return success(jsonObject(texts));
}

} // namespace server
