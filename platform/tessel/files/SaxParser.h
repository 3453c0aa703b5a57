#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessel {

/// Walks an XML text in document order and reports what it meets. Entities are resolved, white space is kept, and a
/// self-closing tag gives a start and an end. Callbacks that are left empty are skipped.
struct SaxParser {
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    std::function<void(const std::string& name, const Attributes& attributes)> onStartElement;
    std::function<void(const std::string& name)> onEndElement;
    std::function<void(const std::string& text)> onText;

    /// False, and no callback at all, when the text is not well formed.
    bool parse(std::string_view xml) const;
};

} // namespace tessel
