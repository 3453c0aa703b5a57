#pragma once

#include <map>
#include <string>
#include <vector>

namespace cc {

/// What the control data file says of one element: its control type, and for each stored field the place of its value
/// in the pool of that field's kind. `UIControlFields` reads the values.
struct UISourceControlData {
    int type = -1;
    std::vector<int> valueIndexes;
};

/// The control data of one form, by element name.
using UIFormControlData = std::map<std::string, UISourceControlData>;

} // namespace cc
