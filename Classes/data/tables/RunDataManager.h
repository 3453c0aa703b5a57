#pragma once

#include "data/tables/RDDelegate.h"
#include "qorCore/component/base/SingletonT.h"

#include <array>
#include <memory>

namespace qor {

/// The registry of the game's design tables: one typed object for each table of "gamedata.bin".
/// Every table exists from the start and is without rows until `initDatas`.
///
///     RunDataManager::table<RDNormalData>().getAttack(level)
class RunDataManager : public cc::SingletonT<RunDataManager> {
public:
    /// The tables that `getRunData` gives.
    enum class Type { Impact = 0, PvpBoxUp, PvpBoxDown, PvpProp1st, PvpProp2nd, PvpProp3th, PvpRewardType, PvpShop };

    RunDataManager();

    /// Fills every table from the table store.
    void initDatas();

    template <class Table>
    static const Table& table() {
        return static_cast<const Table&>(tableOfType(Table::TABLE_TYPE));
    }

    /// Null when the type is unknown or holds a table of another class.
    template <class Table>
    const Table* getRunData(Type type) const {
        return dynamic_cast<const Table*>(findDelegate(type));
    }

private:
    static constexpr int TABLE_TYPE_COUNT = 36;

    template <class... Tables>
    void add();
    static const RDDelegate& tableOfType(int tableType);
    const RDDelegate* findDelegate(Type type) const;

    std::array<std::unique_ptr<RDDelegate>, TABLE_TYPE_COUNT> tables; ///< Null for those the battle reads itself.
};

} // namespace qor
