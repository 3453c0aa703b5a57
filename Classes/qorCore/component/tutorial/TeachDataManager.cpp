/*
 * Reads the tutorial file into pools of values and answers lookups by sequence, step and field.
 * Source types come first in the file, because the kinds of their fields decide how many bytes
 * each value of a step takes. A step stores only pool indexes. A getter turns its three numbers
 * into such an index through `indexOf` and asks one pool; a bad number at any level ends as index
 * -1 and so as that getter's fallback.
 */
#include "qorCore/component/tutorial/TeachDataManager.h"

#include "qorCore/component/editorData/InputStream.h"

namespace cc {

void TeachDataManager::initWithFile(const std::string& path) {
    InputStream stream{path};
    // The intact check ends the loop when the data runs out, however large the announced count is.
    for (int left = stream.ReadCount(); left > 0 && stream.isIntact(); --left) {
        SourceTeachType& type = sourceTypes.emplace_back();
        type.name = stream.ReadStringUTF8();
        type.kinds = stream.ReadList([](InputStream& in) { return SourceTeachType::BaseElementType{in.ReadJInt16()}; });
    }
    for (int left = stream.ReadJInt16(); left > 0 && stream.isIntact(); --left) {
        auto steps = stream.ReadList([this](InputStream& in) { return readStep(in); });
        // The sequence during which the stream broke is dropped, since its last steps may be
        // incomplete.
        if (stream.isIntact())
            sequences.push_back(std::move(steps));
    }
    stream.checkIntact();
    // The fold calls `finishReading` on each of the six pools, after the last value has been
    // added.
    [](auto&... pools) { (pools.finishReading(), ...); }(integers, strings, decimals, points, rectangles, animations);
}

TeachData TeachDataManager::readStep(InputStream& stream) {
    TeachData step{.sourceType = stream.ReadJInt16()};
    const SourceTeachType* type = findAt(sourceTypes, step.sourceType);
    // Without its type the sizes of the step's values are unknown, so nothing after this point
    // could be read correctly.
    if (!type)
        stream.fail();
    // Values beyond the fields take no bytes, so their number is bounded by the file's size and not by what is left.
    const int count = std::min<int>(stream.ReadJInt16(), stream.size());
    for (int field = 0; field < count && stream.isIntact(); ++field)
        step.valueIndexes.push_back(readValue(stream, (*type)[field]));
    return step;
}

int TeachDataManager::readValue(InputStream& stream, SourceTeachType::BaseElementType kind) {
    const auto whole = [&stream] { return static_cast<float>(stream.ReadJInt32()); };
    switch (kind) {
    case SourceTeachType::Integer: return integers.add(stream.ReadJInt32());
    case SourceTeachType::Text: return strings.add(stream.ReadStringUTF8());
    // Braces fix the order of the reads from left to right: x, y, width, height. Constructor
    // parentheses would leave it open.
    case SourceTeachType::Rectangle: return rectangles.add({whole(), whole(), whole(), whole()});
    // Decimals are stored in hundredths: 150 becomes 1.5. Points are scaled the same way,
    // rectangles are not.
    case SourceTeachType::Decimal: return decimals.add(whole() / 100);
    case SourceTeachType::Animation: return animations.add({stream.ReadJInt16(), stream.ReadJInt16()});
    case SourceTeachType::Point: return points.add({whole() / 100, whole() / 100});
    case SourceTeachType::Action:
    // These share the pool of the integers but take 16 bits in the file instead of 32.
    case SourceTeachType::Choice: return integers.add(stream.ReadJInt16());
    default: return 0;
    }
}

int TeachDataManager::getTeachDataCountByIndex(int sequence) const {
    // An existing sequence without steps gives 0, unlike a missing one; `runTeachByIndex` refuses
    // both.
    return hasIndex(sequences, sequence) ? static_cast<int>(sequences[sequence].size()) : -1;
}

const TeachData& TeachDataManager::getTeachDataByIndex(int sequence, int step) const {
    // A missing sequence counts as an empty one, so the step lookup fails too and yields an empty
    // `TeachData` with source type -1.
    return orEmpty(findAt(orEmpty(findAt(sequences, sequence)), step));
}

int TeachDataManager::indexOf(int sequence, int step, int field) const {
    return valueOr(findAt(getTeachDataByIndex(sequence, step).valueIndexes, field), -1);
}

int TeachDataManager::getTeachIntDataBy(int sequence, int step, int field) const {
    return integers.get(indexOf(sequence, step, field));
}

const std::string& TeachDataManager::getTeachStringDataBy(int sequence, int step, int field) const {
    return strings.get(indexOf(sequence, step, field));
}

float TeachDataManager::getTeachFloatDataBy(int sequence, int step, int field) const {
    return decimals.get(indexOf(sequence, step, field));
}

tessel::Rect TeachDataManager::getTeachRectDataBy(int sequence, int step, int field) const {
    const auto [x, y, width, height] = rectangles.get(indexOf(sequence, step, field));
    return {x, y, width, height};
}

tessel::Vec2 TeachDataManager::getTeachVec2DataBy(int sequence, int step, int field) const {
    const auto [x, y] = points.get(indexOf(sequence, step, field));
    return {x, y};
}

int TeachDataManager::getTeachListDataBy(int sequence, int step, int field) const {
    // Reads the same pool as `getTeachIntDataBy`, but a missing value gives -1 and can be told
    // from a stored 0.
    return valueOr(integers.find(indexOf(sequence, step, field)), -1);
}

std::array<int, 2> TeachDataManager::getTeachAniDataBy(int sequence, int step, int field) const {
    return valueOr(animations.find(indexOf(sequence, step, field)), {-1, -1});
}

} // namespace cc
