#pragma once

#include "server/Database.h"
#include "server/Exchange.h"

#include <optional>

namespace server {

/// Gift codes, cloud saves and the small services around them, with analytics and the country look-up. It has no
/// news, mail or challenges to tell of. A player who redeems a code again gets its grant again, so that a game that
/// ended before it saved a grant can ask for it once more: the game notes which codes have paid its save.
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
