/*
 * Joins fields as &name=value, escaping only the values; names go in as they are.
 */
#include "qorCore/component/server/FormBody.h"

#include "qorCore/component/tools/Tools.h"

#include <cctype>

namespace cc {

std::string FormBody::encode(std::string_view value) {
    std::string encoded;
    for (unsigned char byte : value) {
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text whole; a&b becomes a%26b.
        if (byte == '%' || byte == '&' || byte == '+' || (byte < 0x80 && std::iscntrl(byte))) {
            encoded += Tools::string_format("%%%02X", byte);
        } else {
            encoded += static_cast<char>(byte);
        }
    }
    return encoded;
}

FormBody FormBody::of(std::initializer_list<Field> fields) {
    FormBody form;
    for (const auto& [name, value] : fields) {
        form.add(name, value);
    }
    // Drops the leading &; with an empty list there is nothing to erase, which is allowed.
    form.body.erase(0, 1);
    return form;
}

FormBody& FormBody::add(std::string_view name, std::string_view value) {
    body.append("&").append(name).append("=").append(encode(value));
    return *this;
}

} // namespace cc
