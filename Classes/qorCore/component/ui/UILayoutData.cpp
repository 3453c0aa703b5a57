/*
 * Loads a binary layout file and answers questions about its forms and blocks by index, by name or
 * as a tree. Each form is read into the values by form and block position, a name index that leads
 * to those positions, and linked nodes under one root. A load starts from an empty object and ends
 * as one if the file proves damaged. Lookups answer a miss with an empty result, 0, null or a
 * fixed name.
 */
#include "qorCore/component/ui/UILayoutData.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/InputStream.h"

#include <algorithm>

namespace cc {
namespace {

constexpr int KIND_WITH_THIRD_ANIMATION = 3;

/// Direct children first, then depth-first in name order.
const BlockTreeData* findBlock(const BlockTreeData& node, const std::string& name) {
    if (const auto* child = findIn(node.children, name)) {
        return *child;
    }
    for (const auto& [childName, child] : node.children) {
        if (const BlockTreeData* found = findBlock(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

/// How many levels of blocks lie below the node. A walk and not recursion, since the file decides the depth.
int levelsBelow(const BlockTreeData& top) {
    int deepest = 0;
    std::vector<std::pair<const BlockTreeData*, int>> open{{&top, 0}};
    while (!open.empty()) {
        const auto [node, level] = open.back();
        open.pop_back();
        deepest = std::max(deepest, level);
        for (const auto& [name, child] : node->children) {
            open.emplace_back(child, level + 1);
        }
    }
    return deepest;
}

std::string readSecondName(InputStream& stream) {
    // The array is read only to move past it to the name.
    stream.ReadArray1Int16();
    return stream.ReadStringUTF8();
}

} // namespace

void UILayoutData::initUIDataWithFile(const std::string& path) {
    *this = {};
    InputStream stream(path);
    animationFiles = stream.ReadList(&InputStream::ReadStringUTF8);
    secondNames = stream.ReadList(readSecondName);
    // Stops at the first damage, so that a wrong count cannot keep the loop running.
    for (int left = stream.ReadCount(); left > 0 && stream.isIntact(); --left) {
        readForm(stream);
    }
    if (!stream.checkIntact()) {
        *this = {};
    }
}

UILayoutData::BlockRecord UILayoutData::readBlock(InputStream& stream) {
    BlockRecord block;
    block.name = stream.ReadStringUTF8();
    block.fatherName = stream.ReadStringUTF8();
    for (std::size_t i = 0; i < block.values.size(); ++i) {
        // Values from ThirdAnimationFile on are in the file only for blocks of kind 3; for others
        // they become -1 and nothing is read, since reading would shift everything after them.
        // Kind must stand before them in the enum, because its value is consulted while the block
        // is still being read.
        const bool stored = i < static_cast<std::size_t>(FormDataType::ThirdAnimationFile) ||
                            block.values[static_cast<int>(FormDataType::Kind)] == KIND_WITH_THIRD_ANIMATION;
        block.values[i] = stored ? stream.ReadJInt16() : -1;
    }
    return block;
}

void UILayoutData::readForm(InputStream& stream) {
    const int blockCount = stream.ReadCount();
    const std::string form = stream.ReadStringUTF8();
    const std::vector<BlockRecord> blocks = stream.ReadList(blockCount, readBlock);

    const int formIndex = static_cast<int>(blockValues.size());
    auto& values = blockValues.emplace_back();
    for (const BlockRecord& block : blocks) {
        // A nameless block gets no index entry but keeps its place in the values, so that later
        // positions still match the file. Of blocks with the same name, the index keeps the first.
        if (!block.name.empty()) {
            const UIDataIndex index{formIndex, static_cast<int>(values.size()), block.fatherName};
            nameIndex[form].try_emplace(block.name, index);
        }
        values.push_back(block.values);
    }
    stream.checkDepth(levelsBelow(linkTree(form, blocks)));
}

const BlockTreeData& UILayoutData::linkTree(const std::string& form, const std::vector<BlockRecord>& blocks) {
    // The root stands for block 0.
    BlockTreeData& root = treeNodes.emplace_back(BlockTreeData{form, "", {}});
    std::map<std::string, BlockTreeData*> nodes;
    // All nodes are made before any is linked, as a block may come before its father. The pointers
    // stored here need treeNodes to keep its elements in place while it grows.
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        nodes[blocks[i].name] = &treeNodes.emplace_back(BlockTreeData{blocks[i].name, blocks[i].fatherName, {}});
    }
    for (const auto& [name, node] : nodes) {
        // No father name means a child of the root; an unknown father leaves the block out of the
        // tree. Blocks that name each other as father are not reachable from the root, so walks
        // from the root end.
        BlockTreeData* father = node->fatherName.empty() ? &root : valueOr(findIn(nodes, node->fatherName), nullptr);
        if (father) {
            father->children[name] = node;
        }
    }
    formRoots[form] = &root;
    return root;
}

const std::string& UILayoutData::getAniFileNameByUIAniID(int id) const {
    // Static, because a reference is returned.
    static const std::string unknown = "unknownFile";
    return hasIndex(animationFiles, id) ? animationFiles[id] : unknown;
}

const UILayoutData::UIDataIndex& UILayoutData::getUIDataIndexByName(const std::string& form,
                                                                    const std::string& element) const {
    return orEmpty(findIn(orEmpty(findIn(nameIndex, form)), element));
}

std::pair<std::string, std::string> UILayoutData::getNamesByUIDataIndex(int formIndex, int blockIndex) const {
    // Searches through the names, so a nameless block yields two empty strings.
    for (const auto& [form, elements] : nameIndex) {
        for (const auto& [element, index] : elements) {
            if (index.formIndex == formIndex && index.blockIndex == blockIndex) {
                return {form, element};
            }
        }
    }
    return {};
}

int UILayoutData::getBlockDataByType(int formIndex, int blockIndex, FormDataType type) const {
    const BlockValues& values = orEmpty(findAt(orEmpty(findAt(blockValues, formIndex)), blockIndex));
    // An index or type out of range gives 0, while a value absent from the file was stored as -1.
    return valueOr(findAt(values, static_cast<int>(type)), 0);
}

int UILayoutData::getBlockDataByType(const std::string& form, const std::string& element, FormDataType type) const {
    const UIDataIndex& index = getUIDataIndexByName(form, element);
    return getBlockDataByType(index.formIndex, index.blockIndex, type);
}

tessel::Rect UILayoutData::getBlockRect(const std::string& form, const std::string& element) const {
    const auto value = [&](FormDataType type) { return static_cast<float>(getBlockDataByType(form, element, type)); };
    return {value(FormDataType::X), value(FormDataType::Y), value(FormDataType::Width), value(FormDataType::Height)};
}

const std::string& UILayoutData::getBlockFatherName(const std::string& form, const std::string& element) const {
    return getUIDataIndexByName(form, element).fatherName;
}

std::vector<std::string> UILayoutData::getFormNames() const {
    std::vector<std::string> names;
    for (const auto& [name, root] : formRoots)
        names.push_back(name);
    return names;
}

const BlockTreeData* UILayoutData::getFormRoot(const std::string& form) const {
    return valueOr(findIn(formRoots, form), nullptr);
}

const BlockTreeData* UILayoutData::getBlockTreeDataByName(const std::string& form, const std::string& element) const {
    const BlockTreeData* root = getFormRoot(form);
    // The root itself is not compared, so only blocks below it are found.
    return root ? findBlock(*root, element) : nullptr;
}

} // namespace cc
