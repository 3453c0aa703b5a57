#pragma once

#include "battle/flow/ResourcePManager.h"
#include "forms/common/Form.h"

namespace qor {

/// The first screen of every launch. It installs the handlers of the host's results for the rest of the process and
/// preloads one resource a frame; then a new player flies level 1, and any other sees the cover.
class FormLogoUI : public Form<FormLogoUI> {
public:
    explicit FormLogoUI(Parameters&& parameters);

    void update(float) override;

private:
    void loadReasource();

    std::vector<ResourcePManager::Resource> resources;
    std::size_t nextResource = 0;
};

} // namespace qor
