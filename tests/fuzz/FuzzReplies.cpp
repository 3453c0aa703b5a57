// Whatever a server may answer, given over real HTTP to each of the clients. The first byte picks the HTTP code.

#include "app/GameSettings.h"
#include "app/online/BackendFuntion.h"
#include "app/pvp/FakePvpManager.h"
#include "qorCore/component/server/ServerFunction.h"
#include "tessel/net/HttpClient.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/support/game/ScriptedServer.h"

#include <memory>

namespace {

// Picked by the first byte modulo 5: bytes 0 to 2 give 200, 3 gives 404, 4 gives 500 and 5 gives
// 200 again. The repeated 200 sends most inputs down the path of success.
constexpr int CODES[]{200, 200, 200, 404, 500};

const qor::BackendFuntion::Board BOARD{"tag", "allrak", "201907"};

support::ScriptedServer* server = nullptr;
cc::ServerFunction* services = nullptr;

// Each round waits for the open requests before it runs the frames, so a request that a reply sets
// off in one round is answered in the next. Four rounds bound such a chain.
void settle() {
    for (int frame = 0; frame < 4; ++frame) {
        tessel::HttpClient::instance().waitUntilIdle();
        fuzzing::endFrame();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::startEngineOnACopyOfThePack();
    // The server comes first, because each client setting below is built from its address.
    server = new support::ScriptedServer;
    GameSettings::current().rankUrl = server->address();
    cc::ServerFunction::countryAddress = server->address() + "/geo";
    services = new cc::ServerFunction;
    services->initConfig("42", "dev", "nick", "1.0", 4, server->address() + "/", false);
    qor::BackendFuntion::getInstance().init("42", "dev", nullptr);
    qor::FakePvpManager::getInstance().init(1000, 0.5f, 1);
    // Requests that the setup sends end here, before the first input sets a reply.
    settle();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The value -1 tells libFuzzer to keep the input out of its corpus.
    if (size == 0)
        return -1;
    // Set before any client sends, so that the calls below all meet this body and code.
    server->replyWith({reinterpret_cast<const char*>(data) + 1, size - 1}, CODES[data[0] % std::size(CODES)]);
    qor::BackendFuntion& ranks = qor::BackendFuntion::getInstance();
    ranks.login("", "", [](bool, bool) {});
    ranks.postRankScore(BOARD, 1, [](bool, const std::string&) {});
    ranks.pullRankUserData(BOARD, 250, 250, 1, [](const auto&, const auto&) {});
    ranks.pullUserData("k", {"8", "9"}, [](const auto&, const auto&, const auto&) {});
    services->registerUserInfo([](bool, const std::string&) {});
    services->sumbitCDkey("FRESHJET", [](bool, const auto&...) {});
    services->pullEmailData([](bool, const auto&...) {});
    qor::FakePvpManager::getInstance().reloadUserData();
    settle();
    server->takeRequests();
    return 0;
}

std::vector<std::string> fuzzing::seeds() {
    // The first byte, the HTTP code's choice, may be zero, so these are strings with their length.
    using namespace std::string_literals;
    // Records that name 20,000 users missing, of whom the game asked about none.
    std::string strangers = "\x00{\"status\":1,\"data\":{\"8\":\"text\""s;
    for (int user = 0; user < 20'000; ++user)
        strangers += ",\"u" + std::to_string(user) + "\":false";
    // The two braces close `data` and the whole reply. The last seed starts with byte 4, so its
    // body, which is no JSON, comes with code 500.
    return {strangers + "}}",
            "\x00{\"status\":1,\"data\":\"7\"}"s,
            "\x00{\"status\":1,\"msg\":\"ok\"}"s,
            "\x00{\"status\":1,\"data\":{\"9\":1.5,\"7\":2,\"8\":\"text\"}}"s,
            "\x00{\"status\":1,\"data\":{\"8\":\"{\\\"planeID\\\":3,\\\"score\\\":[1,2]}\"}}"s,
            "\x00{\"status\":200,\"error\":\"\",\"data\":[{\"goods_id\":\"0\",\"goods_num\":\"5000\"}]}"s,
            "\x00{\"status\":0}"s,
            "\x00{\"countryCode\":\"CN\"}"s,
            "\x04<html>"s};
}
