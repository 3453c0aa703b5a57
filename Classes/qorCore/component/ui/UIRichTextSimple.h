#pragma once

#include "qorCore/component/ui/UILabelBase.h"
#include "qorCore/component/ui/UISourceControlData.h"

namespace tessel {
class Layout;
class ListView;
} // namespace tessel

namespace cc {

class RichText;

/// A label whose text is rich-text markup, wrapped at its width or on one line, and optionally scrollable. Beside the
/// tags of `RichText` it knows "aniplayer", an editor animation, and "netImage", a downloaded picture.
class UIRichTextSimple : public CreateT<UIRichTextSimple, UILabelBase> {
public:
    UIRichTextSimple(const std::string& form, const std::string& element, const UISourceControlData& data);
    /// The rectangle is in design units from the top-left corner.
    UIRichTextSimple(const std::string& text, const tessel::Rect& rect, bool horizontal, float verticalSpace);

    using UILabelBase::setString;
    void setString(const std::string& text) override;
    /// With `rebuildOnly` the text is shown, but neither stored nor placed anew.
    void setString(const std::string& text, bool rebuildOnly);
    /// The markup or key as last stored.
    std::string getString() const override { return storedText; }
    void setAnchorType(UIAnchorType type) override;

    int getRenderElementsRowCount() const;
    /// The size of the laid-out text, with the spaces between its rows.
    tessel::Size getRealSize() const;
    RichText* getRichText() const { return richText; }

private:
    void createRichText(float space);
    void createScrollList();
    void placeInScrollList();

    RichText* richText = nullptr;
    tessel::ListView* scrollList = nullptr;
    tessel::Layout* scrollItem = nullptr;
    std::string storedText;
    bool horizontal = false;
    float verticalSpace = 0;
};

} // namespace cc
