#pragma once

#include <map>
#include <string>
#include <vector>

// What goes in and out of the server.
namespace server {

/// The fields of a form post.
class Form {
public:
    /// Takes a leading "&", and decodes percent escapes.
    explicit Form(const std::string& body);

    /// Empty when the field is absent.
    std::string operator[](const std::string& name) const;
    /// 0 when the field is no finite number.
    double number(const std::string& name) const;

private:
    std::map<std::string, std::string> fields;
};

/// Names, with their values already written as JSON.
using JsonMembers = std::vector<std::pair<std::string, std::string>>;

std::string jsonText(const std::string& text);
std::string jsonObject(const JsonMembers& members);

/// The pieces between separators, empty ones too.
std::vector<std::string> split(const std::string& text, char separator);

} // namespace server
