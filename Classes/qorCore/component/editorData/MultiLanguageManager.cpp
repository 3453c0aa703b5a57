#include "qorCore/component/editorData/MultiLanguageManager.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/InputStream.h"
#include "tessel/base/Log.h"

#include <algorithm>
#include <cctype>

namespace cc {
namespace {

int positionIn(const std::vector<std::string>& list, const std::string& text) {
    const auto found = std::ranges::find(list, text);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Labels pass everything they show through the tables, but only words need a translation: not counts, prices or
/// times, nor such abbreviations as "x3" and "1.5K".
bool holdsAWord(const std::string& key) {
    const auto isLetter = [](unsigned char byte) { return std::isalpha(byte) != 0; };
    return std::ranges::adjacent_find(key, [&](char a, char b) { return isLetter(a) && isLetter(b); }) != key.end();
}

} // namespace

void MultiLanguageManager::initWithFile(const std::string& path) {
    index = {};
    texts = {};
    InputStream stream(path);
    stream.SkipStrings(2 * stream.ReadCount()); // Pairs that only the editor reads.
    for (int left = stream.ReadCount(); left > 0; --left) {
        const std::string tag = stream.ReadStringUTF8();
        index.fonts[tag] = stream.ReadList(&InputStream::ReadStringUTF8);
    }
    index.tags = stream.ReadList(std::max<int>(stream.ReadJInt16(), 1), &InputStream::ReadStringUTF8);
    for (auto& textIds : index.textIds) {
        for (int left = stream.checkCount(stream.ReadJInt32()); left > 0; --left) {
            const std::string key = stream.ReadStringUTF8();
            textIds[key] = stream.ReadJInt32();
        }
    }
    if (!stream.isIntact()) {
        index = {};
    }
    currentIndex = 0;
    currentTag = savedTag = orEmpty(findAt(index.tags, 0));
}

int MultiLanguageManager::indexOf(const std::string& tag) const {
    return positionIn(index.tags, tag);
}

void MultiLanguageManager::changeLanguageByTag(const std::string& tag) {
    if (!isLanguageExist(tag)) {
        return;
    }
    initAnotherLanguageDataWithTag(tag);
    currentTag = tag;
    currentIndex = indexOf(tag);
    for (const auto& refresh : std::vector(refreshFunctions)) {
        refresh();
    }
    for (const auto& [owner, listener] : std::vector(listeners)) {
        if (std::ranges::count(listeners, owner, &decltype(listeners)::value_type::first) > 0) {
            listener(owner);
        }
    }
    savedTag = currentTag;
}

void MultiLanguageManager::initAnotherLanguageDataWithTag(const std::string& tag) {
    const std::string path = "i18n/" + tag + "/data.bin";
    const bool needsNoFile = indexOf(tag) == 0 && !InputStream::canOpen(path);
    if (!isLanguageExist(tag) || needsNoFile) {
        return;
    }
    InputStream stream(path);
    decltype(texts) loaded;
    for (auto& table : loaded) {
        for (int left = stream.checkCount(stream.ReadJInt32()); left > 0; --left) {
            const int id = stream.ReadJInt32();
            table[id] = stream.ReadStringUTF8();
        }
    }
    if (stream.isIntact()) {
        texts = std::move(loaded);
    }
}

const std::string* MultiLanguageManager::findText(const std::string& key, InterpretDataType type) const {
    const int* id = findIn(orEmpty(findAt(index.textIds, type)), key);
    return id ? findIn(texts[type], *id) : nullptr;
}

const std::string* MultiLanguageManager::findTextOutside(const std::string& key, InterpretDataType skipped) const {
    const std::string* text = nullptr;
    for (InterpretDataType type = 0; type < TYPE_COUNT && !text; ++type) {
        text = type == skipped ? nullptr : findText(key, type);
    }
    return text;
}

const std::string* MultiLanguageManager::findText(const std::string& key, InterpretDataType type, bool fallback) const {
    const std::string* text = findText(key, type);
    return text || !fallback ? text : findTextOutside(key, type);
}

const std::string& MultiLanguageManager::getString(const std::string& key, InterpretDataType type,
                                                   bool fallback) const {
    if (currentIndex == 0) {
        return key;
    }
    const std::string* text = findText(key, type, fallback);
    if (!text && holdsAWord(key)) {
        tessel::noteMissing("text", key);
    }
    return text ? *text : key;
}

const std::string& MultiLanguageManager::getStringBySaveMoment(const std::string& key, InterpretDataType type,
                                                               bool fallback) const {
    const bool changing = savedTag != currentTag;
    const std::string* text = nullptr;
    if (changing && indexOf(savedTag) != 0) {
        text = fallback ? findTextOutside(key, type) : nullptr;
    } else if (changing || currentIndex != 0) {
        text = findText(key, type, fallback);
    }
    return text ? *text : key;
}

bool MultiLanguageManager::isStringExists(const std::string& key) const {
    return findText(key, 0, true) != nullptr;
}

std::string MultiLanguageManager::getCurrentLanguageFontPath(const std::string& path) const {
    const int position = positionIn(orEmpty(findIn(index.fonts, orEmpty(findAt(index.tags, 0)))), path);
    const std::string& own = orEmpty(findAt(orEmpty(findIn(index.fonts, currentTag)), position));
    return own.empty() ? path : own;
}

void MultiLanguageManager::addLanguageListener(void* owner, LanguageListener listener) {
    removeLanguageListener(owner);
    listeners.emplace_back(owner, std::move(listener));
}

void MultiLanguageManager::removeLanguageListener(void* owner) {
    std::erase_if(listeners, [owner](const auto& entry) { return entry.first == owner; });
}

} // namespace cc
