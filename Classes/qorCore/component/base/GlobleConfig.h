#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "tessel/base/Geometry.h"

#include <string>

namespace cc {

/// The framework's configuration: the sizes that layouts adapt to, and where each kind of file lies in the data pack.
class GlobleConfig : public SingletonT<GlobleConfig> {
public:
    /// Also installs the asset layer, the first time.
    void setDesignResolutionSize(const tessel::Size& size);
    const tessel::Size& getDesignResolutionSize() const { return designResolution; }
    tessel::Vec2 getDesignCenter() const { return {designResolution.width / 2, designResolution.height / 2}; }
    /// The editor's canvas, which is landscape whatever the game is.
    const tessel::Size& getDesignSize() const { return editorSize; }

    std::string getAnimationImagePath(const std::string& name) const { return "vfs/" + name; }
    std::string getAnimationDataPath(const std::string& name) const { return "ANIMATION/" + name + ".actor"; }
    std::string getSpineAnimationDataPath(const std::string& name) const { return "ANIMATION/" + name + ".sp"; }
    std::string getSceneDataPath(const std::string& name) const { return "Scene/" + name + ".sc"; }
    std::string getSpineJsonDataPath(const std::string& name) const { return "EFFECT/" + name + ".json"; }
    std::string getSpineAtlasDataPath(const std::string& name) const { return "EFFECT/" + name + ".atlas"; }

    /// Whether clips take their images from protected ".bin" files.
    bool usesProtectedImages() const { return protectedImages; }
    void setUsesProtectedImages(bool value) { protectedImages = value; }

private:
    tessel::Size editorSize{854, 480};
    tessel::Size designResolution = editorSize;
    bool protectedImages = false;
};

} // namespace cc
