#pragma once

#include "qorCore/component/ui/richText/RichElementText.h"
#include "qorCore/component/ui/richText/RichText.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cc {

/// Reads markup into the elements of a rich text. What each tag does is in one process-wide table.
class MyXMLVisitor {
public:
    explicit MyXMLVisitor(RichText& richText) : richText(richText) {}

    /// False, with nothing added, for markup that is not well formed.
    bool parse(const std::string& xml);

    /// The style that a font element sets ends with its closing tag.
    static void setTagDescription(const std::string& tag, bool isFontElement, RichText::TagHandler handler);
    static void removeTagDescription(const std::string& tag);

private:
    struct TagBehavior {
        bool isFontElement = false;
        RichText::TagHandler handler;
    };

    /// The whole style at one depth, with everything that it inherits.
    struct Attributes {
        tessel::Color3B color{255, 255, 255};
        RichElementText::Style style;
    };

    static std::map<std::string, TagBehavior>& tagTable();

    void startElement(const std::string& tag, const tessel::ValueMap& attributes);
    void endElement();
    void addText(const std::string& text);
    void pushStyle(const tessel::ValueMap& changes);

    RichText& richText;
    std::vector<Attributes> styles{Attributes{}};
    /// For each open tag, the number of styles to go back to when it closes.
    std::vector<std::optional<std::size_t>> openTags;
};

} // namespace cc
