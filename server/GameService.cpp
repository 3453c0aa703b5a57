/*
 * Answers the game's calls by exact, case-sensitive path. Calls with a fixed answer come from a
 * table, and the others are computed in answer, with gift codes passed on to redeem. Most replies
 * share one envelope of status, error and data, built by reply. Cloud saves are written and read
 * through the database, keyed by the form's "uid". A path that matches nothing gives nullopt,
 * which lets the caller tell it from a reply that reports an error.
 */
#include "server/GameService.h"

#include <algorithm>
#include <ctime>

namespace server {

namespace {

struct Goods {
    int id;
    int count;
};

// Keys must be in capitals, since redeem raises what the player typed before it looks here.
const std::map<std::string, std::vector<Goods>> GIFT_CODES{
    {"FRESHJET", {{0, 5000}}},
    {"SHINY", {{1, 20}}},
    {"TAKEOFF", {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
};

constexpr int OK = 1;
constexpr int CODE_REDEEMED = 200;
constexpr int UNKNOWN_CODE = 404;
constexpr int USED_CODE = 409;

/// The "data" of the calls whose answer never changes.
const std::map<std::string, const char*> STANDING_DATA{
    {"/api/Index/setUserInfo", "null"},
    {"/api/Response/addResponse", "null"},
    {"/api/Response/delResInfo", "null"},
    {"/api/Response/getResByauid", "[]"},
    {"/api/Notice/getNotInfo", "[]"},
    {"/api/Hrlamp/getHrLampInfo", "[]"},
    {"/api/Email/getEmailInfo", "[]"},
    {"/api/Email/getMultiEmailInfo", "[]"},
    {"/api/Email/delEmailInfo", "null"},
    {"/api/Email/delMultiEmailInfo", "null"},
    {"/api/Active/getActiveInfo", "[]"},
    {"/api/Acttg/getActtgInfo", "[]"},
    {"/api/Index/setRaktype", "null"},
    {"/api/Index/getUserRakInfo", "[]"},
    {"/api/Index/getAroundUserRakInfo", "[]"},
    {"/api/Index/getRecordCount", "0"},
    {"/api/Section/getAwardByuid", "{}"},
    {"/api/Section/getAllrs", "{}"},
    {"/api/Section/delAwardBykey", "null"},
    {"/api/Revenge/fuchou", "null"},
    {"/api/Revenge/getRev", "{}"},
    {"/api/Dot/OnEventVer", "null"},
    {"/api/Dot/StartLevelVer", "null"},
    {"/api/Dot/LevelFailedVer", "null"},
    {"/api/Dot/LevelSuccessVer", "null"},
};

// `error` is plain text and gets quoted here, but `data` must already be JSON, because it goes in
// unchanged.
std::string reply(int status, const std::string& error, const std::string& data = "null") {
    return jsonObject({{"status", std::to_string(status)}, {"error", jsonText(error)}, {"data", data}});
}

} // namespace

std::optional<std::string> GameService::answer(const std::string& path, const Form& form) {
    if (const auto standing = STANDING_DATA.find(path); standing != STANDING_DATA.end())
        return reply(OK, "", standing->second);
    // Nothing that leaves the machine is asked, so the player is at home in the whole world.
    if (path == "/country")
        return R"({"countryCode":"WW"})";
    if (path == "/api/gamefile/getTimeRange")
        return R"({"status":0})";
    if (path == "/api/index/gettime")
        return reply(OK, "", std::to_string(std::time(nullptr)));
    if (path == "/api/Redcode/authRedCode")
        return redeem(form);
    if (path == "/api/Index/setUserData") {
        // REPLACE lets a new save take the place of the row it conflicts with, so no separate
        // update is needed.
        database.run("INSERT OR REPLACE INTO cloud_saves VALUES (?, ?)", {form["uid"], form["udata"]});
        return reply(OK, "");
    }
    if (path == "/api/Index/getUserData") {
        const auto rows = database.run("SELECT text FROM cloud_saves WHERE user = ?", {form["uid"]});
        // The save goes back as one JSON string, whatever it holds. A user without a save gets
        // status 0, with null as the data.
        return rows.empty() ? reply(0, "no save") : reply(OK, "", jsonText(rows[0][0]));
    }
    return std::nullopt;
}

// Unknown codes are turned away before the database is asked. A grant writes nothing, so asking
// again gives the same goods.
std::string GameService::redeem(const Form& form) {
    std::string code = form["redcode"];
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char may hold.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const auto gift = GIFT_CODES.find(code);
    if (gift == GIFT_CODES.end())
        return reply(UNKNOWN_CODE, "unknown code");
    // Games that did not yet note which codes have paid them were told a code once; for them it stays spent.
    if (!database.run("SELECT 1 FROM redeemed WHERE user = ? AND code = ?", {form["uid"], code}).empty())
        return reply(USED_CODE, "used code");
    std::string list;
    // Ids and counts are sent as strings: "shiny" ends as [{"goods_id":"1","goods_num":"20"}].
    for (const Goods& goods : gift->second)
        list += (list.empty() ? "" : ",") + jsonObject({{"goods_id", jsonText(std::to_string(goods.id))},
                                                        {"goods_num", jsonText(std::to_string(goods.count))}});
    return reply(CODE_REDEEMED, "", "[" + list + "]");
}

} // namespace server
