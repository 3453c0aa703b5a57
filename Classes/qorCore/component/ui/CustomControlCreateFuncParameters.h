#pragma once

#include "qorCore/component/ui/UISourceControlData.h"

#include <string>

namespace cc {

class UIBase;
struct BlockTreeData;

/// What the UI manager hands to the creator of a form, or of a custom control inside a form. It is valid only during
/// that call.
struct CustomControlCreateFuncParameters {
    /// -1 for a whole form.
    int controlType;
    const std::string& formName;
    /// The form name again for a whole form.
    const std::string& elementName;
    const UIFormControlData& formControlData;
    /// Receives the new object.
    UIBase* parent;
    /// The block whose children are to be built.
    const BlockTreeData* blockTreeData;
};

} // namespace cc
