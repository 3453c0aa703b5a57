#include "qorCore/component/editorData/EditorDataManager.h"

#include "qorCore/component/editorData/InputStream.h"
#include "qorCore/component/tools/Tools.h"

namespace cc {
namespace {

/// A system variable with a scope above this one lasts only for a level.
constexpr int WIDEST_LASTING_SCOPE = 1;

EditorDataManager::GameDataType readDescriptor(InputStream& stream) {
    const auto readColumn = [](InputStream& in) {
        const EditorDataManager::BaseDataElementType kind{in.ReadJInt16()};
        in.ReadJInt16(); // For the editor only.
        return kind;
    };
    return {stream.ReadStringUTF8(), stream.ReadList(readColumn)};
}

} // namespace

void EditorDataManager::initGameDataWithFile(const std::string& path) {
    tables = {};
    InputStream stream(path);
    tables.types = stream.ReadList(readDescriptor);
    stream.ReadJInt16(); // For the editor only.
    for (const GameDataType& type : tables.types) {
        tables.rows.push_back(stream.ReadList([&](InputStream& in) { return readRow(in, type); }));
    }
    tables.integers.finishReading();
    tables.strings.finishReading();
    tables.pairs.finishReading();
    if (!stream.checkIntact()) {
        tables = {};
    }
}

EditorDataManager::Row EditorDataManager::readRow(InputStream& stream, const GameDataType& type) {
    Row row;
    row.links = stream.ReadList([](InputStream& in) {
        return Link{in.ReadJInt16(), in.ReadJInt16(), in.ReadJInt16(), in.ReadJInt16()};
    });
    stream.ReadJInt16(); // The number of columns again.
    for (BaseDataElementType kind : type.columns) {
        row.cells.push_back(readCell(stream, kind));
    }
    return row;
}

int EditorDataManager::readCell(InputStream& stream, BaseDataElementType kind) {
    switch (poolOf(kind)) {
    case Pool::Strings: return tables.strings.add(stream.ReadStringUTF8());
    case Pool::Pairs: return tables.pairs.add({stream.ReadJInt16(), stream.ReadJInt16()});
    case Pool::Integers:
        return tables.integers.add(kind == BaseDataElementType::Int ? stream.ReadJInt32() : stream.ReadJInt16());
    case Pool::None: break;
    }
    // A cell of unknown size leaves no way to find the next one.
    stream.fail();
    return -1;
}

EditorDataManager::Pool EditorDataManager::poolOf(BaseDataElementType kind) {
    constexpr std::array POOLS{Pool::Strings,  Pool::Integers, Pool::Pairs,   Pool::Pairs,
                               Pool::Integers, Pool::Integers, Pool::Integers};
    return valueOr(findAt(POOLS, static_cast<int>(kind)), Pool::None);
}

int EditorDataManager::getDataCountByType(int type) const {
    return static_cast<int>(orEmpty(findAt(tables.rows, type)).size());
}

int EditorDataManager::getElementCountByType(int type) const {
    return static_cast<int>(orEmpty(findRow(type, 0)).cells.size());
}

const EditorDataManager::Row* EditorDataManager::findRow(int type, int row) const {
    return findAt(orEmpty(findAt(tables.rows, type)), row);
}

bool EditorDataManager::rangeCheck(int type, int row, int column) const {
    return hasIndex(orEmpty(findRow(type, row)).cells, column);
}

int EditorDataManager::findCell(Pool pool, int type, int row, int column) const {
    const bool fits = rangeCheck(type, row, column) && poolOf(tables.types[type].columns[column]) == pool;
    return fits ? tables.rows[type][row].cells[column] : -1;
}

const void* EditorDataManager::getData(int type, int row, int column) const {
    if (!rangeCheck(type, row, column)) {
        return nullptr;
    }
    const int index = tables.rows[type][row].cells[column];
    switch (poolOf(tables.types[type].columns[column])) {
    case Pool::Integers: return &tables.integers.get(index);
    case Pool::Strings: return &tables.strings.get(index);
    case Pool::Pairs: return &tables.pairs.get(index);
    case Pool::None: break;
    }
    return nullptr;
}

int EditorDataManager::getLinkDataCount(int type, int row) const {
    const Row* found = findRow(type, row);
    return found ? static_cast<int>(found->links.size()) : -1;
}

EditorDataManager::Link EditorDataManager::getLink(int type, int row, int link) const {
    return valueOr(findAt(orEmpty(findRow(type, row)).links, link), {-1, -1, -1, -1});
}

void EditorDataManager::initSystemVariatesAndQuestVarWithFile(const std::string& path) {
    InputStream stream(path);
    variates.assign(stream.ReadCount(), {});
    for (std::size_t entry = 0; entry < variates.size(); ++entry) {
        SystemVariate* variate = findAt(variates, stream.ReadInt8());
        const std::int8_t scope = stream.ReadInt8();
        if (variate) {
            variate->scope = scope;
        }
    }
    if (!stream.checkIntact()) {
        variates.clear();
    }
}

int EditorDataManager::getSystemVariateValue(int index) const {
    return hasIndex(variates, index) ? variates[index].value : -1;
}

void EditorDataManager::setSystemVariateValue(int index, int value) {
    using When = SystemValueChangeListenerCallType;
    if (!hasIndex(variates, index)) {
        return;
    }
    const auto newValue = static_cast<std::int16_t>(value);
    const auto [when, listener] = orEmpty(findIn(variateListeners, index));
    const auto tell = std::bind_front(listener, variates[index].value, newValue);
    if (listener && when == When::BeforeChange) {
        tell();
    }
    variates[index].value = newValue;
    if (listener && when == When::AfterChange) {
        tell();
    } else if (listener && when == When::Posted) {
        Tools::pushFunctionToTesselThread(tell);
    }
}

void EditorDataManager::changeSystemVariateValue(int index, int delta) {
    if (SystemVariate* variate = findAt(variates, index)) {
        variate->value = static_cast<std::int16_t>(std::int64_t{variate->value} + delta);
    }
}

void EditorDataManager::setSystemVariateListener(int index, SystemValueChangeListenerCallType when,
                                                 SystemValueChangeListener listener) {
    variateListeners[index] = {when, std::move(listener)};
}

void EditorDataManager::resetLocalLSystemVariates() {
    for (SystemVariate& variate : variates) {
        if (variate.scope > WIDEST_LASTING_SCOPE) {
            variate.value = 0;
        }
    }
}

void EditorDataManager::clearAllSystemVariates() {
    for (SystemVariate& variate : variates) {
        variate.value = 0;
    }
}

} // namespace cc
