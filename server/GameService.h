#pragma once

#include "server/Database.h"
#include "server/Exchange.h"

#include <optional>

namespace server {

/// Gift codes, cloud saves and the small services around them, with analytics and the country look-up. It has no
/// news, mail or challenges to tell of.
class GameService {
public:
    explicit GameService(Database& database) : database(database) {}

    /// The JSON reply; nothing for a path that is not this service's.
    std::optional<std::string> answer(const std::string& path, const Form& form);

private:
    std::string redeem(const Form& form);

    Database& database;
};

} // namespace server
