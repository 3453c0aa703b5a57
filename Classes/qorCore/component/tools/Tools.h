#pragma once

#include "tessel/base/Color.h"
#include "tessel/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace tessel {
class Node;
class RenderTexture;
enum class PixelFormat;
} // namespace tessel

namespace cc {

/// Small operations used all over the framework and the game.
class Tools {
public:
    /// The leading number of a text; 0 when there is none.
    static int toInt(const std::string& text);
    static unsigned toUInt(const std::string& text);
    static std::uint64_t toUInt64(const std::string& text);
    static float toFloat(const std::string& text);

    /// As an output stream writes it by default: a float keeps six significant digits.
    template <class T>
    static std::string toString(const T& value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }

    /// Appends the pieces between separators, empty ones too, so there is always at least one.
    static void split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    /// Cuts the first piece and its separator off `text`. Without a separator: empty, and `text` stays.
    static std::string splitS(std::string& text, const std::string& separator);
    /// The piece before `first`, the piece from there to `second`, and the rest.
    static std::vector<std::string> splitByMultiSeparator(std::string text, const std::string& first,
                                                          const std::string& second);

    /// A capacity in bytes, the terminator included.
    enum class FormatSize {
        Size256 = 256,
        Size512 = 512,
        Size768 = 768,
        Size1024 = 1024,
        Size1280 = 1280,
        Size1536 = 1536,
        Size1792 = 1792,
        Size2048 = 2048,
    };

    /// As `printf`, of any length.
    template <class... Args>
    static std::string string_format(const std::string& pattern, Args... args) {
        static_assert((std::is_scalar_v<Args> && ...), "pass a text as c_str()");
        return formatAnyLength(pattern.c_str(), args...);
    }

    /// As `printf`, cut to the capacity.
    template <class... Args>
    static std::string format(const std::string& pattern, FormatSize size, Args... args) {
        return string_format(pattern, args...).substr(0, static_cast<std::size_t>(size) - 1);
    }

    /// 32 lower-case hexadecimal digits.
    static std::string md5(const std::string& text);

    /// From 0xRRGGBB and 0xAARRGGBB.
    static tessel::Color3B getColor3BFromInt32(std::uint32_t value);
    static tessel::Color4B getColor4BFromInt32(std::uint32_t value);

    /// Degrees clockwise from straight up of the way from `b` to `a`, taking 3.14 for pi.
    static float getPointsDegree(tessel::Vec2 a, tessel::Vec2 b);
    /// Between the editor's coordinates (y down from the top) and the engine's.
    static tessel::Vec2 ConvertPointToGL(tessel::Vec2 point);
    static tessel::Vec2 ConvertPointFromGL(tessel::Vec2 point) { return ConvertPointToGL(point); }

    /// Gets the picture and the path of its file, which is empty when it was not saved.
    using ScreenShotCallback = std::function<void(tessel::RenderTexture*, const std::string& path)>;
    /// Draws `node`, or the running scene when that is null, into a new texture of the window's size.
    static void screenShot(bool save, const ScreenShotCallback& callback, tessel::Node* node,
                           tessel::PixelFormat format);
    static void screenShot(tessel::RenderTexture* texture, bool save, const ScreenShotCallback& callback,
                           tessel::Node* node);

    /// Runs `work` at the start of a later frame. The one operation here that any thread may call.
    static void pushFunctionToTesselThread(std::function<void()> work);
    /// Takes the node from its parent at the start of a later frame, and holds it until then.
    static void removeFromParentLater(tessel::Node* node);

private:
    static std::string formatAnyLength(const char* pattern, ...);
};

} // namespace cc
