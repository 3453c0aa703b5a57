/*
 * Loads the emitter models and then the groups built from them, and looks both up by position or
 * name. Emitters must come first, because readGroup turns emitter names into pointers at once.
 * Those pointers stay valid because a deque does not move its elements when it grows at the back.
 */
#include "battle/bullets/BulletManager.h"

#include "battle/bullets/BulletFile.h"
#include "qorCore/component/base/Lookup.h"

namespace qor {
namespace {

bool readFlag(DataInputStreamEx& stream) {
    return stream.readUTF() == "true";
}

} // namespace

bool BulletManager::initWithBin(const char* emitterFile, const char* groupFile) {
    // Loading again ends the life of the old models, so pointers handed out earlier must no longer
    // be used.
    groups.clear();
    emittersByName.clear();
    emitters.clear();

    DataInputStreamEx emitterStream(emitterFile);
    readEmitters(emitterStream);
    DataInputStreamEx groupStream(groupFile);
    readCounted(groupStream, [&] { groups.push_back(readGroup(groupStream)); });
    return true;
}

void BulletManager::readEmitters(DataInputStreamEx& stream) {
    readCounted(stream, [&] {
        std::string name = stream.readUTF();
        BulletEmitterM model = BulletEmitterM::read(stream);
        // Taken before the model is added, so the index equals its position. With a repeated name,
        // emplace keeps the first entry in the map, and the later model can be reached by index
        // alone.
        model.index = getEmitterCount();
        emittersByName.emplace(std::move(name), &emitters.emplace_back(std::move(model)));
    });
}

BulletEmitterGroupM BulletManager::readGroup(DataInputStreamEx& stream) const {
    BulletEmitterGroupM group;
    group.index = getGroupCount();
    // The text in front of the scripts is not kept, but has to be passed over to reach them.
    stream.skipUTF();
    group.scripts = BulletScriptGroupM::readList(stream);

    int entryCount = 0;
    readCounted(stream, [&] {
        BulletEmitterGroupM::Entry entry;
        entry.model = getEmitterM(stream.readUTF());
        entry.x = stream.readShort();
        entry.y = stream.readShort();
        entry.movable = readFlag(stream);
        entry.dormant = readFlag(stream);
        const bool isMain = readFlag(stream);
        entry.scripts = BulletScriptGroupM::readList(stream);
        entry.zOrder = entryCount++;
        (isMain ? group.main : group.subs.emplace_back()) = std::move(entry);
    });
    // Every emitter is drawn behind the group's own children, earlier entries behind later ones.
    group.main.zOrder -= entryCount + 1;
    for (BulletEmitterGroupM::Entry& sub : group.subs)
        sub.zOrder -= entryCount + 1;

    group.deathEffects = readNumberList(stream);
    group.deathSound = stream.readUTF();
    return group;
}

const BulletEmitterM* BulletManager::getEmitterM(const std::string& name) const {
    return cc::valueOr(cc::findIn(emittersByName, name), nullptr);
}

const BulletEmitterM* BulletManager::getEmitterM(int index) const {
    return cc::findAt(emitters, index);
}

const BulletEmitterGroupM* BulletManager::getGroupM(int index) const {
    const BulletEmitterGroupM* group = cc::findAt(groups, index);
    // An incomplete group still takes up its place, so the indexes of the groups after it do not
    // shift.
    return group && group->isComplete() ? group : nullptr;
}

} // namespace qor
