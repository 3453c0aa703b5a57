#pragma once

#include "forms/menus/hangar/DrawResult.h"

namespace qor {

/// The prizes of a ten draw.
class Form10DrawBoxUI : public cc::CreateSimpleT<Form10DrawBoxUI, DrawResult> {
public:
    explicit Form10DrawBoxUI(Parameters&& parameters);
};

} // namespace qor
