#include "qorCore/component/base/GlobleConfig.h"

#include "qorCore/component/storage/FileEncryptManager.h"

namespace cc {

void GlobleConfig::setDesignResolutionSize(const tessel::Size& size) {
    FileEncryptManager::active();
    designResolution = size;
}

} // namespace cc
