#pragma once

#include "server/Database.h"
#include "server/Exchange.h"

#include <optional>

namespace server {

/// Leaderboards and stored texts for PvP. Every request after the login must carry a valid token.
class RankService {
public:
    RankService(Database& database, std::string tokenWord) : database(database), tokenWord(std::move(tokenWord)) {}

    /// The JSON reply; nothing for a path that is not this service's.
    std::optional<std::string> answer(const std::string& path, const Form& form);

private:
    /// Empty for a device that has not logged in.
    std::string userOf(const Form& form);
    bool hasValidToken(const Form& form) const;

    std::string logIn(const Form& form);
    std::string setScore(const Form& form);
    std::string listScores(const Form& form);
    std::string removeScore(const Form& form);
    std::string storeText(const Form& form);
    std::string fetchTexts(const Form& form);

    Database& database;
    std::string tokenWord;
};

} // namespace server
