/*
 * Adds up what the player pays, derives a spending segment from the total and reports the segment
 * when it changes. A payment goes from `UserBehaviorAnalyze` to its record, which updates the
 * total and then calls back into `checkUserType` to compare segments. Both classes hold the
 * segment, and `checkUserType` keeps the two in step.
 */
#include "app/online/UserBehaviorAnalyze.h"

#include "app/host/Host.h"
#include "app/host/HostCalls.h"
#include "tessel/base/Value.h"

namespace qor {

namespace {

constexpr unsigned USER_TYPE_KEY = 0;
constexpr unsigned PAY_TOTAL_KEY = 1;
constexpr int LEAST_MIDDLE_PAY = 6;
constexpr int LEAST_BIG_PAY = 10;
/// By `UserType`.
constexpr const char* SEGMENT_NAMES[]{"UserDefault",  "UserFree",      "UserWeakvideo", "UserStrongvideo",
                                      "UserSmallPay", "UserMiddlePay", "UserBigPay"};

} // namespace

void RDBehaviorData::init() {
    store = std::make_unique<cc::KVStorage2D>("Behavior");
    userType = UserType::Default;
    payTotal = 0;
    load();
}

void RDBehaviorData::load() {
    store->load();
    // With nothing stored, the defaults set in `init` remain.
    if (int stored = 0; store->get(RDGameTrait::STORAGE_TYPE, USER_TYPE_KEY, stored))
        userType = UserType{stored};
    store->get(RDGameTrait::STORAGE_TYPE, PAY_TOTAL_KEY, payTotal);
}

void RDBehaviorData::recordPayBehavior(float amount) {
    // The fraction is dropped at each payment, not at the end: 5 plus 1.5 is kept as 6.
    payTotal = tessel::Value{static_cast<float>(payTotal) + amount}.asInt();
    UserBehaviorAnalyze::getInstance().checkUserType();
    // `checkUserType` saves only when the segment changes, so the new total needs its own save.
    saveBehavior();
}

// A total of 0 gives Default, 1 to 5 SmallPay, 6 to 9 MiddlePay, and 10 or more BigPay.
UserType RDBehaviorData::checkUserType() const {
    if (payTotal >= LEAST_MIDDLE_PAY)
        return payTotal >= LEAST_BIG_PAY ? UserType::BigPay : UserType::MiddlePay;
    return payTotal > 0 ? UserType::SmallPay : UserType::Default;
}

void RDBehaviorData::save(int type) {
    if (type == 0 || type == 1)
        saveBehavior();
}

void RDBehaviorData::saveBehavior() {
    store->set(RDGameTrait::STORAGE_TYPE, USER_TYPE_KEY, static_cast<int>(userType));
    store->set(RDGameTrait::STORAGE_TYPE, PAY_TOTAL_KEY, payTotal);
    store->save();
}

void UserBehaviorAnalyze::init() {
    record = std::make_unique<RDBehaviorData>();
    record->init();
    // Copied before the check, so a segment reported in an earlier run is not reported again.
    userType = record->userType;
    checkUserType();
}

void UserBehaviorAnalyze::recordPayBehavior(float amount) {
    if (record)
        record->recordPayBehavior(amount);
}

void UserBehaviorAnalyze::checkUserType() {
    if (!record || record->checkUserType() == userType)
        return;
    userType = record->userType = record->checkUserType();
    const char* segment = SEGMENT_NAMES[static_cast<int>(userType)];
    jniTrackEvent(segment);
    Host::current().setUserProperty(segment, "default");
    record->saveBehavior();
}

} // namespace qor
