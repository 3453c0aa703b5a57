/*
 * Holds text as a list of code points, so that positions and lengths count characters and not
 * bytes. Constructors decode UTF-8 through `getUnicode`, the editing methods work on `codes`,
 * mostly through `splice`, and `toUtf8` encodes the result again. `replace` and `args` edit a copy
 * and assign it at the end, which leaves the original intact for a second attempt or for an
 * argument that is this same string.
 */
#include "data/util/String.h"

#include "data/util/EndlessReplacement.h"
#include "qorCore/component/base/Lookup.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace qor {

namespace {

constexpr int LONGEST_SEQUENCE = 5;
constexpr int PAYLOAD_BITS = 6;
constexpr int PAYLOAD_MASK = 0x3F;
constexpr int CONTINUATION = 0x80;
constexpr int LAST_ASCII = 0x7F;

/// A byte that cannot lead a sequence stands for itself.
int sequenceLength(char lead) {
    const int ones = std::countl_one(static_cast<std::uint8_t>(lead));
    return ones >= 2 && ones <= LONGEST_SEQUENCE ? ones : 1;
}

void appendUtf8(std::string& bytes, int code) {
    if (code <= LAST_ASCII) {
        bytes += static_cast<char>(code);
        return;
    }
    const int count = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    // The cast to char keeps the low byte of the shifted mark: C0, E0 or F0 for 2, 3 or 4 bytes.
    // Code 0x4F60 takes three and becomes E4 BD A0.
    const int leadMark = 0xFF00 >> count;
    bytes += static_cast<char>(leadMark | (code >> PAYLOAD_BITS * (count - 1) & LAST_ASCII >> count));
    for (int following = count - 2; following >= 0; --following) {
        bytes += static_cast<char>(CONTINUATION | (code >> PAYLOAD_BITS * following & PAYLOAD_MASK));
    }
}

/// The position after the placeholder of this index that starts at `position`; 0 when there is none.
int placeholderEnd(const String& text, int position, int index) {
    const int close = text.charAt(position) == '{' ? text.indexOf('}', position) : -1;
    // `toInt` gives 0 for what is not a number, so `{}` and `{name}` count as index 0. A real end
    // is at least 2, which leaves 0 free to mean none.
    return close >= 0 && text.toInt(position + 1, close, 10) == index ? close + 1 : 0;
}

} // namespace

const String String::NEW_LINE{"\n"};

String::String(const char* text) : String(std::string{text ? text : ""}) {}

String::String(const std::string& text) {
    for (int position = 0; position < std::ssize(text);) {
        const int count = sequenceLength(text[position]);
        codes.push_back(getUnicode(text, position, count));
        position += count;
    }
}

String::String(int count, const int* codePoints) : codes(codePoints, codePoints + std::max(count, 0)) {}

String::String(const String& source, int from, int to) {
    from = std::clamp(from, 0, source.length());
    // `from` is already within the text here, so the bounds of the second clamp are in order, and
    // a `to` before `from` gives an empty string.
    codes.assign(source.codes.begin() + from, source.codes.begin() + std::clamp(to, from, source.length()));
}

int String::getUnicode(std::string_view bytes, int position, int count) {
    const auto byteAt = [bytes](int index) { return cc::valueOr(cc::findAt(bytes, index), 0); };
    count = std::clamp(count, 1, LONGEST_SEQUENCE);
    // The lead byte loses its length mark and each following byte adds six bits: E4 BD A0 goes
    // through 4 and 0x13D to 0x4F60.
    int code = byteAt(position) & (count == 1 ? LAST_ASCII : LAST_ASCII >> count);
    for (int following = 1; following < count; ++following) {
        code = code << PAYLOAD_BITS | (byteAt(position + following) & PAYLOAD_MASK);
    }
    return code;
}

int String::charAt(int index) const {
    return cc::valueOr(cc::findAt(codes, index), 0);
}

bool String::isAscii(int index) const {
    return cc::hasIndex(codes, index) && codes[index] < LAST_ASCII;
}

int String::indexOf(int codePoint, int from) const {
    return find(String{1, &codePoint}, from);
}

int String::find(const String& text, int from) const {
    // A negative start counts as 0; `replace` relies on this when it steps back near the front.
    const auto start = codes.begin() + std::clamp(from, 0, length());
    const auto found = std::search(start, codes.end(), text.codes.begin(), text.codes.end());
    return found == codes.end() ? -1 : static_cast<int>(found - codes.begin());
}

std::vector<String> String::split(int separator) const {
    std::vector<String> pieces;
    // A separator at the very end adds no empty piece, but two in a row do: splitting `a,,b,` at
    // the comma gives `a`, an empty piece and `b`. An empty text gives no pieces.
    for (int start = 0; start < length();) {
        const int found = indexOf(separator, start);
        const int end = found < 0 ? length() : found;
        pieces.push_back(subString(start, end));
        start = end + 1;
    }
    return pieces;
}

int String::toInt(int from, int to, int base) const {
    std::uint32_t value = 0;
    for (int code : subString(from, to).codes) {
        // Letters count as digits in upper case only, and a minus sign is no digit, so either `ff`
        // in base 16 or `-5` gives 0.
        const int digit = code <= '9' ? std::max(code, 0) - '0' : code - 'A' + 10;
        if (digit < 0 || digit >= base) {
            return 0;
        }
        // Unsigned arithmetic wraps without undefined behaviour, so FFFFFFFF in base 16 gives -1.
        value = value * base + digit;
    }
    return static_cast<int>(value);
}

void String::splice(int from, int to, const String& text) {
    // Needs 0 <= from <= to <= length, which is not checked. `text` must be another object, since
    // the erase changes `codes` before `text` is read.
    codes.insert(codes.erase(codes.begin() + from, codes.begin() + to), text.codes.begin(), text.codes.end());
}

String& String::append(const String& text) {
    // The copy makes it possible to append a string to itself.
    splice(length(), length(), String{text});
    return *this;
}

String& String::append(int number) {
    return append(std::to_string(number));
}

String& String::removeLast(int count) {
    codes.resize(length() - std::clamp(count, 0, length()));
    return *this;
}

String& String::replace(const String& from, const String& to) {
    if (from.length() == 0) {
        return *this;
    }
    // Searching the replacements too may never end; then each occurrence is replaced just once.
    if (to.find(from, 0) >= 0) {
        return replaceOnce(from, to);
    }
    String again = *this;
    EndlessReplacement watch{from.length()};
    for (int at = again.find(from, 0); at >= 0;) {
        again.splice(at, at + from.length(), to);
        // A new match may begin before the inserted text, so the search steps back by the
        // pattern's length. Removing `ab` from `aabb` leaves `ab`, which is then found at 0 and
        // removed as well.
        at = again.find(from, at - from.length());
        if (at >= 0 && watch.repeats(again.codes, at)) {
            // `again` is dropped and the untouched text is used: `abb` with `ab` replaced by
            // `bbaa` would grow for ever, and gives `bbaab` instead.
            return replaceOnce(from, to);
        }
    }
    return *this = again;
}

String& String::replaceOnce(const String& from, const String& to) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not searched.
    for (int at = find(from, 0); at >= 0; at = find(from, at + to.length())) {
        splice(at, at + from.length(), to);
    }
    return *this;
}

String& String::args(int index, const String& text) {
    // The scan goes on inside the inserted text, unless it would find the placeholder there again and again.
    bool reproduces = false;
    // Position 0 is left out because the scan below moves on by at least one after an insertion,
    // and so never tests the first place of the inserted text again.
    for (int position = 1; position < text.length(); ++position) {
        reproduces |= placeholderEnd(text, position, index) > 0;
    }
    String filled = *this;
    for (int position = 0; position < filled.length(); ++position) {
        if (const int end = placeholderEnd(filled, position, index)) {
            filled.splice(position, end, text);
            // One less than the length, because the loop's own step adds the last one.
            position += reproduces ? text.length() - 1 : 0;
        }
    }
    return *this = filled;
}

String& String::args(int index, int number) {
    return args(index, std::to_string(number));
}

std::string String::toUtf8() const {
    std::string bytes;
    for (int code : codes) {
        appendUtf8(bytes, code);
    }
    return bytes;
}

std::string String::toString() const {
    return toUtf8().append(2, '\0');
}

std::unique_ptr<char[]> String::c_str() const {
    const std::string bytes = toString();
    // The size includes the two closing zero bytes from `toString`. The caller owns the array and
    // must keep the pointer for as long as the characters are used.
    auto copy = std::make_unique<char[]>(bytes.size());
    std::ranges::copy(bytes, copy.get());
    return copy;
}

} // namespace qor
