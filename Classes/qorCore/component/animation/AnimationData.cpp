/*
 * Reads a binary clip file into tables and answers look-ups on them. The reader has no section
 * offsets to go by: each read starts where the last one ended, so the order and size of the reads
 * are the file format. Look-ups go from action and sequence to a Sequence, from there to its
 * Frame, and from the frame to its boxes. The index-based finders serve the remaining tables. An
 * index out of range leads to null, zero, false or NO_RECT.
 */
#include "qorCore/component/animation/AnimationData.h"

#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/EditorShapes.h"
#include "qorCore/component/editorData/InputStream.h"
#include "qorCore/component/tools/Tools.h"

#include <algorithm>

namespace cc {
namespace {

constexpr int J16_BYTES = 2;
constexpr int EDITOR_ENTRY_BYTES = 5;

AnimationData::Image readImage(InputStream& stream) {
    const GlobleConfig& config = GlobleConfig::getInstance();
    const std::string name = stream.ReadStringUTF8();
    // Suit names are stored without an extension and get ".png" here, while the image's own name
    // is used as it stands.
    const auto readSuit = [&](InputStream& in) { return config.getAnimationImagePath(in.ReadStringUTF8() + ".png"); };
    return {name, config.getAnimationImagePath(name), stream.ReadList(stream.ReadInt8(), readSuit)};
}

AnimationData::Module readModule(InputStream& stream) {
    return {stream.ReadUInt8(), readRect(stream)};
}

// Moves past a block whose size depends on its count: one byte per entry, then one more 16-bit
// value than there are entries. A count of 3 skips 3 + 4 * 2 = 11 bytes. The array after it is
// read only to get beyond it.
void skipEditorBlock(InputStream& stream) {
    const int count = stream.ReadCount();
    stream.Skip(count + (count + 1) * J16_BYTES);
    stream.ReadArray1Int32();
}

// A record takes 15 bytes, one for the transform and seven 16-bit values, three of which are
// skipped. The skips must stay, or the next element would start in the middle of this one.
AnimationData::Element readElement(InputStream& stream) {
    AnimationData::Element element;
    element.transform = stream.ReadInt8();
    element.module = stream.ReadJUInt16();
    element.topLeft.x = stream.ReadJInt16();
    // The file's y points down, so a stored 12 becomes -12 here.
    element.topLeft.y = static_cast<float>(-stream.ReadJInt16());
    stream.Skip(2 * J16_BYTES);
    element.tint = stream.ReadJInt16();
    stream.Skip(J16_BYTES);
    return element;
}

AnimationData::Sequence readSequence(InputStream& stream) {
    AnimationData::Sequence sequence;
    for (std::int16_t& key : sequence.baseKeys) {
        key = stream.ReadJInt16();
    }
    sequence.duration = stream.ReadUInt8();
    sequence.frame = stream.ReadJUInt16();
    sequence.sound = stream.ReadJInt16();
    stream.Skip(2 * J16_BYTES);
    for (int left = stream.ReadCount(); left > 0; --left) {
        // The id is read in its own statement because an assignment evaluates its right side
        // first; reading both in one line would swap id and value. If an id occurs twice, the
        // later value wins.
        const int id = stream.ReadJInt16();
        sequence.customKeys[id] = stream.ReadJInt16();
    }
    for (int left = stream.ReadCount(); left > 0; --left) {
        const int id = stream.ReadJInt16();
        sequence.zones[id] = readRect(stream);
    }
    return sequence;
}

// Braced initialisers are evaluated from left to right, so the reads follow the file: rotation,
// both scales, colour.
AnimationData::Tint readTint(InputStream& stream) {
    return {stream.ReadJInt16(),
            {readHundredths(stream), readHundredths(stream)},
            Tools::getColor4BFromInt32(stream.ReadJUInt32())};
}

} // namespace

// The stream is checked once, after the whole read, so a damaged file still runs through read and
// its partial data is then dropped.
std::shared_ptr<AnimationData> AnimationData::createWithFileName(const std::string& path) {
    InputStream stream(path);
    auto data = std::make_shared<AnimationData>();
    data->read(stream);
    return stream.isIntact() ? data : nullptr;
}

void AnimationData::read(InputStream& stream) {
    stream.ReadInt8(); // A header that only the editor reads.
    images = stream.ReadList(stream.ReadUInt8(), readImage);
    modules = stream.ReadList(stream.ReadJUInt16(), readModule);
    skipEditorBlock(stream);
    readFrames(stream);
    elements = stream.ReadList(readElement);
    readActions(stream);
    sequences = stream.ReadList(readSequence);
    // Both box tables use a different reader from the one for module rectangles and zones; the two
    // are not interchangeable.
    collisionBoxes = stream.ReadList(readRectByCorners);
    attackBoxes = stream.ReadList(readRectByCorners);
    stream.Skip(stream.ReadCount() * EDITOR_ENTRY_BYTES);
    tints = stream.ReadList(readTint);
}

// Frames are stored by column: the box indices of all frames, then all element counts, then all
// first elements. Hence the separate loops, which must not be merged. Element counts of 3, 7 and 5
// give a maxElementCount of 7.
void AnimationData::readFrames(InputStream& stream) {
    frames = stream.ReadList([](InputStream& in) { return Frame{in.ReadUInt8(), in.ReadUInt8()}; });
    for (Frame& frame : frames) {
        frame.elementCount = stream.ReadUInt8();
        maxElementCount = std::max(maxElementCount, frame.elementCount);
    }
    for (Frame& frame : frames) {
        frame.firstElement = stream.ReadJUInt16();
    }
    stream.Skip(J16_BYTES); // Where the last frame's elements end.
}

void AnimationData::readActions(InputStream& stream) {
    actions.resize(stream.ReadCount());
    // One byte per action that is not kept.
    stream.Skip(std::ssize(actions));
    for (Action& action : actions) {
        action.sequenceCount = stream.ReadUInt8();
    }
    for (Action& action : actions) {
        action.firstSequence = stream.ReadJInt16();
    }
    stream.Skip(J16_BYTES); // Where the last action's sequences end.
}

int AnimationData::getSequenceCount(int action) const {
    return orEmpty(findAt(actions, action)).sequenceCount;
}

// The sequence number is relative to its action. With firstSequence 10 and a count of 4, sequence
// 2 is entry 12, while sequence 4 gives null even if entry 14 exists, since it lies outside the
// action. An unknown action has a count of 0, so actions is not indexed for it.
const AnimationData::Sequence* AnimationData::findSequence(int action, int sequence) const {
    const bool inAction = sequence >= 0 && sequence < getSequenceCount(action);
    return inAction ? findAt(sequences, actions[action].firstSequence + sequence) : nullptr;
}

const AnimationData::Frame* AnimationData::findFrame(int action, int sequence) const {
    const Sequence* found = findSequence(action, sequence);
    return found ? findAt(frames, found->frame) : nullptr;
}

const AnimationData::Element* AnimationData::findElement(int index) const {
    return findAt(elements, index);
}

const AnimationData::Module* AnimationData::findModule(int index) const {
    return findAt(modules, index);
}

const AnimationData::Image* AnimationData::findImage(int index) const {
    return findAt(images, index);
}

const AnimationData::Tint* AnimationData::findTint(int index) const {
    return findAt(tints, index);
}

// Gives 0 for a missing sequence, which is also a real frame index; findFrame tells the two apart.
int AnimationData::getFrameID(int action, int sequence) const {
    return orEmpty(findSequence(action, sequence)).frame;
}

bool AnimationData::isSuitIDVaild(int image, int suit) const {
    return hasIndex(orEmpty(findImage(image)).suitPaths, suit);
}

// One base value other than 0 is enough. A custom key counts even when its value is 0.
bool AnimationData::isKeyFrame(int action, int sequence) const {
    const Sequence& found = orEmpty(findSequence(action, sequence));
    return found.baseKeys != decltype(found.baseKeys){} || !found.customKeys.empty() || !found.zones.empty();
}

int AnimationData::getKeyFrameBaseData(int action, int sequence, KeyFrameBaseType type) const {
    return valueOr(findAt(orEmpty(findSequence(action, sequence)).baseKeys, type), 0);
}

int AnimationData::getKeyFrameCustomData(int action, int sequence, int id) const {
    return valueOr(findIn(orEmpty(findSequence(action, sequence)).customKeys, id), 0);
}

tessel::Rect AnimationData::getKeyFrameCustomZoneData(int action, int sequence, int id) const {
    return valueOr(findIn(orEmpty(findSequence(action, sequence)).zones, id), NO_RECT);
}

// A base value of 0 means none, so existence follows from the value. Custom keys and zones are
// tested by id instead, because a stored 0 is a value there.
bool AnimationData::isKeyFrameBaseDataExist(int action, int sequence, KeyFrameBaseType type) const {
    return getKeyFrameBaseData(action, sequence, type) != 0;
}

bool AnimationData::isKeyFrameCustomDataExist(int action, int sequence, int id) const {
    return orEmpty(findSequence(action, sequence)).customKeys.contains(id);
}

bool AnimationData::isKeyFrameCustomZoneDataExist(int action, int sequence, int id) const {
    return orEmpty(findSequence(action, sequence)).zones.contains(id);
}

// Boxes belong to the frame, so sequences that show the same frame share them.
tessel::Rect AnimationData::getCollisionBox(int action, int sequence) const {
    const Frame* frame = findFrame(action, sequence);
    return frame ? valueOr(findAt(collisionBoxes, frame->collisionBox), NO_RECT) : NO_RECT;
}

tessel::Rect AnimationData::getAttackBox(int action, int sequence) const {
    const Frame* frame = findFrame(action, sequence);
    return frame ? valueOr(findAt(attackBoxes, frame->attackBox), NO_RECT) : NO_RECT;
}

} // namespace cc
