/*
 * Reads the player's name, country and win rate from the social profile, the stored data and the
 * server component.
 */
#include "forms/common/Pilot.h"

#include "app/host/Host.h"
#include "app/online/FBRole.h"
#include "data/PVEDataManager.h"
#include "qorCore/component/server/ServerFunction.h"
#include "qorCore/component/tools/Tools.h"

namespace qor {

std::string playerName() {
    const std::string social = Host::current().isLogin() ? FBRole(Host::current().me()).name : "";
    // A profile whose name is empty falls back to the stored name too, as if nobody were logged
    // in.
    return social.empty() ? PVEDataManager::getInstance().userName : social;
}

const std::string& playerCountry() {
    return cc::ServerFunction::getInstance().countryCode;
}

std::string winRateText() {
    return cc::Tools::string_format("%.1f%%", double{PVEDataManager::getInstance().getPvpWinRate()});
}

} // namespace qor
