#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "qorCore/component/storage/KVStorage2D.h"

namespace qor {

enum class UserType { Default, Free, WeakVideo, StrongVideo, SmallPay, MiddlePay, BigPay };

/// Where the game's own records lie in the local database.
struct RDGameTrait {
    static constexpr unsigned STORAGE_TYPE = 0;
};

/// What the player has paid in all, and the segment that was last reported, kept in the local database.
class RDBehaviorData {
public:
    void init();
    void load();
    /// Only whole units count.
    void recordPayBehavior(float amount);
    /// The segment of the pay total.
    UserType checkUserType() const;
    /// Save types 0 and 1 write; the others do nothing.
    void save(int type);
    void saveBehavior();

    UserType userType = UserType::Default;
    int payTotal = 0;

private:
    std::unique_ptr<cc::KVStorage2D> store;
};

/// Sorts the player into a spending segment, and tells the host's analytics of each change. It is optional: the game
/// does not start it.
class UserBehaviorAnalyze : public cc::SingletonT<UserBehaviorAnalyze> {
public:
    void init();
    // These do nothing before `init`.
    void recordPayBehavior(float amount);
    void checkUserType();

    bool isPayUserType() const { return userType >= UserType::SmallPay && userType <= UserType::BigPay; }

private:
    UserType userType = UserType::Default;
    std::unique_ptr<RDBehaviorData> record;
};

} // namespace qor
