#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/base/SelfWatcher.h"
#include "qorCore/component/ui/richText/RichElement.h"
#include "qorCore/component/ui/richText/RichTextKeys.h"
#include "tessel/base/Value.h"
#include "tessel/widgets/Widget.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tessel {
class Label;
}

namespace cc {

class RichElementImage;
class RichElementText;

/// Lays out runs of styled text, pictures and other nodes in rows, and can read them from a small XML markup. It
/// makes its nodes anew, before it is next drawn, only after something has changed.
class RichText : public CreateSimpleT<RichText, tessel::Widget>, public RichTextKeys {
public:
    enum class WrapMode { PerWord = 0, PerChar = 1 };
    using OpenUrlHandler = std::function<void(const std::string& url)>;
    /// The style changes for the text that follows, and an element to add or null.
    using TagResult = std::pair<tessel::ValueMap, RichElement*>;
    using TagHandler = std::function<TagResult(const tessel::ValueMap& attributes)>;

    /// Null for markup that is not well formed.
    static RichText* createWithXML(const std::string& xml, const tessel::ValueMap& defaults = {},
                                   OpenUrlHandler handler = {});
    /// Adds the markup's elements to those that are there; false, and none, when it is not well formed.
    bool initWithXML(const std::string& xml, const tessel::ValueMap& newDefaults = {}, OpenUrlHandler handler = {});

    /// Tags belong to the process, not to one text.
    static void setTagDescription(const std::string& tag, bool isFontElement, TagHandler handler);
    static void removeTagDescription(const std::string& tag);

    /// "#rgb", "#rrggbb" or "#rrggbbaa"; white for anything else.
    static tessel::Color3B color3BWithString(const std::string& text);
    static std::string stringWithColor3B(const tessel::Color3B& color);
    static std::string stringWithColor4B(const tessel::Color4B& color);

    // Elements. Null, and an index that names none, are ignored; an insert index is clamped.

    void pushBackElement(RichElement* element);
    void insertElement(RichElement* element, int index);
    void removeElement(int index);
    void removeElement(RichElement* element);
    void removeAllElement();
    const std::vector<tessel::Ref<RichElement>>& getElements() const { return elements; }

    // Defaults, for the markup that is read from now on.

    /// Takes the keys that it knows.
    void setDefaults(const tessel::ValueMap& values);
    const tessel::ValueMap& getDefaults() const { return defaults; }
    void setWrapMode(WrapMode mode);
    WrapMode getWrapMode() const { return static_cast<WrapMode>(getDefault(KEY_WRAP_MODE).asInt()); }
    void setVerticalSpace(float space) { setDefault(KEY_VERTICAL_SPACE, space); }
    float getVerticalSpace() const { return getDefault(KEY_VERTICAL_SPACE).asFloat(); }
    void setFontColor(const std::string& color) { setDefault(KEY_FONT_COLOR_STRING, color); }
    std::string getFontColor() const { return getDefault(KEY_FONT_COLOR_STRING).asString(); }
    tessel::Color3B getFontColor3B() const { return getDefaultColor(KEY_FONT_COLOR_STRING); }
    void setFontSize(float size) { setDefault(KEY_FONT_SIZE, size); }
    float getFontSize() const { return getDefault(KEY_FONT_SIZE).asFloat(); }
    /// A font file, when there is one of that name; otherwise the system font is used.
    void setFontFace(const std::string& face) { setDefault(KEY_FONT_FACE, face); }
    std::string getFontFace() const { return getDefault(KEY_FONT_FACE).asString(); }

    // The look of links. They have one line and one effect at most; switching off one that is not on does nothing.

    void setAnchorFontColor(const std::string& color) { setDefault(KEY_ANCHOR_FONT_COLOR_STRING, color); }
    std::string getAnchorFontColor() const { return getDefault(KEY_ANCHOR_FONT_COLOR_STRING).asString(); }
    tessel::Color3B getAnchorFontColor3B() const { return getDefaultColor(KEY_ANCHOR_FONT_COLOR_STRING); }
    void setAnchorTextBold(bool enabled) { setDefault(KEY_ANCHOR_TEXT_BOLD, enabled); }
    bool isAnchorTextBoldEnabled() const { return getDefault(KEY_ANCHOR_TEXT_BOLD).asBool(); }
    void setAnchorTextItalic(bool enabled) { setDefault(KEY_ANCHOR_TEXT_ITALIC, enabled); }
    bool isAnchorTextItalicEnabled() const { return getDefault(KEY_ANCHOR_TEXT_ITALIC).asBool(); }
    void setAnchorTextDel(bool enabled);
    bool isAnchorTextDelEnabled() const { return isChosen(KEY_ANCHOR_TEXT_LINE, VALUE_TEXT_LINE_DEL); }
    void setAnchorTextUnderline(bool enabled);
    bool isAnchorTextUnderlineEnabled() const { return isChosen(KEY_ANCHOR_TEXT_LINE, VALUE_TEXT_LINE_UNDER); }
    void setAnchorTextOutline(bool enabled, const tessel::Color3B& color = tessel::Color3B::WHITE, int size = -1);
    bool isAnchorTextOutlineEnabled() const { return isChosen(KEY_ANCHOR_TEXT_STYLE, VALUE_TEXT_STYLE_OUTLINE); }
    tessel::Color3B getAnchorTextOutlineColor3B() const { return getDefaultColor(KEY_ANCHOR_TEXT_OUTLINE_COLOR); }
    int getAnchorTextOutlineSize() const;
    void setAnchorTextShadow(bool enabled, const tessel::Color3B& color = tessel::Color3B::BLACK,
                             const tessel::Size& offset = {2, -2}, int blurRadius = 0);
    bool isAnchorTextShadowEnabled() const { return isChosen(KEY_ANCHOR_TEXT_STYLE, VALUE_TEXT_STYLE_SHADOW); }
    tessel::Color3B getAnchorTextShadowColor3B() const { return getDefaultColor(KEY_ANCHOR_TEXT_SHADOW_COLOR); }
    tessel::Size getAnchorTextShadowOffset() const;
    int getAnchorTextShadowBlurRadius() const { return getDefault(KEY_ANCHOR_TEXT_SHADOW_BLUR_RADIUS).asInt(); }
    void setAnchorTextGlow(bool enabled, const tessel::Color3B& color = tessel::Color3B::WHITE);
    bool isAnchorTextGlowEnabled() const { return isChosen(KEY_ANCHOR_TEXT_STYLE, VALUE_TEXT_STYLE_GLOW); }
    tessel::Color3B getAnchorTextGlowColor3B() const { return getDefaultColor(KEY_ANCHOR_TEXT_GLOW_COLOR); }

    void setOpenUrlHandler(OpenUrlHandler handler) { openUrlHandler = std::move(handler); }
    /// Without a handler the platform opens it.
    void openUrl(const std::string& url) const;

    // Layout.

    /// While the size is ignored, as it is at first, nothing wraps and the node takes the size of its content.
    void ignoreContentAdaptWithSize(bool ignore);
    void setContentSize(const tessel::Size& size) override;
    /// Makes the nodes now, if anything has changed.
    void formatText();
    int getRowCount() const { return rowCount; }
    /// The widest row by the rows' heights, without the spaces between them.
    const tessel::Size& getTextSize() const { return textSize; }

    std::string getDescription() const { return "RichText"; }
    void visit(tessel::Renderer& renderer, const tessel::Mat4& parentTransform) override;

private:
    using Row = std::vector<tessel::Node*>;

    const tessel::Value& getDefault(const char* key) const { return memberOf(defaults, key); }
    tessel::Color3B getDefaultColor(const char* key) const { return color3BWithString(getDefault(key).asString()); }
    bool isChosen(const char* key, const char* value) const { return getDefault(key).asString() == value; }
    void setDefault(const char* key, tessel::Value value);
    void choose(const char* key, const char* value, const char* none, bool enabled);

    void addNewLine();
    /// At the end of the last row.
    void place(tessel::Node* node);
    void place(tessel::Node* node, Row& row);
    void makeLink(tessel::Node* node, const std::string& url);
    tessel::Label* createLabel(const RichElementText& element, const std::string& text);
    void handleTextRenderer(const RichElementText& element);
    void handleImageRenderer(const RichElementImage& element);
    void handleCustomRenderer(tessel::Node* node);
    void formarRenderers();

    std::vector<tessel::Ref<RichElement>> elements;
    tessel::ValueMap defaults{
        {KEY_VERTICAL_SPACE, 0.0},
        {KEY_WRAP_MODE, static_cast<int>(WrapMode::PerWord)},
        {KEY_FONT_COLOR_STRING, "#ffffff"},
        {KEY_FONT_SIZE, 12.0},
        {KEY_FONT_FACE, "Verdana"},
        {KEY_ANCHOR_FONT_COLOR_STRING, "#0000FF"},
        {KEY_ANCHOR_TEXT_BOLD, false},
        {KEY_ANCHOR_TEXT_ITALIC, false},
        {KEY_ANCHOR_TEXT_LINE, VALUE_TEXT_LINE_NONE},
        {KEY_ANCHOR_TEXT_STYLE, VALUE_TEXT_STYLE_NONE},
    };
    OpenUrlHandler openUrlHandler;
    bool dirty = true;
    bool ignoresSize = true;
    tessel::Size givenSize;
    tessel::Size textSize;
    int rowCount = 0;
    /// Only while the text is being formatted.
    std::vector<Row> rows;
    float roomLeft = 0;
    SelfWatcher watcher;
};

} // namespace cc
