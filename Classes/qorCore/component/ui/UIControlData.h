#pragma once

#include "qorCore/component/editorData/ValuePool.h"
#include "qorCore/component/ui/UISourceControlData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cc {

class InputStream;

/// A control type of the control data file: its name and the kind of each of its fields.
struct UISourceControlType {
    std::string name;
    std::vector<int> fieldKinds;
};

/// What the control data file holds: the control type and the field values of every element of every form. Values are
/// stored once, in a pool for each value type.
class UIControlData {
public:
    /// Replaces what was read before. A file that is cut short, or uses a type or field that it does not define,
    /// counts as missing.
    void initUIControlDataWithFile(const std::string& path);

    /// Null for a form without control data.
    const UIFormControlData* getFormControlData(const std::string& form) const;
    /// A record of type -1 for an element without control data.
    const UISourceControlData& getUISourceControlData(const std::string& form, const std::string& element) const;

    const std::string& getControlStringDataByFindIndex(int index) const { return strings.get(index); }
    int getControlIntDataByFindIndex(int index) const { return ints.get(index); }
    std::uint32_t getControlUIntDataByFindIndex(int index) const { return uints.get(index); }
    float getControlFloatDataByFindIndex(int index) const { return floats.get(index); }

private:
    void readFormControls(InputStream& stream);
    void readFields(InputStream& stream, UISourceControlData& element);

    std::vector<UISourceControlType> controlTypes;
    std::map<std::string, UIFormControlData> formControls;
    ValuePool<std::string> strings;
    ValuePool<int> ints;
    ValuePool<std::uint32_t> uints;
    ValuePool<float> floats;
};

} // namespace cc
