/*
 * Turns XML text into elements of a rich text. The parser's callbacks look each opening tag up in
 * a table, whose handler returns style changes, a new element or neither. Changes are applied to a
 * copy of the top of the `styles` stack and pushed, text takes the style on top, and a closing tag
 * cuts the stack back to the depth noted in `openTags`. The stack must hold a base style before
 * parsing starts. The table is shared by all visitors.
 */
#include "qorCore/component/ui/richText/MyXMLVisitor.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/richText/RichElementImage.h"
#include "qorCore/component/ui/richText/RichElementNewLine.h"
#include "tessel/files/SaxParser.h"

namespace cc {
namespace {

using tessel::Value;
using tessel::ValueMap;
using Style = RichElementText::Style;
using TagResult = RichText::TagResult;

// The two factors cancel out: big text inside small text has the surrounding size again, as 20
// becomes 16 and then 20.
constexpr float SMALL_FACTOR = 0.8f;
constexpr float BIG_FACTOR = 1.25f;
// Cleared together before one is set, so text has at most one kind of line. The effect flags below
// are handled the same way.
constexpr std::uint32_t LINE_FLAGS = RichElementText::UNDERLINE_FLAG | RichElementText::STRIKETHROUGH_FLAG;
constexpr std::uint32_t EFFECT_FLAGS =
    RichElementText::OUTLINE_FLAG | RichElementText::SHADOW_FLAG | RichElementText::GLOW_FLAG;

/// Pairs of a name in one map and the key that its value gets in another.
using Renames = std::vector<std::pair<std::string, std::string>>;

// Names that are missing in the source add no key, and source names that aren't listed are
// dropped. `target` is taken by value, so the caller's map stays as it was; a renamed value
// replaces one already there.
ValueMap renamed(const ValueMap& source, const Renames& renames, ValueMap target = {}) {
    for (const auto& [name, key] : renames) {
        if (const Value* value = findIn(source, name)) {
            target[key] = *value;
        }
    }
    return target;
}

/// A tag that sets `fixed`, and one more style key for each of its attributes.
RichText::TagHandler styleTag(ValueMap fixed, Renames attributeKeys = {}) {
    // The handler owns both maps and passes a copy of `fixed` each time, so it can serve any
    // number of tags.
    return [fixed = std::move(fixed), attributeKeys = std::move(attributeKeys)](const ValueMap& attributes) {
        return TagResult{renamed(attributes, attributeKeys, fixed), nullptr};
    };
}

TagResult imageTag(const ValueMap& attributes) {
    const std::string source = memberOf(attributes, "src").asString();
    // An image without a source yields neither style changes nor an element.
    if (source.empty()) {
        return {};
    }
    auto* image = RichElementImage::create(0, {255, 255, 255}, 255, source);
    // Width and height fall back separately, so a tag may give just one of them.
    image->setWidth(valueOr(findIn(attributes, "width"), RichElementImage::NATURAL_SIZE).asInt());
    image->setHeight(valueOr(findIn(attributes, "height"), RichElementImage::NATURAL_SIZE).asInt());
    return {{}, image};
}

/// The style keys that a link takes from the rich text's defaults.
ValueMap linkStyle(const ValueMap& defaults) {
    static const Renames keys{
        {RichText::KEY_ANCHOR_FONT_COLOR_STRING, RichText::KEY_FONT_COLOR_STRING},
        {RichText::KEY_ANCHOR_TEXT_BOLD, RichText::KEY_TEXT_BOLD},
        {RichText::KEY_ANCHOR_TEXT_ITALIC, RichText::KEY_TEXT_ITALIC},
        {RichText::KEY_ANCHOR_TEXT_LINE, RichText::KEY_TEXT_LINE},
        {RichText::KEY_ANCHOR_TEXT_STYLE, RichText::KEY_TEXT_STYLE},
        {RichText::KEY_ANCHOR_TEXT_OUTLINE_COLOR, RichText::KEY_TEXT_OUTLINE_COLOR},
        {RichText::KEY_ANCHOR_TEXT_OUTLINE_SIZE, RichText::KEY_TEXT_OUTLINE_SIZE},
        {RichText::KEY_ANCHOR_TEXT_SHADOW_COLOR, RichText::KEY_TEXT_SHADOW_COLOR},
        {RichText::KEY_ANCHOR_TEXT_SHADOW_OFFSET_WIDTH, RichText::KEY_TEXT_SHADOW_OFFSET_WIDTH},
        {RichText::KEY_ANCHOR_TEXT_SHADOW_OFFSET_HEIGHT, RichText::KEY_TEXT_SHADOW_OFFSET_HEIGHT},
        {RichText::KEY_ANCHOR_TEXT_SHADOW_BLUR_RADIUS, RichText::KEY_TEXT_SHADOW_BLUR_RADIUS},
        {RichText::KEY_ANCHOR_TEXT_GLOW_COLOR, RichText::KEY_TEXT_GLOW_COLOR},
    };
    // The defaults keep link styles under anchor keys; renamed to the plain ones, they can go
    // through the same steps as a tag's changes.
    return renamed(defaults, keys);
}

tessel::Color3B colorOr(const ValueMap& changes, const char* key, const tessel::Color3B& otherwise) {
    const Value* color = findIn(changes, key);
    return color ? RichText::color3BWithString(color->asString()) : otherwise;
}

float numberOr(const ValueMap& changes, const char* key, float otherwise) {
    const Value* number = findIn(changes, key);
    return number ? number->asFloat() : otherwise;
}

// Changes the given style in place, so whatever `changes` doesn't mention is inherited. Bold and
// italic can only be added, so an inner tag can't switch them off.
void applyFont(const ValueMap& changes, Style& style) {
    // Relative to the surrounding size, and only the presence of the key counts. An explicit size
    // comes afterwards and replaces the scaled one.
    if (changes.contains(RichText::KEY_FONT_SMALL)) {
        style.fontSize *= SMALL_FACTOR;
    } else if (changes.contains(RichText::KEY_FONT_BIG)) {
        style.fontSize *= BIG_FACTOR;
    }
    style.fontSize = numberOr(changes, RichText::KEY_FONT_SIZE, style.fontSize);
    if (std::string face = memberOf(changes, RichText::KEY_FONT_FACE).asString(); !face.empty()) {
        style.fontName = std::move(face);
    }
    if (memberOf(changes, RichText::KEY_TEXT_BOLD).asBool()) {
        style.flags |= RichElementText::BOLD_FLAG;
    }
    if (memberOf(changes, RichText::KEY_TEXT_ITALIC).asBool()) {
        style.flags |= RichElementText::ITALICS_FLAG;
    }
    const std::string line = memberOf(changes, RichText::KEY_TEXT_LINE).asString();
    if (line == RichText::VALUE_TEXT_LINE_DEL) {
        // The inner tag wins: struck-out text inside underlined text is struck out only.
        style.flags = (style.flags & ~LINE_FLAGS) | RichElementText::STRIKETHROUGH_FLAG;
    } else if (line == RichText::VALUE_TEXT_LINE_UNDER) {
        style.flags = (style.flags & ~LINE_FLAGS) | RichElementText::UNDERLINE_FLAG;
    }
}

/// An effect replaces the one around it, and inherits none of its parameters.
void applyEffect(const ValueMap& changes, Style& style) {
    // Supplies the default parameters. An outline without a size inside one of size 3 therefore
    // gets the default size, not 3.
    const Style plain;
    const std::string effect = memberOf(changes, RichText::KEY_TEXT_STYLE).asString();
    // Computed up front but stored only in a branch, so changes without a known effect leave the
    // surrounding effect in force.
    const std::uint32_t otherFlags = style.flags & ~EFFECT_FLAGS;
    if (effect == RichText::VALUE_TEXT_STYLE_OUTLINE) {
        style.flags = otherFlags | RichElementText::OUTLINE_FLAG;
        style.outlineColor = colorOr(changes, RichText::KEY_TEXT_OUTLINE_COLOR, plain.outlineColor);
        style.outlineSize = valueOr(findIn(changes, RichText::KEY_TEXT_OUTLINE_SIZE), plain.outlineSize).asInt();
    } else if (effect == RichText::VALUE_TEXT_STYLE_SHADOW) {
        style.flags = otherFlags | RichElementText::SHADOW_FLAG;
        style.shadowColor = colorOr(changes, RichText::KEY_TEXT_SHADOW_COLOR, plain.shadowColor);
        style.shadowOffset = {numberOr(changes, RichText::KEY_TEXT_SHADOW_OFFSET_WIDTH, plain.shadowOffset.width),
                              numberOr(changes, RichText::KEY_TEXT_SHADOW_OFFSET_HEIGHT, plain.shadowOffset.height)};
        style.shadowBlurRadius = memberOf(changes, RichText::KEY_TEXT_SHADOW_BLUR_RADIUS).asInt();
    } else if (effect == RichText::VALUE_TEXT_STYLE_GLOW) {
        style.flags = otherFlags | RichElementText::GLOW_FLAG;
        style.glowColor = colorOr(changes, RichText::KEY_TEXT_GLOW_COLOR, plain.glowColor);
    }
}

} // namespace

// Maps a tag name to its font-element mark and its handler. The mark decides whether closing the
// tag takes its style back. The table is built at the first call and is returned by reference, so
// that tags can be added and removed.
std::map<std::string, MyXMLVisitor::TagBehavior>& MyXMLVisitor::tagTable() {
    using Keys = RichText;
    static std::map<std::string, TagBehavior> table{
        {"font",
         {true, styleTag({}, {{"size", Keys::KEY_FONT_SIZE},
                              {"color", Keys::KEY_FONT_COLOR_STRING},
                              {"face", Keys::KEY_FONT_FACE}})}},
        {"b", {true, styleTag({{Keys::KEY_TEXT_BOLD, true}})}},
        {"i", {true, styleTag({{Keys::KEY_TEXT_ITALIC, true}})}},
        {"del", {true, styleTag({{Keys::KEY_TEXT_LINE, Keys::VALUE_TEXT_LINE_DEL}})}},
        {"u", {true, styleTag({{Keys::KEY_TEXT_LINE, Keys::VALUE_TEXT_LINE_UNDER}})}},
        {"small", {true, styleTag({{Keys::KEY_FONT_SMALL, true}})}},
        {"big", {true, styleTag({{Keys::KEY_FONT_BIG, true}})}},
        {"img", {false, imageTag}},
        {"a", {true, styleTag({}, {Renames::value_type{"href", Keys::KEY_URL}})}},
        {"br",
         {false,
          [](const ValueMap&) {
              // Made anew for each tag, since every line break needs an element of its own.
              return TagResult{{}, RichElementNewLine::create()};
          }}},
        {"outline",
         {true, styleTag({{Keys::KEY_TEXT_STYLE, Keys::VALUE_TEXT_STYLE_OUTLINE}},
                         {{"color", Keys::KEY_TEXT_OUTLINE_COLOR}, {"size", Keys::KEY_TEXT_OUTLINE_SIZE}})}},
        {"shadow",
         {true, styleTag({{Keys::KEY_TEXT_STYLE, Keys::VALUE_TEXT_STYLE_SHADOW}},
                         {{"color", Keys::KEY_TEXT_SHADOW_COLOR},
                          {"offsetWidth", Keys::KEY_TEXT_SHADOW_OFFSET_WIDTH},
                          {"offsetHeight", Keys::KEY_TEXT_SHADOW_OFFSET_HEIGHT},
                          {"blurRadius", Keys::KEY_TEXT_SHADOW_BLUR_RADIUS}})}},
        {"glow",
         {true, styleTag({{Keys::KEY_TEXT_STYLE, Keys::VALUE_TEXT_STYLE_GLOW}},
                         {Renames::value_type{"color", Keys::KEY_TEXT_GLOW_COLOR}})}},
    };
    return table;
}

// Also replaces a built-in tag of the same name, for every visitor.
void MyXMLVisitor::setTagDescription(const std::string& tag, bool isFontElement, RichText::TagHandler handler) {
    tagTable()[tag] = {isFontElement, std::move(handler)};
}

// The tag then counts as unknown: it has no effect of its own, but the text inside it still
// appears in the surrounding style.
void MyXMLVisitor::removeTagDescription(const std::string& tag) {
    tagTable().erase(tag);
}

// Elements reach the rich text while parsing goes on, and nothing here takes them back when the
// result is false.
bool MyXMLVisitor::parse(const std::string& xml) {
    const tessel::SaxParser parser{
        .onStartElement =
            [this](const std::string& tag, const tessel::SaxParser::Attributes& attributes) {
                startElement(tag, ValueMap(attributes.begin(), attributes.end()));
            },
        .onEndElement = [this](const std::string&) { endElement(); },
        .onText = [this](const std::string& text) { addText(text); },
    };
    return parser.parse(xml);
}

void MyXMLVisitor::startElement(const std::string& tag, const ValueMap& attributes) {
    // An unknown tag gives an empty behavior without a handler. The copy keeps the handler valid
    // even if it changes the table while it runs.
    const TagBehavior behavior = orEmpty(findIn(tagTable(), tag));
    // Noted before the early return, so that every closing tag finds an entry to pop. With one
    // style on the stack, a bold tag notes 1 and pushes a second style; closing it cuts the stack
    // back to 1.
    openTags.push_back(behavior.isFontElement ? std::optional(styles.size()) : std::nullopt);
    if (!behavior.handler) {
        return;
    }
    const auto [changes, element] = behavior.handler(attributes);
    // A font tag without attributes pushes nothing, and closing it then cuts nothing off.
    if (!changes.empty()) {
        pushStyle(changes);
    }
    richText.pushBackElement(element);
}

void MyXMLVisitor::endElement() {
    // Without a noted depth the stack keeps its size, so a style pushed by a tag that is not a
    // font element lasts until an enclosing font element closes.
    styles.resize(openTags.back().value_or(styles.size()));
    openTags.pop_back();
}

void MyXMLVisitor::addText(const std::string& text) {
    richText.pushBackElement(RichElementText::create(0, styles.back().color, 255, text, styles.back().style));
}

// Each entry is a complete style, not a difference, so text needs to look at the top one only.
void MyXMLVisitor::pushStyle(const ValueMap& changes) {
    Attributes next = styles.back();
    const auto apply = [&next](const ValueMap& keys) {
        next.color = colorOr(keys, RichText::KEY_FONT_COLOR_STRING, next.color);
        applyFont(keys, next.style);
        applyEffect(keys, next.style);
    };
    if (const Value* url = findIn(changes, RichText::KEY_URL)) {
        // The link defaults go in before the tag's own changes, which can therefore override them.
        // An empty url still gets the link's look but not the flag, and a link tag without `href`
        // has no url key and gets neither.
        apply(linkStyle(richText.getDefaults()));
        if (!url->asString().empty()) {
            next.style.url = url->asString();
            next.style.flags |= RichElementText::URL_FLAG;
        }
    }
    apply(changes);
    styles.push_back(std::move(next));
}

} // namespace cc
