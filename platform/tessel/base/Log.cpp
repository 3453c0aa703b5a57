/*
 * Formats lines for a replaceable sink or standard error and collects the names of missing data,
 * all in one shared state built on first use.
 */
#include "tessel/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace tessel {

namespace {

// Counts the closing zero, so `vsnprintf` cuts longer text to 4095 characters.
constexpr std::size_t LONGEST_LINE = 4096;

struct LogState {
    std::mutex mutex;
    std::function<void(std::string_view)> sink;
    std::set<std::string> missing;
};

/// Never destroyed, so that singletons may log while the process exits.
LogState& state() {
    static auto* instance = new LogState;
    return *instance;
}

} // namespace

void log(const char* format, ...) {
    char line[LONGEST_LINE];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);

    // Held while the sink runs, so lines arrive one at a time; the sink must not itself log or set
    // a sink, as this mutex cannot be locked twice.
    std::lock_guard lock{state().mutex};
    if (state().sink)
        state().sink(line);
    else
        std::fprintf(stderr, "%s\n", line);
}

std::function<void(std::string_view)> setLogSink(std::function<void(std::string_view)> sink) {
    std::lock_guard lock{state().mutex};
    return std::exchange(state().sink, std::move(sink));
}

void noteMissing(std::string_view kind, std::string_view name) {
    // A set keeps repeated requests for one name as a single entry.
    state().missing.insert(std::string{kind}.append(" ").append(name));
}

const std::set<std::string>& missingNames() {
    return state().missing;
}

} // namespace tessel
