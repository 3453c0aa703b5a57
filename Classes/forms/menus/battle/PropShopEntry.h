#pragma once

namespace cc {
class UIAniBox;
}

namespace qor {

/// Opens the prop shop on an item: a prop kind, or 4 + the plane of a ship. It shows a copy of the picture, if any.
void openPropShop(int item, const cc::UIAniBox* picture);

} // namespace qor
