#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace tessel {

/// Writes one plain line to standard error, or to the sink when one is set. Safe from any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Takes the log's lines in place of standard error; an empty function restores it. Gives the sink that it replaces.
std::function<void(std::string_view line)> setLogSink(std::function<void(std::string_view line)> sink);

/// Records that something was asked for by name and is not in the data pack. `kind` is "file", "frame", "text" ...
void noteMissing(std::string_view kind, std::string_view name);

/// Everything noted so far, each as "kind name".
const std::set<std::string>& missingNames();

} // namespace tessel
