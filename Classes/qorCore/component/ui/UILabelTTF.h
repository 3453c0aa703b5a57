#pragma once

#include "qorCore/component/ui/UILabelBase.h"
#include "qorCore/component/ui/UISourceControlData.h"

namespace cc {

/// A label drawn with a font file, which follows the language, or with the system font.
class UILabelTTF : public CreateSimpleT<UILabelTTF, UILabelBase> {
public:
    UILabelTTF(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// A bare engine label in the style of that control data; null when it cannot be made.
    static tessel::Label* CreateLabelTTFWithUISourceControlData(const UISourceControlData& data);

    using UILabelBase::setString;
    void setString(const std::string& text) override;

private:
    static tessel::Label* createLabel(const UIControlFields& fields, float wrapWidth);

    std::string fontFile;
    bool usesSystemFont = false;
};

} // namespace cc
