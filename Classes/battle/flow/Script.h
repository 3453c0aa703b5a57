#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cc {
class BigEndianReader;
}

namespace qor {

/// The event scripts and dialog texts of one scene. A script is a list of sub-scripts, each a block of conditions and
/// a block of conducts, which are kept as raw bytes for the runner. Out of range, every getter answers 0 or empty.
class Script {
public:
    using Block = std::vector<std::uint8_t>;

    /// Replaces what was held by one part of a script file. A part that is not there leaves nothing.
    void load(const std::string& path, int part);

    int getSubScriptCount(int script) const;
    const Block& getSubScriptConditions(int script, int sub) const;
    const Block& getSubScriptConducts(int script, int sub) const;
    int getSubScriptPreCondition(int script, int sub) const;
    const std::string& getDialogText(int index) const;

private:
    struct SubScript {
        Block conditions;
        Block conducts;
    };

    struct Dialog {
        std::vector<std::int16_t> numbers;
        std::string text;
    };

    void readScripts(cc::BigEndianReader reader);
    void readDialogs(cc::BigEndianReader reader);
    const SubScript& find(int script, int sub) const;

    std::vector<std::vector<SubScript>> scripts;
    std::vector<Dialog> dialogs;
};

} // namespace qor
