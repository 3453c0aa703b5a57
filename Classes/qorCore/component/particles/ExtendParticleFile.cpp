/*
 * Reads the binary particle file into maps of records, and merges one such set into another. The
 * read method takes the version first and then the sections in their fixed order, with Reader
 * turning the bytes of each record into a struct. Nothing marks where a field begins, so the order
 * of the reads is the format: one read too many or too few shifts all that follows. Features that
 * came with a later version are skipped for older files and keep their defaults. Damage is not
 * reported here, so the caller has to ask the stream before it uses the result.
 */
#include "qorCore/component/particles/ExtendParticleFile.h"

#include "qorCore/component/editorData/InputStream.h"

namespace cc {

namespace {

// The version that brought each feature.
constexpr int WITH_ZONES = 101;
constexpr int WITH_EVENTS_AND_ANIMATION = 102;
constexpr int WITH_PATHS = 103;
constexpr int WITH_PATH_REBUILD = 104;
constexpr int WITH_SHARING_FLAGS = 105;
constexpr int WITH_ATLASES = 106;

/// Below a group and a layer.
constexpr int FIRST_EMITTER_LEVEL = 3;

class Reader {
public:
    Reader(InputStream& stream, int version) : stream(stream), version(version) {}

    int whole() { return stream.ReadInt8(); }
    float decimal() { return stream.ReadJFloat(); }
    bool flag() { return stream.ReadBool(); }
    std::string text() { return stream.ReadStringUTF8(); }

    // A count of zero or less reads nothing. The stream is tested before each record, so a file
    // that breaks off does not go on yielding records up to its stated count.
    template <class ReadOne>
    void repeat(int count, ReadOne readOne) {
        for (int left = stream.checkCount(count); left > 0 && stream.isIntact(); --left)
            readOne();
    }

    template <class Record>
    void readNamed(int count, std::map<std::string, Record>& records, Record (Reader::*readOne)()) {
        repeat(count, [&] { keep(records, (this->*readOne)()); });
    }

    PackedInfo atlas() {
        // Members in a braced list are initialised from left to right, so the name is read before
        // the image file. The other records rely on this too; the arguments of an ordinary call
        // have no such order.
        PackedInfo atlas{.name = text(), .imageFile = text()};
        repeat(stream.ReadJInt32(), [&] {
            // The frame name is read in a statement of its own because it comes before the
            // rectangles in the file, and the arguments of emplace may be evaluated in either
            // order.
            std::string frame = text();
            atlas.frames.emplace(std::move(frame), stream.ReadList(stream.ReadJInt32(), [this](InputStream&) {
                const tessel::Vec2 origin = packedPair();
                return tessel::Rect{origin, tessel::Size{packedPair()}};
            }));
        });
        return atlas;
    }

    ParticleGroupEditorData group() {
        ParticleGroupEditorData group{node(true)};
        repeat(stream.ReadJInt32(), [&] {
            ParticleLayerEditorData layer{node(true)};
            layer.namePath = group.name + NAME_PATH_SEPARATOR + layer.name;
            // The emitters directly below a layer are at level 3, their children at level 4, and
            // so on down.
            layer.emitters = emitterNodes(layer.namePath, FIRST_EMITTER_LEVEL);
            keep(group.layers, std::move(layer));
        });
        return group;
    }

    ExtendParticleData emitter() {
        ExtendParticleData data;
        readNames(data);
        readSettings(data);
        // For an older file the texture name and both event lists stay empty, and the time lines
        // follow the settings at once.
        if (version >= WITH_EVENTS_AND_ANIMATION) {
            data.dynamicTextureName = text();
            for (auto* events : {&data.emitterEvents, &data.particleEvents})
                repeat(stream.ReadJInt32(), [&] { events->push_back(event(false)); });
        }
        // Each time line carries its own type number, so the file may leave types out. If a type
        // comes twice, the first line stays, but the second is still read in full to keep the
        // place in the stream.
        repeat(stream.ReadJInt16(), [&] {
            const int type = stream.ReadJInt16();
            ExtendParticleData::TimeLine line{.rangeLow = decimal(), .rangeHigh = decimal()};
            repeat(stream.ReadJInt32(), [&] { line.points.push_back({decimal(), decimal()}); });
            data.timeLines.emplace(type, std::move(line));
        });
        return data;
    }

    ParticleCustomCreateZoneData zone() {
        ParticleCustomCreateZoneData zone{.name = text()};
        zone.anchorX = stream.ReadJInt16();
        zone.anchorY = stream.ReadJInt16();
        // ReadInt32 reads little-endian, unlike the ReadJ calls around it, so the two are not
        // interchangeable.
        repeat(stream.ReadJInt32(), [&] { zone.points.push_back(stream.ReadInt32()); });
        return zone;
    }

    ParticleClipTextureData clip() {
        return {.name = text(), .imageFile = text(), .columns = stream.ReadJInt32(), .rows = stream.ReadJInt32()};
    }

    ParticleDynamicTextrueData dynamicTexture() {
        ParticleDynamicTextrueData texture{.name = text()};
        texture.clipName = text();
        texture.playMode = whole();
        texture.randomStart = flag();
        repeat(stream.ReadJInt32(), [&] { texture.frames.push_back({stream.ReadJInt16(), stream.ReadJInt16()}); });
        return texture;
    }

    PathData path() {
        PathData path{.name = text()};
        PathPointData::readVaried(*this, path.offset);
        path.repeatForever = flag();
        path.repeatCount = stream.ReadJInt32();
        path.ease = whole();
        // The version is tested first so that flag() does not run for an older file, where it
        // would take a byte of the point count that follows.
        path.rebuildEachPass = version >= WITH_PATH_REBUILD && flag();
        repeat(stream.ReadJInt32(), [&] {
            PathPointData& point = path.points.emplace_back();
            point.readValues(*this);
            repeat(stream.ReadJInt16(), [&] { point.events.push_back(event(true)); });
        });
        return path;
    }

private:
    template <class Record>
    static void keep(std::map<std::string, Record>& records, Record record) {
        // The key is a copy of the name, since the record, name included, is moved into the map.
        // When a name comes twice, the first record stays.
        records.try_emplace(std::string{record.name}, std::move(record));
    }

    // Unpacks two 16-bit numbers from one word, the upper half signed and the lower half from 0 to
    // 65535. The word 2097216 is 32 * 65536 + 64 and gives (32, 64).
    tessel::Vec2 packedPair() {
        const int word = stream.ReadJInt32();
        return {word >> 16, word & 0xFFFF};
    }

    /// Groups and layers have a text after their name that nothing uses.
    ParticleNodeEditorData node(bool withRemark) {
        ParticleNodeEditorData node{.name = text()};
        stream.SkipStrings(withRemark ? 1 : 0);
        node.x = decimal();
        node.y = decimal();
        node.zOrder = stream.ReadJInt32();
        node.pathName = textFrom(WITH_PATHS);
        return node;
    }

    // Reads a tree depth first: the fields of a node are followed directly by the count and nodes
    // of its children. The path of each node is built on the way down, so it has to be set before
    // the recursive call.
    std::map<std::string, ParticleEmitterEditorData> emitterNodes(const std::string& parentPath, int level) {
        std::map<std::string, ParticleEmitterEditorData> nodes;
        const int count = stream.ReadJInt32();
        // The depth limit bounds the recursion for a damaged file. It is tested only when there
        // are children to read, so a leaf just below the deepest level still passes.
        if (count > 0 && !stream.checkDepth(level))
            return nodes;
        repeat(count, [&] {
            ParticleEmitterEditorData emitter{node(false)};
            emitter.namePath = parentPath + NAME_PATH_SEPARATOR + emitter.name;
            emitter.children = emitterNodes(emitter.namePath, level + 1);
            keep(nodes, std::move(emitter));
        });
        return nodes;
    }

    std::string textFrom(int firstVersion) { return version >= firstVersion ? text() : std::string{}; }

    void readNames(ExtendParticleData& data) {
        // The order of this list is the order in the file, and so is that of the flags in
        // readSettings.
        for (std::string* name : {&data.name, &data.namePath, &data.pathName, &data.textureFile})
            *name = text();
        data.packedName = textFrom(WITH_ATLASES);
        data.groupOnDeath = text();
        data.createZoneName = textFrom(WITH_ZONES);
    }

    void readSettings(ExtendParticleData& data) {
        data.rotationIsDir = flag();
        data.loopForever = flag();
        data.emitterMode = whole();
        data.positionType = whole();
        data.totalParticles = stream.ReadJInt32();
        data.duration = decimal();
        data.loopCount = stream.ReadJInt32();
        data.createZoneShape = whole();
        data.createZoneOutline = flag();
        data.autoRemoveOnFinish = flag();
        data.separateSizeXY = flag();
        data.blend = {tessel::BlendFactor{stream.ReadJUInt16()}, tessel::BlendFactor{stream.ReadJUInt16()}};
        data.emitByRate = flag();
        // Without these fields the colour mode stays FadeAll and the sharing flags stay false.
        if (version >= WITH_ZONES)
            data.colorMode = whole();
        if (version >= WITH_SHARING_FLAGS)
            for (bool* setting :
                 {&data.shareStartColor, &data.shareStartSize, &data.keepStartSize, &data.spreadEmission,
                  &data.childInheritAngle, &data.childInheritSpeed, &data.childInheritColor})
                *setting = flag();
    }

    /// An event of a path has no percent, and its value is little-endian.
    EventData event(bool ofPath) {
        // Where percent is set to 0 nothing is read for it. The type is stored as a float, which
        // is exact for whole numbers up to 16777216.
        return {.type = static_cast<float>(stream.ReadJInt32()),
                .percent = ofPath ? 0 : decimal(),
                .name = text(),
                .value = ofPath ? stream.ReadInt32() : stream.ReadJInt32(),
                .floatValue = decimal(),
                .text = text()};
    }

    // Held by reference, so the stream must outlive the reader, and reads made directly on it
    // advance the same position.
    InputStream& stream;
    int version;
};

} // namespace

// The counts of atlases, groups and emitters take 32 bits, those of the later sections 16 bits.
void ExtendParticleFile::read(InputStream& stream) {
    version = stream.ReadJInt16();
    Reader reader{stream, version};
    if (version >= WITH_SHARING_FLAGS)
        headerText = reader.text();
    if (version >= WITH_ATLASES)
        reader.readNamed(stream.ReadJInt32(), atlases, &Reader::atlas);
    reader.readNamed(stream.ReadJInt32(), groups, &Reader::group);
    reader.repeat(stream.ReadJInt32(), [&] {
        const auto data = std::make_shared<const ExtendParticleData>(reader.emitter());
        // Emitters are keyed by their whole path, since emitters in different groups may share a
        // name. The first record of a path stays.
        emitters.emplace(data->namePath, data);
    });
    if (version >= WITH_ZONES)
        reader.readNamed(stream.ReadJInt16(), zones, &Reader::zone);
    if (version >= WITH_EVENTS_AND_ANIMATION) {
        reader.readNamed(stream.ReadJInt16(), clips, &Reader::clip);
        reader.readNamed(stream.ReadJInt16(), dynamicTextures, &Reader::dynamicTexture);
    }
    if (version >= WITH_PATHS)
        reader.readNamed(stream.ReadJInt16(), paths, &Reader::path);
}

// The version and header text are those of the file added last, but for records the first of a
// name stays. The map merge moves entries without copying them and leaves duplicates behind in the
// other object, which is why that is not const. Pointers to records already held remain valid.
void ExtendParticleFile::merge(ExtendParticleFile& other) {
    version = other.version;
    headerText = other.headerText;
    atlases.merge(other.atlases);
    groups.merge(other.groups);
    emitters.merge(other.emitters);
    zones.merge(other.zones);
    clips.merge(other.clips);
    dynamicTextures.merge(other.dynamicTextures);
    paths.merge(other.paths);
}

} // namespace cc
