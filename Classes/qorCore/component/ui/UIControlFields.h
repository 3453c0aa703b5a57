#pragma once

#include "qorCore/component/ui/UISourceControlData.h"
#include "tessel/base/Color.h"

#include <string>
#include <vector>

namespace tessel {
class Node;
}

namespace cc {

/// Reads the fields of one element's control data by number. A field past the stored ones reads as 0 or empty.
class UIControlFields {
public:
    explicit UIControlFields(const UISourceControlData& data) : data(data) {}

    bool has(int field) const { return field >= 0 && field < std::ssize(data.valueIndexes); }
    int number(int field) const;
    /// Whether the field is exactly 1.
    bool isOn(int field) const { return number(field) == 1; }
    float decimal(int field) const;
    const std::string& text(int field) const;
    /// The pieces of a text between its "|" marks.
    std::vector<std::string> list(int field) const;
    /// False for an empty text and for "empty", which the editor writes in its place.
    bool hasText(int field) const;
    tessel::Color4B color(int field) const;
    /// False for the colour 0x00000000, which means none.
    bool hasColor(int field) const;
    /// Gives the node the field's colour and opacity.
    void tint(tessel::Node& node, int field) const;

    template <class Enum>
    Enum choice(int field) const {
        return static_cast<Enum>(number(field));
    }

private:
    int poolIndex(int field) const { return has(field) ? data.valueIndexes[field] : -1; }

    const UISourceControlData& data;
};

} // namespace cc
