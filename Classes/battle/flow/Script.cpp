/*
 * Parses one part of a big-endian script file into scripts and dialogs, and answers lookups from
 * them. The file has a section for scripts and then one for dialogs, each behind its own table of
 * offsets. Readers are passed on as copies, so parsing a part does not move the position in the
 * file, and load can step over the whole section afterwards.
 */
#include "battle/flow/Script.h"

#include "qorCore/component/base/BigEndianReader.h"
#include "qorCore/component/base/Lookup.h"
#include "tessel/files/FileSystem.h"

namespace qor {
namespace {

using cc::BigEndianReader;
using std::int16_t;
using std::int32_t;

/// The bytes that a block has before those its stored length counts.
constexpr int CONDITION_HEAD = 2;
constexpr int CONDUCT_HEAD = 1;

// For an absent part the reader stays empty but the length is still set, because load needs it to
// reach the next section.
struct Section {
    BigEndianReader part;
    int length = 0;
};

/// Reads a table of part offsets, which leaves `file` at the start of the section, and finds one part in it.
Section openSection(BigEndianReader& file, int part) {
    const int count = file.checkCount(file.read<int16_t>(), sizeof(int32_t));
    // The table has one entry more than there are parts, and the last is the section's length.
    // Offsets 0, 40 and 90 describe two parts, the second starting 40 bytes after the table.
    std::vector<int32_t> offsets(count + 1);
    for (int32_t& offset : offsets)
        offset = file.read<int32_t>();

    Section section{.part = {}, .length = offsets.back()};
    if (part >= 0 && part < count && offsets[part] >= 0) {
        section.part = file;
        section.part.skip(offsets[part]);
    }
    return section;
}

// A stored length of 10 gives 12 bytes of conditions or 11 of conducts. The sum is made in 64
// bits, so a length near the 32-bit limit cannot overflow.
Script::Block readBlock(BigEndianReader& reader, int head) {
    const auto bytes = reader.take(reader.checkCount(std::int64_t{reader.read<int32_t>()} + head));
    return {bytes.begin(), bytes.end()};
}

} // namespace

void Script::load(const std::string& path, int part) {
    const tessel::Bytes bytes = tessel::FileSystem::instance().getDataFromFile(path);
    BigEndianReader file(bytes);
    const Section section = openSection(file, part);
    readScripts(section.part);
    file.skip(section.length);
    readDialogs(openSection(file, part).part);
}

// A script stores the conditions of its sub-scripts together and then their conducts, so the two
// inner loops cannot be merged.
void Script::readScripts(BigEndianReader reader) {
    scripts.assign(reader.checkCount(reader.read<int16_t>(), sizeof(int16_t)), {});
    for (auto& script : scripts) {
        script.resize(reader.checkCount(reader.read<int16_t>(), 2 * sizeof(int32_t)));
        for (SubScript& sub : script)
            sub.conditions = readBlock(reader, CONDITION_HEAD);
        for (SubScript& sub : script)
            sub.conducts = readBlock(reader, CONDUCT_HEAD);
    }
}

void Script::readDialogs(BigEndianReader reader) {
    dialogs.assign(reader.checkCount(reader.read<int16_t>(), 2 * sizeof(int16_t)), {});
    for (Dialog& dialog : dialogs) {
        dialog.numbers.resize(reader.checkCount(reader.read<int16_t>(), sizeof(int16_t)));
        for (int16_t& number : dialog.numbers)
            number = reader.read<int16_t>();
        dialog.text = reader.readString();
    }
}

// An unknown script yields an empty list, in which the second lookup misses too, so callers get an
// empty sub-script.
const Script::SubScript& Script::find(int script, int sub) const {
    return cc::orEmpty(cc::findAt(cc::orEmpty(cc::findAt(scripts, script)), sub));
}

int Script::getSubScriptCount(int script) const {
    return static_cast<int>(cc::orEmpty(cc::findAt(scripts, script)).size());
}

const Script::Block& Script::getSubScriptConditions(int script, int sub) const {
    return find(script, sub).conditions;
}

const Script::Block& Script::getSubScriptConducts(int script, int sub) const {
    return find(script, sub).conducts;
}

int Script::getSubScriptPreCondition(int script, int sub) const {
    return BigEndianReader(getSubScriptConditions(script, sub)).read<std::int8_t>();
}

const std::string& Script::getDialogText(int index) const {
    return cc::orEmpty(cc::findAt(dialogs, index)).text;
}

} // namespace qor
