#include "tessel/files/PropertyList.h"

#include "tessel/base/Log.h"
#include "tessel/files/FileSystem.h"

#include <pugixml.hpp>

namespace tessel {

namespace {

constexpr int DEEPEST_NESTING = 64;

Value readElement(pugi::xml_node element, int depth);

ValueMap readDictionary(pugi::xml_node element, int depth) {
    ValueMap members;
    for (const pugi::xml_node key : element.children("key"))
        members.insert_or_assign(key.text().get(), readElement(key.next_sibling(), depth));
    return members;
}

Value readElement(pugi::xml_node element, int depth) {
    const std::string_view name = element.name();
    if (depth > DEEPEST_NESTING)
        return {};
    if (name == "dict")
        return readDictionary(element, depth + 1);
    if (name == "array") {
        ValueVector items;
        for (const pugi::xml_node item : element.children())
            items.push_back(readElement(item, depth + 1));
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

} // namespace

Value parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return {};
    return readElement(document.child("plist").first_child(), 0);
}

Value readPropertyList(const std::string& path) {
    Value root = parsePropertyList(FileSystem::instance().getStringFromFile(path));
    if (root.isNull())
        log("Cannot read the property list %s", path.c_str());
    return root;
}

std::vector<float> numbersInBraces(std::string_view text, std::size_t count) {
    constexpr std::string_view SEPARATORS = "{}, \t";
    std::vector<float> numbers;
    for (auto start = text.find_first_not_of(SEPARATORS); start != text.npos && numbers.size() < count;) {
        const auto end = text.find_first_of(SEPARATORS, start);
        numbers.push_back(Value{std::string{text.substr(start, end - start)}}.asFloat());
        start = text.find_first_not_of(SEPARATORS, end);
    }
    numbers.resize(count);
    return numbers;
}

} // namespace tessel
