#pragma once

#include "qorCore/component/ui/UILabelBase.h"
#include "qorCore/component/ui/UISourceControlData.h"
#include "qorCore/component/ui/richText/RichText.h"
#include "tessel/widgets/ListView.h"

namespace cc {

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
    void setUpRichText(float verticalSpace);
    void createScrollList();
    void placeInScrollList();

    tessel::Ref<RichText> richText = RichText::create();
    /// Both null unless the text scrolls.
    tessel::Ref<tessel::ListView> scrollList;
    tessel::Ref<tessel::Layout> scrollItem;
    std::string storedText;
    bool horizontal = false;
};

} // namespace cc
