#pragma once

#include <functional>
#include <string>

namespace tessel {
class Texture;
}

namespace cc {

/// Fetches a picture into the texture cache, with its address as the key. `done` runs once, on a later frame, with the
/// texture, or with null when the download failed or brought no picture.
void downloadImage(const std::string& address, std::function<void(tessel::Texture*)> done);

} // namespace cc
