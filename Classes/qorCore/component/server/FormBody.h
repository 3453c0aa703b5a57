#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace cc {

/// The body of a form post as the game's servers read it.
class FormBody {
public:
    using Field = std::pair<std::string_view, std::string_view>;

    /// Empty, so that its first field starts with "&" like all others, as some of the servers expect.
    FormBody() = default;
    /// The first of these has no "&" before it.
    static FormBody of(std::initializer_list<Field> fields);

    /// Escapes the bytes that would add or break a field ('%', '&', '+' and control bytes) and no others.
    static std::string encode(std::string_view value);

    FormBody& add(std::string_view name, std::string_view value);

    const std::string& text() const { return body; }
    /// Whether the body and a terminator fit into so many bytes. One that does not is refused, never cut.
    bool fits(std::size_t bytes) const { return body.size() < bytes; }

private:
    std::string body;
};

} // namespace cc
