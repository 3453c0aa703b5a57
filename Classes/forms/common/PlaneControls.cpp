#include "forms/common/PlaneControls.h"

#include "forms/common/Controls.h"

namespace qor::PlaneControls {

namespace {

// Both layouts number a first run of planes from one name and the rest from another.
constexpr int FIRST_LATE_BADGE_PLANE = 11;
constexpr int FIRST_BADGE = 10;
constexpr int FIRST_LATE_BADGE = 36;

constexpr int FIRST_LATE_SHIP_PLANE = 10;

struct ShipNumbers {
    int button;
    int count;
    int picture;
};

/// What is added to the plane's number, for the early planes and the late ones.
constexpr ShipNumbers EARLY_SHIP_OFFSETS{.button = 2, .count = 1, .picture = 12};
constexpr ShipNumbers LATE_SHIP_OFFSETS{.button = 13, .count = 2, .picture = 16};

} // namespace

std::string badge(int plane) {
    return plane < FIRST_LATE_BADGE_PLANE ? numbered("or", FIRST_BADGE + plane)
                                          : numbered("or", FIRST_LATE_BADGE + plane - FIRST_LATE_BADGE_PLANE);
}

ShipCell shipCell(int plane) {
    const ShipNumbers& offsets = plane < FIRST_LATE_SHIP_PLANE ? EARLY_SHIP_OFFSETS : LATE_SHIP_OFFSETS;
    return {numbered("or", plane + offsets.button), numbered("tb", plane + offsets.count),
            numbered("or", plane + offsets.picture)};
}

} // namespace qor::PlaneControls
