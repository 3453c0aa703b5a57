#pragma once

#include "tessel/base/Color.h"
#include "tessel/base/Geometry.h"
#include "tessel/events/KeyCode.h"
#include "tessel/render/Image.h"
#include "tessel/scene/Scene.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tessel {
class OffscreenDisplay;
}

namespace support {

enum class Drawing {
    /// No GL; the tree is still visited each frame.
    None,
    /// Real GL off screen, drawing only the frames of screenshots.
    OnRequest,
    EveryFrame,
};

struct EngineOptions {
    Drawing drawing = Drawing::None;
    /// Where files are read from; empty is a new temporary folder.
    std::filesystem::path dataFolder{};
    /// Where saves go; empty is a new temporary folder.
    std::filesystem::path saveFolder{};
    /// Pixels. The 480 x 854 design is fitted into it as the game does it.
    tessel::Size frameSize{480, 854};
};

/// The engine, running an empty scene for as long as this lives. Points are world coordinates: design units, y up.
class TestEngine {
public:
    explicit TestEngine(const EngineOptions& options = {});
    explicit TestEngine(Drawing drawing) : TestEngine(EngineOptions{.drawing = drawing}) {}
    ~TestEngine();

    const std::filesystem::path& dataFolder() const { return data; }
    const std::filesystem::path& saveFolder() const { return saves; }
    /// Puts a file into the data folder; only for a temporary one.
    void writeFile(const std::string& name, const std::string& bytes) const;
    void writeImage(const std::string& name, const tessel::Image& image) const;

    /// The running scene.
    tessel::Scene* scene() const;
    /// Adds the node to the running scene, and gives it back.
    template <class T>
    T* add(T* node) const {
        scene()->addChild(node);
        return node;
    }

    void runFrames(int count = 1);
    /// As many frames as make that time at the present interval.
    void runSeconds(float seconds);
    /// Runs frames until the condition holds. False when it still doesn't after the last.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 1800);

    /// One phase of a touch, with no frame.
    void touchDown(const tessel::Vec2& point, int finger = 0);
    void touchMove(const tessel::Vec2& point, int finger = 0);
    void touchUp(const tessel::Vec2& point, int finger = 0);
    /// Down, a frame, up, a frame.
    void tap(const tessel::Vec2& point);
    /// Down, one even move and a frame for each of `frames`, up, a frame.
    void drag(const tessel::Vec2& from, const tessel::Vec2& to, int frames = 10);
    /// Pressed and released, then a frame.
    void pressKey(tessel::KeyCode key);
    /// Typed, then a frame.
    void typeText(const std::string& text);

    /// Runs one frame, drawn, and gives the surface. The engine must have been started with drawing.
    const tessel::Image& screenshot();
    /// The same, into a PNG file.
    bool saveScreenshot(const std::filesystem::path& file);
    /// The colour at a point of the last screenshot.
    tessel::Color3B pixel(const tessel::Vec2& point) const;

private:
    TempFolder scratch;
    std::filesystem::path data;
    std::filesystem::path saves;
    std::unique_ptr<tessel::OffscreenDisplay> display;
    tessel::Image lastShot;
};

} // namespace support
