#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/ui/CustomControlCreateFuncParameters.h"
#include "qorCore/component/ui/UIBase.h"

namespace cc {

/// The base of every form. A form `F` derives from `CreateSimpleT<F, UICustomBase>`, and its constructor calls
/// `initWith` before it looks for its controls.
class UICustomBase : public CreateSimpleT<UICustomBase, UIBase> {
public:
    /// Builds the layout's children under this object and hangs it into the container that the UI manager prepared.
    void initWith(CustomControlCreateFuncParameters&& parameters);
};

} // namespace cc
