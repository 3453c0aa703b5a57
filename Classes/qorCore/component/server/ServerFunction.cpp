/*
 * Sends form posts and look-ups to the game's server and turns the JSON replies into callbacks.
 * Requests go through send, except for pictures, which go through downloadImage; on both ways the
 * callback is guarded against the client being gone. Replies to posts are checked in one order:
 * HTTP code, JSON syntax, needed fields, then the status in the body. The user and app data must
 * be set by initConfig before a request that carries them.
 */
#include "qorCore/component/server/ServerFunction.h"

#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/server/FormBody.h"
#include "qorCore/component/server/ImageDownload.h"
#include "qorCore/component/server/Json.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/base/Log.h"

namespace cc {

namespace {

constexpr int CONNECT_SECONDS = 5;
constexpr int HTTP_OK = 200;
constexpr int STATUS_OK = 1;
constexpr int STATUS_ALREADY_REGISTERED = -1003;
/// Gift codes alone report success as HTTP does.
constexpr int STATUS_CODE_REDEEMED = 200;

/// False when the reply was so broken that nothing more is to be done.
bool readCountry(const tessel::HttpResponse& response, std::string& target) {
    if (!response.succeeded) {
        tessel::log("getCountryCode failed : %s", response.error.c_str());
    } else if (!response.body.empty()) {
        const rapidjson::Document reply = json::parse(response.body);
        if (reply.HasParseError()) {
            tessel::log("getCountryCode GetParseError %u\n", static_cast<unsigned>(reply.GetErrorOffset()));
            return false;
        }
        target = json::text(reply, "countryCode").value_or(target);
    }
    // True even after a failed request or an empty body, so a registration still goes ahead with
    // the code known so far.
    return true;
}

std::vector<CDkeyReward> readRewards(const rapidjson::Value& data) {
    std::vector<CDkeyReward> rewards;
    if (!data.IsArray())
        return rewards;
    // Entries that are no objects are skipped. Id and number are read as JSON text, such as "12";
    // a bare 12 counts as missing.
    for (const rapidjson::Value& reward : data.GetArray())
        if (reward.IsObject())
            rewards.push_back({Tools::toInt(json::text(reward, "goods_id").value_or("")),
                               Tools::toInt(json::text(reward, "goods_num").value_or(""))});
    return rewards;
}

} // namespace

ServerFunction& ServerFunction::getInstance() {
    static ServerFunction instance;
    return instance;
}

ServerFunction::ServerFunction() {
    getCountryCode(countryCode, false);
}

void ServerFunction::initConfig(Text app, Text user, Text nick, Text gameVersion, LanguageID language, Text base,
                                bool registerUser) {
    appId = app;
    uid = user;
    nickName = nick;
    version = gameVersion;
    languageId = language;
    baseAddress = base;
    // Comes after the fields are stored, because registering reads them. With registerUser, a user
    // whose country code is set is registered at once, and once more after this look-up unless its
    // reply is malformed.
    getCountryCode(countryCode, registerUser);
    if (registerUser && !countryCode.empty())
        registerUserInfo();
    else if (registerUser)
        getCountryCode(countryCode, true);
    tessel::log("ServerFunction__ appid:%s uid:%s nickName:%s version:%s languangeID:%d countryCode:%s", appId.c_str(),
                loggedUserId().c_str(), nickName.c_str(), version.c_str(), languageId, countryCode.c_str());
    initialised = true;
}

void ServerFunction::send(tessel::HttpRequest request, tessel::HttpClient::Handler handler) {
    auto& client = tessel::HttpClient::instance();
    client.setConnectTimeout(CONNECT_SECONDS);
    // An empty handler is passed on unwrapped, so the HTTP client can still see that there is
    // none.
    client.send(std::move(request), handler ? watcher.guard(std::move(handler)) : handler);
}

void ServerFunction::sendPostRequest(Text url, Text body, Text tag, tessel::HttpClient::Handler handler) {
    send({.method = tessel::HttpRequest::Method::Post, .url = url, .body = body, .tag = tag}, std::move(handler));
}

void ServerFunction::sendGetRequest(Text url, Text tag, tessel::HttpClient::Handler handler) {
    send({.url = url, .tag = tag}, std::move(handler));
}

void ServerFunction::later(std::function<void()> work) const {
    Tools::pushFunctionToTesselThread(watcher.guard(std::move(work)));
}

std::string ServerFunction::appQuery() const {
    return "?appid=" + FormBody::encode(appId);
}

std::string ServerFunction::userInfo(bool withExtraData) const {
    // The extra data goes in unquoted, so it must already be valid JSON; when empty it becomes
    // null.
    const std::string extra = ",\"extraData\":" + (extraData.empty() ? "null" : extraData);
    return "{\"countryCode\":" + json::quoted(countryCode) + ",\"nick\":" + json::quoted(nickName) +
           (withExtraData ? extra : "") + "}";
}

void ServerFunction::getCountryCode(std::string& target, bool thenRegister) {
    sendGetRequest(countryAddress, "getCountryCode",
                   [this, &target, thenRegister](const tessel::HttpResponse& response) {
                       // Registering sends the member countryCode, so a look-up into another
                       // target does not change what is registered.
                       if (readCountry(response, target) && thenRegister)
                           registerUserInfo();
                   });
}

// A user who is already registered counts as success, so the call can be repeated; the server's
// error text is passed on in either case.
void ServerFunction::registerUserInfo(Done done) {
    const FormBody body = FormBody::of({{"uinfo", userInfo(false)}, {"uid", uid}});
    // The limit applies after escaping, where a % in the nickname takes three bytes: 511 bytes
    // pass, 512 do not.
    if (!body.fits(BODY_CAPACITY))
        return later([done] { callIfSet(done, false, TOO_LONG); });
    sendPostRequest(addressOf("api/Index/setUserInfo"), body.text(), "registUser",
                    [done](const tessel::HttpResponse& response) {
                        tessel::log("ServerFunction registerUserInfo %d  e: %s d: %s", static_cast<int>(response.code),
                                    response.error.c_str(), response.body.c_str());
                        const rapidjson::Document reply = json::parse(response.body);
                        const auto status = json::integer(reply, "status");
                        const auto error = json::text(reply, "error");
                        if (response.code != HTTP_OK)
                            callIfSet(done, false, "connect timeout");
                        else if (reply.HasParseError())
                            callIfSet(done, false, "server error");
                        else if (!status || !error)
                            callIfSet(done, false, response.body);
                        else
                            callIfSet(done, status == STATUS_OK || status == STATUS_ALREADY_REGISTERED, *error);
                    });
}

// A status of 1 means open and another integer closed; a wrong HTTP code or malformed JSON also
// gives false.
void ServerFunction::getServerTimeRange(std::function<void(bool)> done) {
    sendPostRequest(addressOf("api/gamefile/getTimeRange"), "", "", [done](const tessel::HttpResponse& response) {
        const rapidjson::Document reply = json::parse(response.body);
        if (response.code != HTTP_OK || reply.HasParseError())
            callIfSet(done, false);
        else if (const auto status = json::integer(reply, "status"))
            callIfSet(done, status == STATUS_OK);
    });
}

void ServerFunction::sumbitCDkey(Text code, DoneWithList<CDkeyReward> done) {
    const auto fail = [done](const char* error) { callIfSet(done, false, error, std::vector<CDkeyReward>{}); };
    // This body starts with & and carries the app id itself, which is why the address below goes
    // without the query: &appid=7&uid=9&redcode=AB.
    const FormBody body = FormBody{}.add("appid", appId).add("uid", uid).add("redcode", code);
    if (!body.fits(BODY_CAPACITY))
        return later([fail] { fail(TOO_LONG); });
    sendPostRequest(
        baseAddress + "api/Redcode/authRedCode", body.text(), "", [done, fail](const tessel::HttpResponse& response) {
            const rapidjson::Document reply = json::parse(response.body);
            // This status is a field of the body and separate from the HTTP code: both must be 200
            // for success. A status of 1 is a failure here, though the rewards are still read and
            // passed on.
            const auto status = json::integer(reply, "status");
            const auto error = json::text(reply, "error");
            if (response.code != HTTP_OK)
                fail("network error");
            else if (reply.HasParseError())
                fail("parse error");
            else if (!status || !error)
                fail("");
            else
                callIfSet(done, status == STATUS_CODE_REDEEMED, *error, readRewards(json::member(reply, "data")));
        });
}

void ServerFunction::cacheImage(Text address, std::function<void(tessel::Texture*)> done) {
    // Set here because downloadImage does not go through send.
    tessel::HttpClient::instance().setConnectTimeout(CONNECT_SECONDS);
    // If the client is gone, only the callback is dropped; a fetched picture still lands in the
    // cache.
    downloadImage(address, watcher.guard([done](tessel::Texture* texture) { callIfSet(done, texture); }));
}

} // namespace cc
