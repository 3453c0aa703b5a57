#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "qorCore/component/editorData/ValuePool.h"
#include "tessel/base/Geometry.h"

#include <array>
#include <string>
#include <vector>

namespace cc {

class InputStream;

/// A kind of tutorial step that the editor offers.
struct SourceTeachType {
    enum BaseElementType : int { None = -1, Integer = 1, Text, Rectangle, Decimal, Animation, Action, Point, Choice };

    /// `None` beyond the fields.
    BaseElementType operator[](int field) const { return valueOr(findAt(kinds, field), None); }

    std::string name;
    std::vector<BaseElementType> kinds;
};

/// One step: its source type, and for each value its index in the pool of the field's kind.
struct TeachData {
    int sourceType = -1;
    std::vector<int> valueIndexes;
};

/// The tutorials, each a sequence of steps. A getter reads its own pool whatever the field's kind is.
class TeachDataManager : public SingletonT<TeachDataManager> {
public:
    /// Of a file that is cut short, the complete sequences are kept.
    void initWithFile(const std::string& path);

    int getTeachDataCount() const { return static_cast<int>(sequences.size()); }
    /// Both give -1 for what does not exist.
    int getTeachDataCountByIndex(int sequence) const;
    int getTeachDataSourceTypeByIndex(int sequence, int step) const {
        return getTeachDataByIndex(sequence, step).sourceType;
    }
    const TeachData& getTeachDataByIndex(int sequence, int step) const;
    bool checkIndexVaild(int sequence, int step, int field) const { return indexOf(sequence, step, field) >= 0; }

    // For a value that does not exist these give zeros or the empty text,
    int getTeachIntDataBy(int sequence, int step, int field) const;
    const std::string& getTeachStringDataBy(int sequence, int step, int field) const;
    float getTeachFloatDataBy(int sequence, int step, int field) const;
    tessel::Rect getTeachRectDataBy(int sequence, int step, int field) const;
    tessel::Vec2 getTeachVec2DataBy(int sequence, int step, int field) const;
    // and these -1.
    int getTeachListDataBy(int sequence, int step, int field) const;
    int getTeachActionDataBy(int sequence, int step, int field) const {
        return getTeachListDataBy(sequence, step, field);
    }
    /// A UI animation id and an action.
    std::array<int, 2> getTeachAniDataBy(int sequence, int step, int field) const;

private:
    int indexOf(int sequence, int step, int field) const;
    TeachData readStep(InputStream& stream);
    int readValue(InputStream& stream, SourceTeachType::BaseElementType kind);

    std::vector<SourceTeachType> sourceTypes;
    std::vector<std::vector<TeachData>> sequences;
    ValuePool<int> integers;
    ValuePool<std::string> strings;
    ValuePool<float> decimals;
    ValuePool<std::array<float, 2>> points;
    ValuePool<std::array<float, 4>> rectangles;
    ValuePool<std::array<int, 2>> animations;
};

} // namespace cc
