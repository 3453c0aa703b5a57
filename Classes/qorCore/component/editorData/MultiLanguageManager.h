#pragma once

#include "qorCore/component/base/SingletonT.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cc {

/// Turns the keys that the editor writes into labels into texts of the current language, and font or image paths into
/// that language's own. The default language has no text file: its texts are the keys.
class MultiLanguageManager : public SingletonT<MultiLanguageManager> {
public:
    /// Which of the editor's four key tables, 0 to 3, a text belongs to.
    using InterpretDataType = int;
    using LanguageListener = std::function<void(void* owner)>;

    void initWithFile(const std::string& path);

    bool isLanguageExist(const std::string& tag) const { return indexOf(tag) >= 0; }
    /// Ignores a tag that is not listed.
    void changeLanguageByTag(const std::string& tag);
    /// A language without a text file keeps the texts that are loaded.
    void initAnotherLanguageDataWithTag(const std::string& tag);
    int getCurrentLanguageIndex() const { return currentIndex; }
    const std::string& getCurrentLanguageTag() const { return currentTag; }
    const std::vector<std::string>& getExistLanguageTag() const { return index.tags; }

    /// With `fallback` the other key tables are tried too. Without a text the answer is `key` itself, so copy the
    /// answer when the key is a temporary.
    const std::string& getString(const std::string& key, InterpretDataType type, bool fallback) const;
    /// For refresh functions and listeners, which run while a language change is half done.
    const std::string& getStringBySaveMoment(const std::string& key, InterpretDataType type, bool fallback) const;
    bool isStringExists(const std::string& key) const;
    /// The current language's counterpart of a path in the default language's font list; any other path unchanged.
    std::string getCurrentLanguageFontPath(const std::string& path) const;

    /// A language change runs the refresh functions and then the listeners, each in the order added.
    void addRefreshFunction(std::function<void()> refresh) { refreshFunctions.push_back(std::move(refresh)); }
    void addLanguageListener(void* owner, LanguageListener listener);
    void removeLanguageListener(void* owner);

private:
    static constexpr int TYPE_COUNT = 4;

    struct Index {
        std::map<std::string, std::vector<std::string>> fonts;
        std::vector<std::string> tags; ///< The default language first.
        std::array<std::map<std::string, int>, TYPE_COUNT> textIds;
    };

    int indexOf(const std::string& tag) const;
    const std::string* findText(const std::string& key, InterpretDataType type) const;
    const std::string* findTextOutside(const std::string& key, InterpretDataType skipped) const;
    const std::string* findText(const std::string& key, InterpretDataType type, bool fallback) const;

    Index index;
    std::array<std::map<int, std::string>, TYPE_COUNT> texts;
    std::string currentTag;
    std::string savedTag; ///< The tag at the end of the last completed change.
    int currentIndex = 0;
    std::vector<std::function<void()>> refreshFunctions;
    std::vector<std::pair<void*, LanguageListener>> listeners;
};

} // namespace cc
