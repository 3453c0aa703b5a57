#pragma once

#include "qorCore/component/base/SingletonT.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace cc {

/// The scene configuration: which animation file each actor class shows, which file each scene number has, and which
/// images are drawn with additive blending.
class SceneCommonDataManager : public SingletonT<SceneCommonDataManager> {
public:
    static inline const std::string NO_ANIMATION = "__cantFind__";

    void initWithFile(const std::string& path);

    /// `NO_ANIMATION` out of range.
    const std::string& getAniFileNameByClassID(int classIndex) const;
    /// -1 when no class shows that file.
    int getClassIDByAniFileName(const std::string& name) const;
    /// Empty out of range.
    const std::string& getSceneFileNameBySceneID(int sceneNumber) const;

    bool isImageNeedBlendAdditive(const std::string& fullPath) const {
        return config.additiveImages.contains(fullPath);
    }
    /// The number that picks an image's overlay shader sprite; -1 for none. No file assigns any.
    int getImageMaskByName(const std::string& name) const;
    void setImageMask(const std::string& name, int mask) { imageMasks[name] = mask; }

    const std::string& getClipAnimationTextureFullPath(const std::string& name);
    bool isClipAnimationTextureFullPathExist(const std::string& name) const { return imagePaths.contains(name); }

private:
    struct Config {
        std::vector<std::string> animationFiles; ///< By class index.
        std::map<std::string, int> classIndices;
        std::vector<std::string> sceneFiles;
        std::set<std::string> additiveImages;
    };

    Config config;
    std::map<std::string, int> imageMasks;
    std::map<std::string, std::string> imagePaths;
};

} // namespace cc
