// Stored values that are junk: a save from another version, or one that was tampered with. The input is keys and
// values, each ended by a zero byte; the player state then starts from them and is used.

#include "data/GameData.h"
#include "tessel/storage/KeyValueStore.h"
#include "tests/fuzz/Fuzzing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::startEngineOnACopyOfThePack();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tessel::KeyValueStore& store = tessel::KeyValueStore::instance();
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> keys;
    while (!rest.empty()) {
        const std::size_t keyEnd = std::min(rest.find('\0'), rest.size());
        const std::string key{rest.substr(0, keyEnd)};
        rest.remove_prefix(std::min(keyEnd + 1, rest.size()));
        const std::size_t valueEnd = std::min(rest.find('\0'), rest.size());
        store.setString(key, std::string{rest.substr(0, valueEnd)});
        keys.push_back(key);
        rest.remove_prefix(std::min(valueEnd + 1, rest.size()));
    }
    fuzzing::startPlayerState();
    fuzzing::endFrame();
    // The next input starts from a new player again.
    while (!store.all().empty())
        store.erase(std::string{store.all().begin()->first});
    return 0;
}

namespace {

/// The hangar's list of 35 buy counts, holding millions of entries that reading the list must pass over.
std::string endlessList() {
    constexpr int ENTRIES = 2'500'000;
    std::string seed{"smallairbuycount\0", 17};
    for (int entry = 0; entry < ENTRIES; ++entry)
        seed += "1,";
    return seed;
}

} // namespace

std::vector<std::string> fuzzing::seeds() {
    using namespace std::string_literals;
    return {endlessList(),
            "coin\0"s
            "900000\0"s
            "jewel\0"s
            "9000\0"s
            "normallevel\0"s
            "60\0"s,
            "coin\0"s
            "-1\0"s
            "normallevel\0"s
            "99999999999999999999\0"s
            "1draw\0"s
            "x\0"s,
            "setlanguage\0"s
            "zz\0"s
            "pvpstar\0"s
            "-5\0"s
            "wingmancoin\0"s
            "1e999\0"s,
            "bestairid\0"s
            "12\0"s
            "planeshipcount8\0"s
            "3\0"s
            "giftrewardtype\0"s
            "7\0"s};
}
