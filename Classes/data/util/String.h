#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

/// A text as a list of Unicode code points. An index outside it reads as 0, and a range is cut to fit.
class String {
public:
    static const String NEW_LINE;

    String() = default;
    /// These decode UTF-8.
    String(const char* text);
    String(const std::string& text);
    String(int count, const int* codePoints);
    String(const String& source, int from, int to);

    int length() const { return static_cast<int>(codes.size()); }
    int charAt(int index) const;
    bool isAscii(int index) const;
    /// -1 when it does not occur.
    int indexOf(int codePoint, int from = 0) const;
    bool equals(const String& other) const { return codes == other.codes; }
    String subString(int from, int to) const { return {*this, from, to}; }
    String subString(int from) const { return {*this, from, length()}; }
    /// Empty pieces are kept, except after the last separator.
    std::vector<String> split(int separator) const;

    /// Digits and capital letters only: anything else, a sign included, makes the result 0.
    int toInt(int base = 10) const { return toInt(0, length(), base); }
    int toInt(int from, int to, int base) const;

    String& append(const String& text);
    String& append(int number);
    String& appendLine() { return append(NEW_LINE); }
    String& removeLast(int count);
    /// Replaces every occurrence, also those that a replacement brings about. When these would never end, each
    /// occurrence in the text as it stands is replaced once instead.
    String& replace(const String& from, const String& to);
    /// Fills the placeholders "{index}".
    String& args(int index, const String& text);
    String& args(int index, int number);

    std::string toUtf8() const;
    /// UTF-8 followed by two zero characters, which are part of the result.
    std::string toString() const;
    std::unique_ptr<char[]> c_str() const;

    /// The code point of the UTF-8 sequence of `count` bytes at the position.
    static int getUnicode(std::string_view bytes, int position, int count);

private:
    int find(const String& text, int from) const;
    /// Replaces each occurrence in the text as it stands.
    String& replaceOnce(const String& from, const String& to);
    void splice(int from, int to, const String& text);

    std::vector<int> codes;
};

} // namespace qor
