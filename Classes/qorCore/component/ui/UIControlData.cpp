/*
 * Loads the binary control data file into memory. The type table comes first, because readFields
 * needs it to tell which kind of value comes next; then readFormControls fills a map of elements
 * for each form. An element keeps indexes into the value pools rather than values, so a caller
 * must ask the pool that fits the field's kind.
 */
#include "qorCore/component/ui/UIControlData.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/InputStream.h"

namespace cc {
namespace {

enum class FieldKind { Text = 1, Int32 = 2, Int16 = 3, Unsigned = 4, Hundredths = 5, Choice = 6 };

UISourceControlType readControlType(InputStream& stream) {
    UISourceControlType type;
    type.name = stream.ReadStringUTF8();
    type.fieldKinds = stream.ReadList([](InputStream& kinds) -> int { return kinds.ReadJInt16(); });
    return type;
}

} // namespace

void UIControlData::initUIControlDataWithFile(const std::string& path) {
    *this = {};
    InputStream stream(path);
    controlTypes = stream.ReadList(readControlType);
    for (int left = stream.ReadCount(); left > 0 && stream.isIntact(); --left) {
        readFormControls(stream);
    }
    // A failed read throws away the part already loaded, so lookups find nothing rather than half
    // a file.
    if (!stream.checkIntact()) {
        *this = {};
    }
}

void UIControlData::readFormControls(InputStream& stream) {
    UIFormControlData& elements = formControls[stream.ReadStringUTF8()];
    for (int left = stream.ReadCount(); left > 0 && stream.isIntact(); --left) {
        const std::string name = stream.ReadStringUTF8();
        UISourceControlData element;
        element.type = stream.ReadJInt16();
        // For a negative type no field data is read, and the element gets no entry.
        if (element.type >= 0) {
            readFields(stream, element);
            elements[name] = std::move(element);
        }
    }
}

void UIControlData::readFields(InputStream& stream, UISourceControlData& element) {
    const int count = stream.ReadJInt16();
    const UISourceControlType* type = findAt(controlTypes, element.type);
    // Fewer fields than the type defines are accepted, but one more would have no known kind, and
    // the rest of the stream could not be read in step.
    if (!type || count > std::ssize(type->fieldKinds)) {
        stream.fail();
        return;
    }
    auto& indexes = element.valueIndexes;
    for (int field = 0; field < count; ++field) {
        switch (static_cast<FieldKind>(type->fieldKinds[field])) {
        case FieldKind::Text: indexes.push_back(strings.add(stream.ReadStringUTF8())); break;
        case FieldKind::Int32: indexes.push_back(ints.add(stream.ReadJInt32())); break;
        case FieldKind::Int16:
        case FieldKind::Choice: indexes.push_back(ints.add(stream.ReadJInt16())); break;
        case FieldKind::Unsigned: indexes.push_back(uints.add(stream.ReadJUInt32())); break;
        // A stored 250 becomes 2.5.
        case FieldKind::Hundredths: indexes.push_back(floats.add(static_cast<float>(stream.ReadJInt32()) / 100)); break;
        }
    }
}

const UIFormControlData* UIControlData::getFormControlData(const std::string& form) const {
    return findIn(formControls, form);
}

const UISourceControlData& UIControlData::getUISourceControlData(const std::string& form,
                                                                 const std::string& element) const {
    return orEmpty(findIn(orEmpty(getFormControlData(form)), element));
}

} // namespace cc
