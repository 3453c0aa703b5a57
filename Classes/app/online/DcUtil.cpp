/*
 * Posts analytics events as small form bodies. Each one starts with the app id and user id in
 * `startBody`, gets its own fields, and goes through `finishAndSend`, which adds the version and
 * hands it to `send`. `dotUrl` must be set before the first event, because the address is built
 * from it each time.
 */
#include "app/online/DcUtil.h"

#include "app/host/Host.h"
#include "qorCore/component/server/FormBody.h"
#include "tessel/net/HttpClient.h"

namespace {

constexpr std::size_t BODY_CAPACITY = 256;

// An empty answer is not kept as final: the next call asks the host again. The result refers to
// the cache itself, so it shows later changes.
const std::string& askOnce(std::string& cache, int configKey) {
    if (cache.empty()) {
        cache = Host::current().getConfig(configKey);
    }
    return cache;
}

cc::FormBody startBody() {
    const std::string& appid = DcUtil::getAppid();
    return cc::FormBody{}.add("appid", appid).add("uid", DcUtil::getUid());
}

void finishAndSend(const char* path, cc::FormBody body) {
    // The version is added before the length is checked, so it counts towards the limit. A body
    // over 256 is dropped without a word to the caller.
    if (body.add("version", DcUtil::getVersion()).fits(BODY_CAPACITY)) {
        DcUtil::send(DcUtil::dotUrl + path, body.text());
    }
}

void sendLevel(const char* path, int level) {
    finishAndSend(path, startBody().add("level_id", std::to_string(level)).add("level_name", ""));
}

void sendLevelEnd(const char* path, int level) {
    if (!DcUtil::getAppid().empty() && !DcUtil::getUid().empty()) {
        sendLevel(path, level);
    }
}

} // namespace

const std::string& DcUtil::getAppid() {
    return askOnce(appid, Host::CONFIG_APP_ID);
}

const std::string& DcUtil::getUid() {
    return askOnce(uid, Host::CONFIG_USER_ID);
}

const std::string& DcUtil::getVersion() {
    return askOnce(version, Host::CONFIG_VERSION);
}

void DcUtil::onEvent(const std::string& name) {
    onEvent("", name);
}

void DcUtil::onEvent(const std::string& category, const std::string& name) {
    finishAndSend("/OnEventVer", startBody().add("event1", "").add("event2", category).add("event3", name));
}

void DcUtil::startLevel(int level) {
    sendLevel("/StartLevelVer", level);
}

void DcUtil::failLevel(int level) {
    sendLevelEnd("/LevelFailedVer", level);
}

void DcUtil::finishLevel(int level) {
    sendLevelEnd("/LevelSuccessVer", level);
}

void DcUtil::send(const std::string& url, const std::string& body) {
    tessel::HttpRequest request;
    request.method = tessel::HttpRequest::Method::Post;
    request.url = url;
    request.body = body;
    tessel::HttpClient::instance().send(std::move(request), [](const tessel::HttpResponse&) {});
}
