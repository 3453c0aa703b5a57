#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Starts the tutorial that the top level or `GameData::teachRequest` calls for. There is nothing to see: its layout
/// closes it again.
class FormShowTeachUI : public Form<FormShowTeachUI> {
public:
    explicit FormShowTeachUI(Parameters&& parameters);
};

} // namespace qor
