#pragma once

#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UISourceControlData.h"
#include "tessel/widgets/EditBox.h"

namespace cc {

class UIControlFields;

/// A text-entry field on a background image. Without that image it has no field, and its text is empty.
class UIEditBox : public CreateT<UIEditBox, UIBase> {
public:
    UIEditBox(const std::string& form, const std::string& element, const UISourceControlData& data);

    std::string getText() const;
    void setText(const std::string& text);
    tessel::EditBox* getEditBox() const { return editBox; }

    void setAnchorType(UIAnchorType type) override;

private:
    void addField(const UIControlFields& fields);

    tessel::Ref<tessel::EditBox> editBox;
};

} // namespace cc
