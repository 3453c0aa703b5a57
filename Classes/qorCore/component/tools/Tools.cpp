/*
 * Converts and splits text, formats and hashes it, converts colours and coordinates, takes
 * screenshots and puts work off to a later frame. The text-to-number functions share `parse`, and
 * both `screenShot` overloads end in `takeShot`. `split` only reads its input, while `splitS`
 * consumes it, so that successive calls walk through a text. Removing a node is posted as work, so
 * the node is still in its parent when the call returns.
 */
#include "qorCore/component/tools/Tools.h"

#include "qorCore/component/base/GlobleConfig.h"
#include "tessel/loop/Director.h"
#include "tessel/scene/RenderTexture.h"
#include "tessel/scene/Scene.h"

#include <md5.h>

#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace cc {
namespace {

// Stream extraction skips leading blanks and stops at the first character that does not fit: "
// 12px" gives 12 and "px" gives 0. A number too large for the type becomes the type's largest
// value.
template <class Number>
Number parse(const std::string& text) {
    Number number = 0;
    std::istringstream(text) >> number;
    return number;
}

void takeShot(tessel::RenderTexture* texture, bool save, const Tools::ScreenShotCallback& callback, tessel::Node* node,
              int& serial) {
    if (!texture) {
        return;
    }
    // Without a node and without a running scene the texture is still cleared, and is delivered
    // empty.
    tessel::Node* subject = node ? node : tessel::Director::instance().getRunningScene();
    texture->beginWithClear(tessel::Color4B::CLEAR);
    if (subject) {
        subject->visitNow();
    }
    texture->end();
    // When saving, the callback goes along with the file request instead of being called here. The
    // serial is raised first, so the first name is ScreenShot_0001.png.
    if (save) {
        texture->saveToFile(Tools::string_format("ScreenShot_%04d.png", ++serial), callback);
    } else if (callback) {
        callback(texture, "");
    }
}

} // namespace

int Tools::toInt(const std::string& text) {
    return parse<int>(text);
}

unsigned Tools::toUInt(const std::string& text) {
    return parse<unsigned>(text);
}

std::uint64_t Tools::toUInt64(const std::string& text) {
    return parse<std::uint64_t>(text);
}

float Tools::toFloat(const std::string& text) {
    return parse<float>(text);
}

void Tools::split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces) {
    std::size_t start = 0;
    // An empty separator would be found at `start` again and again without moving on, so it skips
    // the loop and the whole text becomes one piece. With ",", the text "a,,b" gives "a", "" and
    // "b".
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator, start)) != std::string::npos;) {
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    pieces.push_back(text.substr(start));
}

std::vector<std::string> Tools::split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    split(text, separator, pieces);
    return pieces;
}

std::string Tools::splitS(std::string& text, const std::string& separator) {
    const std::size_t end = text.find(separator);
    if (end == std::string::npos) {
        return {};
    }
    std::string piece = text.substr(0, end);
    text.erase(0, end + separator.size());
    return piece;
}

std::vector<std::string> Tools::splitByMultiSeparator(std::string text, const std::string& first,
                                                      const std::string& second) {
    // Elements of a braced list are evaluated from left to right, and this relies on it: each
    // `splitS` shortens `text` for the next element. "a:b,c" with ":" and "," gives "a", "b" and
    // "c"; if a separator is missing, its piece is empty and the text moves on whole.
    return {splitS(text, first), splitS(text, second), text};
}

std::string Tools::formatAnyLength(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    // The first pass only measures. It uses up the argument list, which is why the list is started
    // again for the second pass.
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);
    if (length <= 0) {
        return {};
    }
    std::string text(length, '\0');
    va_start(arguments, pattern);
    // The extra byte is for the terminator, which lands on the one that the string already keeps
    // behind its last character.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

std::string Tools::md5(const std::string& text) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digits.data());
}

tessel::Color3B Tools::getColor3BFromInt32(std::uint32_t value) {
    return getColor4BFromInt32(value).rgb();
}

tessel::Color4B Tools::getColor4BFromInt32(std::uint32_t value) {
    // The shift binds tighter than the mask. 0x80FF0000 gives red 255, green 0, blue 0 and alpha
    // 128.
    const auto byteAt = [value](int bit) { return static_cast<int>(value >> bit & 0xFF); };
    return {byteAt(16), byteAt(8), byteAt(0), byteAt(24)};
}

float Tools::getPointsDegree(tessel::Vec2 a, tessel::Vec2 b) {
    constexpr float DEGREES_PER_RADIAN = 180 / 3.14f;
    // With x passed before y, the angle is measured from the upward axis: from (0, 0) to (1, 0) is
    // about 90 degrees. To (-1, 0) it is about -90, which the next line turns into 270.
    const float degrees = std::atan2(a.x - b.x, a.y - b.y) * DEGREES_PER_RADIAN;
    return degrees < 0 ? degrees + 360 : degrees;
}

tessel::Vec2 Tools::ConvertPointToGL(tessel::Vec2 point) {
    // Mirroring at the design height is its own inverse, so `ConvertPointFromGL` can use the same
    // function.
    return {point.x, GlobleConfig::getInstance().getDesignResolutionSize().height - point.y};
}

void Tools::screenShot(bool save, const ScreenShotCallback& callback, tessel::Node* node, tessel::PixelFormat format) {
    static int serial = 0;
    const tessel::Size window = tessel::Director::instance().getWinSize();
    auto* texture =
        tessel::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height), format);
    takeShot(texture, save, callback, node, serial);
}

void Tools::screenShot(tessel::RenderTexture* texture, bool save, const ScreenShotCallback& callback,
                       tessel::Node* node) {
    static int serial = 0;
    takeShot(texture, save, callback, node, serial);
}

void Tools::pushFunctionToTesselThread(std::function<void()> work) {
    tessel::Director::instance().post(std::move(work));
}

void Tools::removeFromParentLater(tessel::Node* node) {
    if (node) {
        // The captured `Ref` keeps the node alive until the posted work has run, even if its
        // parent drops it earlier.
        pushFunctionToTesselThread([held = tessel::Ref(node)] { held->removeFromParent(); });
    }
}

} // namespace cc
