#pragma once

#include "tessel/base/Geometry.h"
#include "tessel/storage/KeyValueStore.h"

#include <string>
#include <vector>

namespace cc {
class UIBase;
}

// What a player sees of the running game.
namespace drive {

/// The main form, then the pop-ups from the bottom up.
std::vector<std::string> openForms();
/// The top pop-up, else the main form; empty when there is neither.
std::string topForm();
/// No scene is changing, and the top form has finished coming in.
bool isAtRest();

/// The controls that are on show, in draw order.
std::vector<cc::UIBase*> shownControls();
/// The shown control of that name in that layout. Of several, as in a list, "or3#2" is the second. Null for none.
cc::UIBase* findShownControl(const std::string& form, const std::string& control);
/// The middle of the control, from the top left of the window.
tessel::Vec2 middleOf(const cc::UIBase& control);

/// A hash of the values of a save.
std::string storeDigest(const tessel::KeyValueStore::Values& values);
/// A hash of the save and the node tree.
std::string digest();

} // namespace drive
