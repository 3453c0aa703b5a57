#pragma once

#include "tessel/base/Geometry.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cc {

class InputStream;

/// One block of a form's tree. Its children come in byte-wise name order, so "or10" is before "or2".
struct BlockTreeData {
    std::string name;
    std::string fatherName;
    std::map<std::string, const BlockTreeData*> children;
};

/// What the layout file holds: for each form a tree of named blocks with their rectangles and editor values, and the
/// animation files that blocks name by number. No look-up fails; each has an answer for "not found".
class UILayoutData {
public:
    /// Where a named block sits; both indexes are -1 when there is no such block.
    struct UIDataIndex {
        int formIndex = -1;
        int blockIndex = -1;
        std::string fatherName;
    };

    /// The positions of a block's values.
    enum class FormDataType {
        Kind = 0,
        ZOrder = 1,
        AnimationFile = 2,
        AnimationAction = 3,
        AnimationSequence = 4,
        Alignment = 5,
        Hidden = 7,
        X = 9,
        Y = 10,
        Width = 11,
        Height = 12,
        ScaleXPercent = 15,
        ScaleYPercent = 16,
        Placement = 17,
        Dissolve = 18,
        SecondAnimationFile = 19,
        SecondAnimationAction = 20,
        SecondAnimationSequence = 21,
        ThirdAnimationFile = 22,
        ThirdAnimationAction = 23,
        ThirdAnimationSequence = 24,
    };

    /// Replaces what was read before. A file that is cut short, or whose blocks nest deeper than
    /// `tessel::MAX_NESTING_DEPTH`, counts as missing.
    void initUIDataWithFile(const std::string& path);

    /// "unknownFile" for an id outside the list.
    const std::string& getAniFileNameByUIAniID(int id) const;
    const UIDataIndex& getUIDataIndexByName(const std::string& form, const std::string& element) const;

    /// The form name and the element name; both empty when no named block is there.
    std::pair<std::string, std::string> getNamesByUIDataIndex(int formIndex, int blockIndex) const;

    /// 0 for a block that does not exist.
    int getBlockDataByType(int formIndex, int blockIndex, FormDataType type) const;
    int getBlockDataByType(const std::string& form, const std::string& element, FormDataType type) const;

    /// Fills any number of (type, output) pairs.
    template <class... MorePairs>
    void getBlockDataByType(const std::string& form, const std::string& element, FormDataType type, int& out,
                            MorePairs&&... morePairs) const {
        out = getBlockDataByType(form, element, type);
        if constexpr (sizeof...(morePairs) > 0) {
            getBlockDataByType(form, element, morePairs...);
        }
    }

    /// In design units from the top-left corner, y down.
    tessel::Rect getBlockRect(const std::string& form, const std::string& element) const;
    const std::string& getBlockFatherName(const std::string& form, const std::string& element) const;

    /// The name of every form in the file, in alphabetical order.
    std::vector<std::string> getFormNames() const;
    /// The node that stands for the whole form, or null.
    const BlockTreeData* getFormRoot(const std::string& form) const;
    const BlockTreeData* getBlockTreeDataByName(const std::string& form, const std::string& element) const;

private:
    using BlockValues = std::array<std::int16_t, 25>;

    struct BlockRecord {
        std::string name;
        std::string fatherName;
        BlockValues values{};
    };

    static BlockRecord readBlock(InputStream& stream);
    void readForm(InputStream& stream);
    /// Gives the form's root.
    const BlockTreeData& linkTree(const std::string& form, const std::vector<BlockRecord>& blocks);

    std::vector<std::string> animationFiles;
    std::vector<std::string> secondNames;
    std::vector<std::vector<BlockValues>> blockValues;
    std::map<std::string, std::map<std::string, UIDataIndex>> nameIndex;
    std::map<std::string, const BlockTreeData*> formRoots;
    std::deque<BlockTreeData> treeNodes;
};

} // namespace cc
