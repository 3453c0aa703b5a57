/*
 * Describes a picture by its file, its link and an optional size. `create` returns an autoreleased
 * element, so whoever wants to keep it must hold a reference, as the element list of `RichText`
 * does with its `Ref`.
 */
#pragma once

#include "qorCore/component/ui/richText/RichElement.h"

#include <string>
#include <utility>

namespace cc {

/// A picture among the text. A tap on it opens its url, even an empty one.
class RichElementImage : public RichElement {
public:
    // Marks a side for which no size was set. It is negative, so it cannot be mixed up with a real
    // width or height.
    static constexpr int NATURAL_SIZE = -1;

    static RichElementImage* create(int tag, const tessel::Color3B& color, std::uint8_t opacity, std::string filePath,
                                    std::string url = "") {
        return tessel::autoreleased(new RichElementImage(tag, color, opacity, std::move(filePath), std::move(url)));
    }

    const std::string& getFilePath() const { return filePath; }
    int getWidth() const { return width; }
    void setWidth(int value) { width = value; }
    int getHeight() const { return height; }
    void setHeight(int value) { height = value; }
    const std::string& getUrl() const { return url; }
    void setUrl(std::string value) { url = std::move(value); }

private:
    RichElementImage(int tag, const tessel::Color3B& color, std::uint8_t opacity, std::string filePath, std::string url)
        : RichElement(Type::IMAGE, tag, color, opacity), filePath(std::move(filePath)), url(std::move(url)) {}

    std::string filePath;
    std::string url;
    // The sides are independent: after `setWidth(40)` alone, the height is still `NATURAL_SIZE`.
    int width = NATURAL_SIZE;
    int height = NATURAL_SIZE;
};

} // namespace cc
