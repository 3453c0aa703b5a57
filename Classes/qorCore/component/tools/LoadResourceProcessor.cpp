/*
 * Fills a new loader from the resource list, hands it the callbacks and starts it; they must be in
 * place before `load()`, which completes at once on an empty list.
 */
#include "qorCore/component/tools/LoadResourceProcessor.h"

#include "qorCore/component/tools/ResourceManager.h"

void LoadResourceProcessor::start() const {
    const auto loader = tessel::makeRef<FrameLoader>();
    ResourceManager::getInstance().initFrameLoader(*loader);
    loader->onCompleted = onCompleted;
    if (onProgress) {
        // The loader is captured by reference because a counted reference inside its own callback
        // would keep it alive in a circle.
        loader->onProgress = [report = onProgress, &running = *loader] {
            report(static_cast<float>(running.getPosition()) * 100 / static_cast<float>(running.getResourceCount()));
        };
    }
    loader->load();
}
