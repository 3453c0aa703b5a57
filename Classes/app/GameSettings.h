#pragma once

#include <string>

/// What differs between one publisher's build and another's. The host fills it in before the game is launched.
struct GameSettings {
    static GameSettings& current() {
        static GameSettings settings;
        return settings;
    }

    /// The game's number on the servers.
    std::string appId = "1";
    /// 32 hexadecimal digits; names the game's slot for cloud saves.
    std::string appKey = "00000000000000000000000000000001";
    /// Six letters that the game shares with the rank server, for the request token.
    std::string tokenWord = "jetjet";

    /// Ends in "api/Dot/".
    std::string analyticsUrl;
    /// Has no "/" at its end.
    std::string rankUrl;
    /// These two end in "/".
    std::string serviceUrl;
    std::string challengeUrl;
    std::string countryUrl;

    std::string socialPage;
    std::string termsPage;
    std::string privacyPage;
    std::string titlePage;
    std::string supportMail = "support@freshjet.example";
};
