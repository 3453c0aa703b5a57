#pragma once

#include <string>

namespace tessel {
class Texture;
}

namespace cc {

/// Rebuilds protected images: those shipped as a ".bin" file in place of the image file.
class EncryptManager {
public:
    /// The texture, which the engine's cache keeps under the ".bin" name. Null when the file cannot be read.
    static tessel::Texture* addEncryptImage(const std::string& path);
};

} // namespace cc
