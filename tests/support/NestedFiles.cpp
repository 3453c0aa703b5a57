/*
 * Writes nested data of a chosen depth, in binary through FileBytes and as text for JSON and
 * property lists. In the binary kinds counts stand before what they count, so a loop over the
 * levels must write just as many entries as announced.
 */
#include "tests/support/NestedFiles.h"

#include "tests/support/FileBytes.h"

namespace support::nested {
namespace {

// A box is its name, its father's name and this many 16-bit values; the width and height are
// places counted from 0.
constexpr int BLOCK_VALUES = 22;
constexpr int WIDTH_VALUE = 11;
constexpr int HEIGHT_VALUE = 12;
constexpr int BOX_SIDE = 10;

void box(FileBytes& bytes, const std::string& name, const std::string& father) {
    bytes.text(name, father);
    for (int value = 0; value < BLOCK_VALUES; ++value)
        bytes.i16(value == WIDTH_VALUE || value == HEIGHT_VALUE ? BOX_SIDE : 0);
}

/// Groups and layers have a remark after their name, emitters none.
FileBytes& particleNode(FileBytes& bytes, const char* name, bool withRemark) {
    bytes.text(name);
    if (withRemark)
        bytes.text("");
    // x and y as decimals with no places, then the z-order.
    return bytes.i8(0).i32(0).i8(0).i32(0).i32(0);
}

} // namespace

std::string layout(const std::vector<std::pair<std::string, int>>& forms) {
    FileBytes bytes;
    bytes.i16(0, 0, forms.size());
    for (const auto& [form, levels] : forms) {
        // The form has a box of its own besides its levels. For "logo" with 2 levels the boxes are
        // "logo", "logo1" without a father, and "logo2" inside "logo1".
        bytes.i16(levels + 1).text(form);
        box(bytes, form, "");
        for (int level = 1; level <= levels; ++level)
            box(bytes, form + std::to_string(level), level == 1 ? "" : form + std::to_string(level - 1));
    }
    return bytes;
}

std::string actions(int levels) {
    FileBytes bytes;
    // The last 1 announces the first child. Each child ends in its own count, so 3 levels give
    // counts 1, 1 and 0.
    bytes.i16(1).text("sequence").i16(0).i16(1).i8(1).i32(0, 0, 100, 100).i16(0, 0, 0).i32(-1).i16(1);
    for (int level = 1; level < levels; ++level)
        bytes.i16(0, 0, 1);
    return bytes.i16(0, 0, 0);
}

std::string particles(int levels) {
    // The group and the layer are levels 1 and 2, so 5 levels hold three emitters and fewer than 3
    // hold none.
    constexpr int FIRST_EMITTER_LEVEL = 3;
    FileBytes bytes;
    bytes.i16(100).i32(1);
    particleNode(bytes, "group", true).i32(1);
    particleNode(bytes, "layer", true);
    for (int level = FIRST_EMITTER_LEVEL; level <= levels; ++level)
        particleNode(bytes.i32(1), "emitter", false);
    // No children below the last, and no emitter settings.
    return bytes.i32(0).i32(0);
}

std::string skeleton(int levels) {
    std::string bones = R"({"name": "b1"})";
    for (int level = 2; level <= levels; ++level)
        bones += R"(, {"name": "b)" + std::to_string(level) + R"(", "parent": "b)" + std::to_string(level - 1) + "\"}";
    return R"({"skeleton": {"width": 10, "height": 10}, "bones": [)" + bones + "]}";
}

std::string propertyList(int levels) {
    std::string opened, closed;
    for (int level = 0; level < levels; ++level) {
        opened += "<array>";
        closed += "</array>";
    }
    return "<plist>" + opened + closed + "</plist>";
}

} // namespace support::nested
