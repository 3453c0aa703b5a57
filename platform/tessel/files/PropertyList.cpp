/*
 * Turns XML property lists into Value trees and splits geometry texts into numbers. Both ways of
 * reading a list share one helper, which parses the XML and walks it from the first child of the
 * plist element. Nesting past the limit discards the whole tree, and the file variant logs that
 * apart from other failures.
 */
#include "tessel/files/PropertyList.h"

#include "tessel/base/Log.h"
#include "tessel/base/Nesting.h"
#include "tessel/files/FileSystem.h"

#include <pugixml.hpp>

namespace tessel {

namespace {

/// Reads values until one lies deeper than the nesting limit, after which the whole list is refused.
class Reader {
public:
    // The root has level 1, and each dict or array adds one. Once tooDeep is set the remaining
    // calls return at once, so the recursion stays bounded whatever the text holds. An element of
    // an unknown name gives the null value.
    Value element(pugi::xml_node element, int level) {
        const std::string_view name = element.name();
        if (level > MAX_NESTING_DEPTH)
            tooDeep = true;
        if (tooDeep)
            return {};
        if (name == "dict")
            return dictionary(element, level + 1);
        if (name == "array") {
            ValueVector items;
            for (const pugi::xml_node item : element.children())
                items.push_back(this->element(item, level + 1));
            return items;
        }
        if (name == "integer" || name == "real")
            return element.text().as_double();
        if (name == "true" || name == "false")
            return name == "true";
        if (name == "string" || name == "data" || name == "date")
            return element.text().get();
        return {};
    }

    bool tooDeep = false;

private:
    // Pairs each key with the node right after it. A repeated key keeps its last value, and a key
    // with nothing after it gets the null value.
    ValueMap dictionary(pugi::xml_node element, int level) {
        ValueMap members;
        for (const pugi::xml_node key : element.children("key"))
            members.insert_or_assign(key.text().get(), this->element(key.next_sibling(), level));
        return members;
    }
};

/// The root, and whether it was refused for nesting too deep.
std::pair<Value, bool> read(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return {};
    Reader reader;
    Value root = reader.element(document.child("plist").first_child(), 1);
    return reader.tooDeep ? std::pair{Value{}, true} : std::pair{std::move(root), false};
}

} // namespace

Value parsePropertyList(std::string_view xml) {
    return read(xml).first;
}

Value readPropertyList(const std::string& path) {
    auto [root, tooDeep] = read(FileSystem::instance().getStringFromFile(path));
    if (tooDeep)
        logNestedTooDeep(path);
    else if (root.isNull())
        log("Cannot read the property list %s", path.c_str());
    return root;
}

std::vector<float> numbersInBraces(std::string_view text, std::size_t count) {
    constexpr std::string_view SEPARATORS = "{}, \t";
    std::vector<float> numbers;
    // A run of separators counts as one break, so "{{0,0},{32,48}}" gives 0, 0, 32 and 48. After
    // the last number both searches give npos, which ends the loop.
    for (auto start = text.find_first_not_of(SEPARATORS); start != text.npos && numbers.size() < count;) {
        const auto end = text.find_first_of(SEPARATORS, start);
        numbers.push_back(Value{std::string{text.substr(start, end - start)}}.asFloat());
        start = text.find_first_not_of(SEPARATORS, end);
    }
    numbers.resize(count);
    return numbers;
}

} // namespace tessel
