#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/ui/UIBase.h"
#include "tessel/text/Label.h"

#include <string>

namespace cc {

/// What forms see of every kind of label. A text goes through the language manager, so it may be a text key.
class UILabelBase : public CreateSimpleT<UILabelBase, UIBase> {
public:
    virtual void setString(const std::string& text);
    virtual void setString(int number);
    /// The text on screen.
    virtual std::string getString() const;
    /// Kept for the caller; no label applies it.
    virtual void setFormatString(const std::string& format);
    const std::string& getFormatString() const { return formatString; }

    /// The engine's label is laid out as soon as it changes, so this has nothing left to do.
    virtual void updateContent() {}
    virtual tessel::Size getInnerLabelContentSize() const;
    /// Takes the size of the text.
    virtual void updateContentSize();
    /// Null for a rich text, and when the label could not be made.
    virtual tessel::Label* getBaseLabel();

    /// Also aligns the text towards that point of the layout rectangle.
    void setAnchorType(UIAnchorType type) override;

    /// The current language's text for a key of the layouts; any other text unchanged.
    static std::string translate(const std::string& text);

protected:
    /// The ten fields from the shadow switch to the line spacing, which both kinds of label store in the same order.
    static void applyStyle(tessel::Label& target, const UIControlFields& fields, int shadowField, float wrapWidth);
    /// Makes it a child; null is allowed.
    void setInnerLabel(tessel::Label* innerLabel);

    tessel::Ref<tessel::Label> label;

private:
    std::string formatString;
};

} // namespace cc
