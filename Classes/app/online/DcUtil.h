#pragma once

#include <string>

/// Posts events, and the starts and ends of levels, to the analytics server. Replies are ignored and nothing is
/// sent again: a lost event is simply lost.
class DcUtil {
public:
    /// The server's base address, set once at start-up.
    static inline std::string dotUrl;

    // Asked of the host until it gives an answer that is not empty.
    static const std::string& getAppid();
    static const std::string& getUid();
    static const std::string& getVersion();

    static void onEvent(const std::string& name);
    static void onEvent(const std::string& category, const std::string& name);
    static void startLevel(int level);
    // These two send nothing while the app id or the user id is empty.
    static void failLevel(int level);
    static void finishLevel(int level);

    static void send(const std::string& url, const std::string& body);

private:
    static inline std::string appid;
    static inline std::string uid;
    static inline std::string version;
};
