#pragma once

#include "tessel/base/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace support {

/// Collects the log for as long as it lives.
class LogLines {
public:
    LogLines() {
        tessel::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    ~LogLines() { tessel::setLogSink({}); }

    /// The lines since the last call.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

private:
    std::vector<std::string> lines;
};

} // namespace support
