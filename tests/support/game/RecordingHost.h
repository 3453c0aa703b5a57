#pragma once

#include "app/host/Host.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A host that notes the events it is sent and answers settings from maps that the test fills.
class RecordingHost : public Host {
public:
    /// Makes one the game's host.
    static std::shared_ptr<RecordingHost> install() {
        auto host = std::make_shared<RecordingHost>();
        Host::install(host);
        return host;
    }

    void trackEvent(const std::string& name, const std::string& data) override {
        events.push_back(name);
        lastEventData = data;
    }
    std::string getConfig(int key) override { return config[key]; }
    bool getRemoteConfigBoolean(const std::string& key) override { return remote[key] != 0; }
    int getRemoteConfigInt(const std::string& key) override { return remote[key]; }

    std::vector<std::string> events;
    std::string lastEventData;
    std::map<int, std::string> config;
    std::map<std::string, int> remote;
};

} // namespace support
