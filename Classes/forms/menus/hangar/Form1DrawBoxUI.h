#pragma once

#include "forms/menus/hangar/DrawResult.h"

namespace qor {

/// The prize of a single draw. Its layout closes it.
class Form1DrawBoxUI : public cc::CreateSimpleT<Form1DrawBoxUI, DrawResult> {
public:
    explicit Form1DrawBoxUI(Parameters&& parameters);
};

} // namespace qor
