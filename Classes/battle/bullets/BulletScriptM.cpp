/*
 * Reads scripts and script groups from the bullet files. Records have a fixed length in fields, so
 * unused parts are read as well to keep the stream in step.
 */
#include "battle/bullets/BulletScriptM.h"

#include "battle/bullets/BulletFile.h"
#include "qorCore/component/tools/Tools.h"

namespace qor {
namespace {

constexpr int CONDITION_SLOTS = 2;
constexpr short EMPTY_SLOT = -1;

} // namespace

BulletScriptM BulletScriptM::read(DataInputStreamEx& stream) {
    BulletScriptM script;
    for (int slot = 0; slot < CONDITION_SLOTS; ++slot) {
        // Braces evaluate their items from left to right, which keeps these three reads in file
        // order; the arguments of a plain function call would not promise that.
        const Condition condition{stream.readShort(), static_cast<char>(stream.readShort()),
                                  cc::Tools::toFloat(stream.readUTF())};
        // An empty slot is dropped only after its three fields have been read.
        if (condition.prop != EMPTY_SLOT)
            script.conditions.push_back(condition);
    }
    // Read only to move past it, like the short at the end of the record.
    stream.readShort();
    script.prop = stream.readShort();
    script.valueMode = static_cast<char>(stream.readShort());
    script.value = cc::Tools::toFloat(stream.readUTF());
    script.frames = stream.readShort();
    script.easing = static_cast<char>(stream.readShort());
    stream.readShort();
    return script;
}

std::vector<BulletScriptGroupM> BulletScriptGroupM::readList(DataInputStreamEx& stream) {
    std::vector<BulletScriptGroupM> groups;
    readCounted(stream, [&] {
        BulletScriptGroupM& group = groups.emplace_back();
        for (short& number : group.header)
            number = stream.readShort();
        readCounted(stream, [&] { group.scripts.push_back(BulletScriptM::read(stream)); });
    });
    return groups;
}

} // namespace qor
