/*
 * Turns the JSON text of a skeleton file into the bones, slots, skins and animations of a
 * SkeletonData. The sections are read in order of dependence, since slots name bones, skins name
 * slots, and animations name bones, slots and events; names become indexes on the way. A feature
 * that cannot be played is noted in the result and skipped. The first error is kept while reading
 * mostly goes on, so data may be partly filled when an error is returned.
 */
#include "skeleton/SkeletonReader.h"

#include "skeleton/Polygon.h"
#include "skeleton/SkeletonData.h"
#include "tessel/base/Nesting.h"

#include <rapidjson/document.h>

#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <unordered_map>

namespace skeleton {

namespace {

using Json = rapidjson::Value;

// Keeps every number within the range of a 32-bit int, so that the casts to int below are defined
// and a slot index plus an offset cannot overflow.
constexpr double LARGEST_NUMBER = 1e9;
constexpr std::size_t MOST_POLYGON_VERTICES = 256;
// Only the first character of the version is compared: "3.8" passes and "4.0" does not.
constexpr char FIRST_UNKNOWN_VERSION = '4';

// A member that is absent or of another type reads as its default.

const Json& member(const Json& object, const char* name) {
    // Static, so that the returned reference outlives the call. As a null it is neither object,
    // array, string nor number, which lets look-ups be chained through absent members without a
    // test at each level.
    static const Json null;
    return object.IsObject() && object.HasMember(name) ? object[name] : null;
}

std::span<const Json> items(const Json& array) {
    return array.IsArray() ? std::span{array.Begin(), array.Size()} : std::span<const Json>{};
}

std::span<const Json::Member> members(const Json& object) {
    // An empty object has no first member to take the address of, hence the test of the count.
    const bool any = object.IsObject() && object.MemberCount() > 0;
    return any ? std::span{&*object.MemberBegin(), object.MemberCount()} : std::span<const Json::Member>{};
}

float toNumber(const Json& value, float fallback = 0) {
    return value.IsNumber() ? static_cast<float>(std::clamp(value.GetDouble(), -LARGEST_NUMBER, LARGEST_NUMBER))
                            : fallback;
}

float number(const Json& object, const char* name, float fallback = 0) {
    return toNumber(member(object, name), fallback);
}

glm::vec2 pair(const Json& object, const char* x, const char* y, float fallback = 0) {
    return {number(object, x, fallback), number(object, y, fallback)};
}

std::string text(const Json& object, const char* name, const std::string& fallback = {}) {
    const Json& value = member(object, name);
    return value.IsString() ? value.GetString() : fallback;
}

/// From "rrggbbaa".
glm::vec4 color(const Json& object) {
    const std::string digits = text(object, "color");
    // Opaque white stands unless there are exactly eight digits. "ff000080" gives red 1, green 0,
    // blue 0 and alpha 128/255, about 0.5.
    std::uint32_t rgba = 0xFFFFFFFF;
    if (digits.size() == 8)
        std::from_chars(digits.data(), digits.data() + digits.size(), rgba, 16);
    return glm::vec4(rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF) / 255.0f;
}

Curve curve(const Json& key) {
    const Json& value = member(key, "curve");
    if (text(key, "curve") == "stepped")
        return {Curve::Kind::Stepped};
    // The first control number sits in "curve" itself and the other three in members of their own.
    // A "curve" of 0.25 with a "c3" of 0.75 and nothing else gives the points (0.25, 0) and (0.75,
    // 1).
    if (value.IsNumber())
        return {Curve::Kind::Bezier, pair(key, "curve", "c2"), pair(key, "c3", "c4", 1)};
    // The other notation lists all four numbers in one array; an array of another length falls
    // through to a linear curve.
    if (const auto points = items(value); points.size() == 4)
        return {Curve::Kind::Bezier,
                {toNumber(points[0]), toNumber(points[1])},
                {toNumber(points[2]), toNumber(points[3])}};
    return {};
}

Blend blend(const std::string& name) {
    if (name == "additive")
        return Blend::Additive;
    if (name == "multiply")
        return Blend::Multiply;
    return name == "screen" ? Blend::Screen : Blend::Normal;
}

/// Makes each key differ from the one before by at most half a turn, so that bones take the short way round.
void unwindRotations(Timeline<float>& timeline) {
    // Each key is compared with its already unwound predecessor, so values may run past 360. Keys
    // of 170, -170 and -160 become 170, 190 and 200: the first step is -340, whose remainder is
    // 20.
    for (std::size_t i = 1; i < timeline.keys.size(); ++i) {
        const float before = timeline.keys[i - 1].value;
        timeline.keys[i].value = before + std::remainder(timeline.keys[i].value - before, 360.0f);
    }
}

// Holds the state of reading one text, so each text needs a new Reader. The read methods write
// straight into data and gather errors and refusals in result.
class Reader {
public:
    Reader(float scale, SkeletonData& data) : scale(scale), data(data) {}

    ReadResult read(const Json& root) {
        const Json& header = member(root, "skeleton");
        // A text without a version is accepted. A refused one returns before data is touched.
        if (const std::string version = text(header, "spine"); !version.empty() && version[0] >= FIRST_UNKNOWN_VERSION)
            return {.error = "format version " + version + " is not played"};
        data.size = pair(header, "width", "height") * scale;
        // A constraint list with entries is only noted; the rest of the skeleton is still read and
        // plays without it.
        for (const char* constraint : {"ik", "transform", "path"})
            if (!items(member(root, constraint)).empty())
                result.refused.insert(constraint);

        for (const Json& bone : items(member(root, "bones")))
            readBone(bone);
        if (result.nestedTooDeep)
            return result;
        if (data.bones.empty())
            fail("it has no bones");
        for (const Json& slot : items(member(root, "slots")))
            readSlot(slot);
        // Skins come either as an object keyed by name or as an array of named objects. The
        // helpers give an empty span for the wrong type, so at most one of these two loops does
        // anything.
        for (const auto& skin : members(member(root, "skins")))
            readSkin(skin.name.GetString(), skin.value);
        for (const Json& skin : items(member(root, "skins")))
            readSkin(text(skin, "name"), member(skin, "attachments"));
        // These are the defaults that the event keys of the animations start from, so they must be
        // read before the animations.
        for (const auto& event : members(member(root, "events")))
            events.push_back(readEvent(event.value, {.name = event.name.GetString()}));
        for (const auto& animation : members(member(root, "animations")))
            readAnimation(animation.name.GetString(), animation.value);
        return result;
    }

private:
    void fail(const std::string& reason) {
        if (result.error.empty())
            result.error = reason;
    }

    /// The first of each name, kept up as `known` grows, so that a look-up takes no longer for many names than few.
    template <class T>
    int resolve(const std::vector<T>& known, const std::string& name) {
        // The index belongs to the address of the vector, so the vector must stay where it is for
        // as long as the reader lives, and may only grow: an entry renamed or removed after it was
        // covered would still be found under its old name.
        NameIndex& index = nameIndexes[&known];
        for (; index.covered < known.size(); ++index.covered)
            index.first.try_emplace(known[index.covered].name, static_cast<int>(index.covered));
        const auto found = index.first.find(name);
        // An unknown name is an error, but reading goes on, so callers must cope with -1.
        if (found == index.first.end())
            fail("\"" + name + "\" is not defined");
        return found == index.first.end() ? -1 : found->second;
    }

    // Numbers the attachment names of each slot in the order they first turn up, whether in the
    // slot, a skin or a timeline. If the slot starts with "sword" (0) and a skin adds "axe" (1), a
    // later key for "sword" gets 0 again. The slot must already be in data.
    int attachmentIndex(int slot, const std::string& name) {
        if (name.empty())
            return SlotData::NO_ATTACHMENT;
        auto& names = data.slots[slot].attachmentNames;
        const auto index = std::find(names.begin(), names.end(), name) - names.begin();
        if (index == std::ssize(names))
            names.push_back(name);
        return static_cast<int>(index);
    }

    // Only the position is a length, so only it takes the import scale; rotation, scale factors
    // and shear are read as they are.
    BonePose readPose(const Json& json) const {
        return {.position = pair(json, "x", "y") * scale,
                .rotation = number(json, "rotation"),
                .scale = pair(json, "scaleX", "scaleY", 1),
                .shear = pair(json, "shearX", "shearY")};
    }

    void readBone(const Json& json) {
        if (const std::string mode = text(json, "transform", "normal"); mode != "normal")
            result.refused.insert(mode);
        const std::string parent = text(json, "parent");
        // Only the bones already read can be found, so a parent always has a lower index than its
        // child and a cycle cannot arise. An unknown parent is an error and leaves the bone a
        // root.
        const int parentIndex = parent.empty() ? -1 : resolve(data.bones, parent);
        boneLevels.push_back(parentIndex < 0 ? 1 : boneLevels[parentIndex] + 1);
        // Once set, the flag stays set, even if later bones are shallow.
        result.nestedTooDeep = result.nestedTooDeep || boneLevels.back() > tessel::MAX_NESTING_DEPTH;
        data.bones.push_back({.name = text(json, "name"), .parent = parentIndex, .setup = readPose(json)});
    }

    void readSlot(const Json& json) {
        if (!member(json, "dark").IsNull())
            result.refused.insert("dark");
        const int index = static_cast<int>(data.slots.size());
        data.slots.push_back({.name = text(json, "name"),
                              .index = index,
                              .bone = resolve(data.bones, text(json, "bone")),
                              .color = color(json),
                              .blend = blend(text(json, "blend"))});
        // Comes after the push because attachmentIndex looks the slot up in data.
        data.slots.back().setupAttachment = attachmentIndex(index, text(json, "attachment"));
    }

    void readSkin(std::string name, const Json& json) {
        Skin skin{.name = std::move(name)};
        for (const auto& entries : members(json)) {
            const int slot = resolve(data.slots, entries.name.GetString());
            for (const auto& entry : members(entries.value)) {
                // The entry's own name is what slots and timelines ask for and forms the key
                // below. The "name" member may differ, and serves as the default path into the
                // atlas.
                Attachment attachment{.name = text(entry.value, "name", entry.name.GetString())};
                // An attachment that is refused or belongs to an unknown slot is left out, while
                // the rest of the skin is still read.
                if (slot >= 0 && readAttachment(entry.value, attachment))
                    skin.attachments[{slot, attachmentIndex(slot, entry.name.GetString())}] = std::move(attachment);
            }
        }
        data.skins.push_back(std::move(skin));
    }

    bool readAttachment(const Json& json, Attachment& attachment) {
        const std::string type = text(json, "type", "region");
        if (type == "region")
            return readRegion(json, attachment);
        if (type != "boundingbox" && type != "clipping") {
            result.refused.insert(type);
            return false;
        }
        const auto numbers = items(member(json, "vertices"));
        // A plain polygon has two numbers per vertex, a weighted one more. A vertexCount of 4 with
        // 8 numbers passes; with 20 numbers the count is 10 and the polygon is refused. Without a
        // vertexCount the list is taken as plain.
        const auto count = static_cast<float>(numbers.size() / 2);
        if (number(json, "vertexCount", count) != count || count > MOST_POLYGON_VERTICES) {
            result.refused.insert("weighted or very long polygon");
            return false;
        }
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
            attachment.vertices.push_back(glm::vec2{toNumber(numbers[i]), toNumber(numbers[i + 1])} * scale);
        attachment.kind = type == "clipping" ? Attachment::Kind::Clipping : Attachment::Kind::BoundingBox;
        if (attachment.kind == Attachment::Kind::Clipping) {
            // Unlike resolve, this look-up records no error, so a clip without an end slot does
            // not fail the file.
            attachment.endSlot = indexByName(data.slots, text(json, "end"));
            // Done once here, so that drawing only has to move the triangles with the bone.
            attachment.triangles = triangulate(attachment.vertices);
        }
        return true;
    }

    bool readRegion(const Json& json, Attachment& attachment) {
        const std::string path = text(json, "path", attachment.name);
        attachment.region = data.atlas->findRegion(path);
        if (!attachment.region) {
            fail("the atlas lacks \"" + path + "\"");
            return false;
        }
        attachment.color = color(json);
        const BonePose pose = readPose(json);
        // The attachment's own scale is a pure factor, so the import scale is still to be applied
        // to the size, whereas the position already has it.
        const glm::vec2 size = pair(json, "width", "height") * pose.scale * scale;
        // The kept part is given as shares of the full picture, and the origin is the picture's
        // centre. With a width of 100, a share of 0.25 lies at -25 and a share of 1 at 50, so a
        // trimmed picture stays in its place.
        const glm::vec2 from = (attachment.region->keptFrom - 0.5f) * size;
        const glm::vec2 to = (attachment.region->keptTo - 0.5f) * size;
        const float cosine = std::cos(glm::radians(pose.rotation));
        const float sine = std::sin(glm::radians(pose.rotation));
        // The corners go round the outline, as the triangle fan in drawing needs. The matrix is
        // given by columns, so a positive angle turns x towards y.
        for (const glm::vec2 corner : {from, {to.x, from.y}, to, {from.x, to.y}})
            attachment.vertices.push_back(pose.position + glm::mat2{cosine, sine, -sine, cosine} * corner);
        return true;
    }

    // Serves both definitions and keys. A key passes its definition as the defaults, so it states
    // only what differs; the name is always that of the defaults.
    static Event readEvent(const Json& json, const Event& defaults) {
        return {.name = defaults.name,
                .time = std::max(number(json, "time"), 0.0f),
                .intValue = static_cast<int>(number(json, "int", static_cast<float>(defaults.intValue))),
                .floatValue = number(json, "float", defaults.floatValue),
                .stringValue = text(json, "string", defaults.stringValue),
                .audioPath = text(json, "audio", defaults.audioPath),
                .volume = number(json, "volume", defaults.volume)};
    }

    template <class ReadValue>
    auto readTimeline(int target, const Json& json, ReadValue readValue) {
        Timeline<decltype(readValue(json))> timeline{.target = target};
        float time = 0;
        for (const Json& key : items(json)) {
            // Times never fall, as the binary search in Timeline requires: 0, 0.5, 0.3 becomes 0,
            // 0.5, 0.5. Of keys at the same time the search picks the last, so interpolation never
            // divides by a zero gap.
            time = std::max(time, number(key, "time"));
            timeline.keys.push_back({time, readValue(key), curve(key)});
        }
        animation.duration = std::max(animation.duration, time);
        return timeline;
    }

    void readBoneTimeline(int bone, std::string_view kind, const Json& keys) {
        // Missing parts of a scale key mean 1 and those of the other kinds 0; only translations
        // are lengths and take the import scale.
        const auto pairs = [&](float fallback, float factor) {
            return readTimeline(bone, keys, [=](const Json& key) { return pair(key, "x", "y", fallback) * factor; });
        };
        if (kind == "rotate") {
            animation.rotations.push_back(
                readTimeline(bone, keys, [](const Json& key) { return number(key, "angle"); }));
            unwindRotations(animation.rotations.back());
        } else if (kind == "translate") {
            animation.translations.push_back(pairs(0, scale));
        } else if (kind == "scale") {
            animation.scales.push_back(pairs(1, 1));
        } else if (kind == "shear") {
            animation.shears.push_back(pairs(0, 1));
        } else {
            result.refused.emplace(kind);
        }
    }

    // An attachment key without a name stores NO_ATTACHMENT, which empties the slot from that time
    // on.
    void readSlotTimeline(int slot, std::string_view kind, const Json& keys) {
        if (kind == "color")
            animation.colors.push_back(readTimeline(slot, keys, color));
        else if (kind == "attachment")
            animation.attachments.push_back(
                readTimeline(slot, keys, [&](const Json& key) { return attachmentIndex(slot, text(key, "name")); }));
        else
            result.refused.emplace(kind);
    }

    /// The listed slots move by their offsets, and the others fill the places that are left, in their own order.
    std::vector<int> readDrawOrder(const Json& key) {
        // With four slots and slot 0 moved by 2, the listed move gives -1, -1, 0, -1, and filling
        // the gaps gives 1, 2, 0, 3. Without offsets the slots keep their own order.
        std::vector<int> order(data.slots.size(), -1);
        std::vector<bool> placed(order.size());
        for (const Json& move : items(member(key, "offsets"))) {
            const int slot = resolve(data.slots, text(move, "slot"));
            const int place = slot + static_cast<int>(number(move, "offset"));
            // Refuses an unknown slot, a place outside the list, a place already taken and a slot
            // moved twice. The range tests come first because the later ones use the numbers as
            // indexes.
            if (slot < 0 || place < 0 || place >= std::ssize(order) || order[place] >= 0 || placed[slot]) {
                fail("a draw order is impossible");
                return {};
            }
            order[place] = slot;
            placed[slot] = true;
        }
        // Runs through the slots once, skipping those already placed. There are as many unplaced
        // slots as gaps, so it cannot pass the end.
        int next = 0;
        for (int& slot : order)
            for (; slot < 0; ++next)
                slot = placed[next] ? -1 : next;
        return order;
    }

    template <class T>
    void readTimelines(const Json& json, const std::vector<T>& targets,
                       void (Reader::*readOne)(int, std::string_view, const Json&)) {
        // An unknown bone or slot records an error and loses its timelines; the others are still
        // read.
        for (const auto& timelines : members(json))
            if (const int target = resolve(targets, timelines.name.GetString()); target >= 0)
                for (const auto& timeline : members(timelines.value))
                    (this->*readOne)(target, timeline.name.GetString(), timeline.value);
    }

    void readEventKeys(const Json& json) {
        for (const Json& key : items(json)) {
            if (const int index = resolve(events, text(key, "name")); index >= 0) {
                animation.events.push_back(readEvent(key, events[index]));
                // An event after the last key of the other timelines lengthens the animation, so
                // that it is still reached.
                animation.duration = std::max(animation.duration, animation.events.back().time);
            }
        }
    }

    void readAnimation(std::string name, const Json& json) {
        // The read methods append to this member, so it must start empty for each animation; its
        // content is moved into data at the end.
        animation = {.name = std::move(name)};
        for (const auto& section : members(json)) {
            const std::string_view kind = section.name.GetString();
            if (kind == "bones")
                readTimelines(section.value, data.bones, &Reader::readBoneTimeline);
            else if (kind == "slots")
                readTimelines(section.value, data.slots, &Reader::readSlotTimeline);
            else if (kind == "drawOrder" || kind == "draworder")
                animation.drawOrder =
                    readTimeline(0, section.value, [this](const Json& key) { return readDrawOrder(key); });
            else if (kind == "events")
                readEventKeys(section.value);
            else
                result.refused.emplace(kind);
        }
        data.animations.push_back(std::move(animation));
    }

    struct NameIndex {
        // How many entries of the vector, from its start, are already in the map.
        std::size_t covered = 0;
        std::unordered_map<std::string, int> first;
    };

    float scale;
    SkeletonData& data;
    ReadResult result;
    std::map<const void*, NameIndex> nameIndexes;
    /// Of each bone, 1 for a root.
    std::vector<int> boneLevels;
    std::vector<Event> events;
    /// The one being read.
    Animation animation;
};

} // namespace

ReadResult readSkeleton(const std::string& json, float scale, SkeletonData& data) {
    rapidjson::Document document;
    // The iterative parser needs no recursion, so deeply nested text cannot exhaust the call
    // stack. On a parse error data is untouched.
    if (document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size()).HasParseError())
        return {.error = "it is not JSON"};
    return Reader{scale, data}.read(document);
}

} // namespace skeleton
