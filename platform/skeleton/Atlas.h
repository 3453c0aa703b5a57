#pragma once

#include "tessel/base/Ref.h"

#include <glm/glm.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>

namespace tessel {
class Texture;
}

namespace skeleton {

/// The pictures of a skeleton: named regions of one or more texture pages.
class Atlas {
public:
    struct Region {
        Region();
        ~Region();

        tessel::Ref<tessel::Texture> texture;
        /// Bottom left, bottom right, top right, top left.
        std::array<glm::vec2, 4> uvs{};
        /// The part of the original picture that was kept when its clear border was cut off, as shares of it.
        glm::vec2 keptFrom{0, 0};
        glm::vec2 keptTo{1, 1};
    };

    /// Null, with one log line, when the file or one of its pages cannot be read.
    static std::shared_ptr<const Atlas> load(const std::string& path);

    /// Null when there is none.
    const Region* findRegion(const std::string& name) const;

private:
    std::map<std::string, Region> regions;
};

} // namespace skeleton
