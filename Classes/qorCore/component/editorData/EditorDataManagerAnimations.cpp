// The caches of clip and skeleton data.

#include "qorCore/component/editorData/EditorDataManager.h"

#include "qorCore/component/animation/AnimationData.h"
#include "qorCore/component/animation/SpineAnimationData.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/editorData/SceneCommonDataManager.h"
#include "skeleton/SkeletonData.h"

namespace cc {
namespace {

template <class Data, class Load>
std::shared_ptr<Data> findOrLoad(std::map<std::string, std::shared_ptr<Data>>& cache, const std::string& name,
                                 Load load) {
    if (const auto* cached = findIn(cache, name)) {
        return *cached;
    }
    std::shared_ptr<Data> loaded = name == SceneCommonDataManager::NO_ANIMATION ? nullptr : load(name);
    if (loaded) {
        cache[name] = loaded;
    }
    return loaded;
}

} // namespace

std::shared_ptr<AnimationData> EditorDataManager::getAnimationDataBy(const std::string& name) {
    return findOrLoad(clips, name, [](const std::string& file) {
        return AnimationData::createWithFileName(GlobleConfig::getInstance().getAnimationDataPath(file));
    });
}

std::shared_ptr<AnimationData> EditorDataManager::getAnimationDataBy(int classId) {
    return getAnimationDataBy(SceneCommonDataManager::getInstance().getAniFileNameByClassID(classId));
}

std::shared_ptr<SpineAnimationData> EditorDataManager::getSpineAnimationDataBy(const std::string& name) {
    return findOrLoad(skeletons, name, SpineAnimationData::createWithFileName);
}

std::shared_ptr<SpineAnimationData> EditorDataManager::getSpineAnimationDataBy(int classId) {
    return getSpineAnimationDataBy(SceneCommonDataManager::getInstance().getAniFileNameByClassID(classId));
}

float EditorDataManager::getSpineAnimationDurationBy(int classId, int actionIndex) {
    const std::shared_ptr<SpineAnimationData> data = getSpineAnimationDataBy(classId);
    const skeleton::Animation* animation =
        data ? data->getSkeletonData()->findAnimation(data->getActionNameByIndex(actionIndex)) : nullptr;
    return animation ? animation->duration : -1;
}

} // namespace cc
