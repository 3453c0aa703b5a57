#pragma once

#include <string>

/// The editor names of the controls that layouts number by plane. The layouts are checked against these.
namespace qor::PlaneControls {

/// A plane's badge in the profile's collection, "fb_deng".
std::string badge(int plane);

/// A plane's cell in the ship choice, "selectship", for every plane but the first.
struct ShipCell {
    std::string button;
    std::string count;
    /// Where the ship flies from when the prop shop sells one.
    std::string picture;
};

ShipCell shipCell(int plane);

} // namespace qor::PlaneControls
