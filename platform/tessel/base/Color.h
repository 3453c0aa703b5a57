#pragma once

#include <algorithm>
#include <cstdint>

namespace tessel {

/// The product of two channels that each stand for 0 to 1.
constexpr std::uint8_t multiplyChannels(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

/// Red, green and blue from 0 to 255.
struct Color3B {
    constexpr Color3B() = default;
    constexpr Color3B(int r, int g, int b)
        : r(static_cast<std::uint8_t>(r)), g(static_cast<std::uint8_t>(g)), b(static_cast<std::uint8_t>(b)) {}

    /// This colour tinted by another.
    constexpr Color3B operator*(const Color3B& tint) const {
        return {multiplyChannels(r, tint.r), multiplyChannels(g, tint.g), multiplyChannels(b, tint.b)};
    }
    bool operator==(const Color3B&) const = default;

    static const Color3B WHITE, BLACK, GRAY, RED, GREEN, BLUE, YELLOW;

    std::uint8_t r = 0, g = 0, b = 0;
};

inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};

/// Red, green, blue and alpha from 0 to 255.
struct Color4B {
    constexpr Color4B() = default;
    constexpr Color4B(int r, int g, int b, int a) : Color4B(Color3B(r, g, b), a) {}
    constexpr explicit Color4B(const Color3B& color, int alpha = 255)
        : r(color.r), g(color.g), b(color.b), a(static_cast<std::uint8_t>(alpha)) {}

    constexpr Color3B rgb() const { return {r, g, b}; }
    /// With red, green and blue multiplied by alpha.
    constexpr Color4B premultiplied() const { return Color4B(rgb() * Color3B(a, a, a), a); }
    /// This colour tinted by another.
    constexpr Color4B operator*(const Color4B& tint) const {
        return Color4B(rgb() * tint.rgb(), multiplyChannels(a, tint.a));
    }
    bool operator==(const Color4B&) const = default;

    static const Color4B WHITE, BLACK, RED, GREEN, BLUE, CLEAR;

    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

inline constexpr Color4B Color4B::WHITE{Color3B::WHITE};
inline constexpr Color4B Color4B::BLACK{Color3B::BLACK};
inline constexpr Color4B Color4B::RED{Color3B::RED};
inline constexpr Color4B Color4B::GREEN{Color3B::GREEN};
inline constexpr Color4B Color4B::BLUE{Color3B::BLUE};
inline constexpr Color4B Color4B::CLEAR{0, 0, 0, 0};

/// Red, green, blue and alpha from 0 to 1.
struct Color4F {
    constexpr Color4F() = default;
    constexpr Color4F(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    constexpr Color4F(const Color4B& color)
        : Color4F(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f) {}

    /// Clamps each channel and rounds it to the nearest byte.
    constexpr Color4B toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
    bool operator==(const Color4F&) const = default;

    float r = 0, g = 0, b = 0, a = 0;

private:
    static constexpr int toByte(float channel) {
        return channel > 0 ? static_cast<int>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
    }
};

} // namespace tessel
