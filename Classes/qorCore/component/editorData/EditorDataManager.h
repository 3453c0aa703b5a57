#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "qorCore/component/editorData/ValuePool.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cc {

class AnimationData;
class InputStream;
class SpineAnimationData;

/// Holds the game tables made in the editor; a table's type is its position in the table file.
/// It also keeps the editor's system variables and the one copy of each clip's and skeleton's data.
class EditorDataManager : public SingletonT<EditorDataManager> {
public:
    enum class BaseDataElementType : std::int16_t {
        String = 0,
        Int = 1,
        Pair = 2,
        SecondPair = 3,
        Short = 4,
        SecondShort = 5,
        ThirdShort = 6,
    };

    struct GameDataType {
        std::string name;
        std::vector<BaseDataElementType> columns;
    };

    enum class SystemValueChangeListenerCallType { BeforeChange = 0, AfterChange = 1, Posted = 2 };
    using SystemValueChangeListener = std::function<void(int oldValue, int newValue)>;

    void initGameDataWithFile(const std::string& path);

    /// The number of rows; 0 for an unknown table.
    int getDataCountByType(int type) const;
    /// The number of cells of the first row; 0 without one.
    int getElementCountByType(int type) const;
    bool rangeCheck(int type, int row, int column) const;

    /// These three answer 0 or empty out of range, and for a column of another kind.
    template <class T = int>
    T getValue(int type, int row, int column) const {
        return static_cast<T>(tables.integers.get(findCell(Pool::Integers, type, row, column)));
    }
    template <std::same_as<std::string> T = std::string>
    const T& getString(int type, int row, int column) const {
        return tables.strings.get(findCell(Pool::Strings, type, row, column));
    }
    template <std::same_as<int> T = int>
    const std::vector<T>& getVector(int type, int row, int column) const {
        return tables.pairs.get(findCell(Pool::Pairs, type, row, column));
    }
    /// The cell's `int`, `std::string` or `std::vector<int>`, by the column's kind; null out of range.
    const void* getData(int type, int row, int column) const;

    /// These five answer -1 out of range.
    int getLinkDataCount(int type, int row) const;
    int getLinkDataType(int type, int row, int link) const { return getLink(type, row, link)[0]; }
    int getLinkDataIndex(int type, int row, int link) const { return getLink(type, row, link)[1]; }
    int getLinkDataValue1(int type, int row, int link) const { return getLink(type, row, link)[2]; }
    int getLinkDataValue2(int type, int row, int link) const { return getLink(type, row, link)[3]; }

    void initSystemVariatesAndQuestVarWithFile(const std::string& path);
    /// -1 out of range.
    int getSystemVariateValue(int index) const;
    void setSystemVariateValue(int index, int value);
    /// Wraps at 16 bits and tells no listener.
    void changeSystemVariateValue(int index, int delta);
    void setSystemVariateListener(int index, SystemValueChangeListenerCallType when,
                                  SystemValueChangeListener listener);
    void resetLocalLSystemVariates();
    void clearAllSystemVariates();

    /// Loaded on first use and then shared. Null when it cannot be read, which is tried again the next time.
    std::shared_ptr<AnimationData> getAnimationDataBy(const std::string& name);
    std::shared_ptr<AnimationData> getAnimationDataBy(int classId);
    std::shared_ptr<SpineAnimationData> getSpineAnimationDataBy(const std::string& name);
    std::shared_ptr<SpineAnimationData> getSpineAnimationDataBy(int classId);
    /// In seconds; -1 when the class has no skeleton or the skeleton no such animation.
    float getSpineAnimationDurationBy(int classId, int actionIndex);

private:
    enum class Pool { None, Integers, Strings, Pairs };
    using Link = std::array<std::int16_t, 4>;

    struct Row {
        std::vector<Link> links;
        std::vector<int> cells; ///< Indices into the pool of each column's kind.
    };

    struct Tables {
        std::vector<GameDataType> types;
        std::vector<std::vector<Row>> rows;
        ValuePool<int> integers;
        ValuePool<std::string> strings;
        ValuePool<std::vector<int>> pairs;
    };

    struct SystemVariate {
        std::int8_t scope = 0;
        std::int16_t value = 0;
    };

    static Pool poolOf(BaseDataElementType kind);
    Row readRow(InputStream& stream, const GameDataType& type);
    int readCell(InputStream& stream, BaseDataElementType kind);
    const Row* findRow(int type, int row) const;
    /// The cell's index in `pool`, or -1.
    int findCell(Pool pool, int type, int row, int column) const;
    Link getLink(int type, int row, int link) const;

    Tables tables;
    std::vector<SystemVariate> variates;
    std::map<int, std::pair<SystemValueChangeListenerCallType, SystemValueChangeListener>> variateListeners;
    std::map<std::string, std::shared_ptr<AnimationData>> clips;
    std::map<std::string, std::shared_ptr<SpineAnimationData>> skeletons;
};

} // namespace cc
