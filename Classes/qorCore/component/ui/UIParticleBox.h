#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UISourceControlData.h"

namespace cc {

class ParticleGroup;

/// Shows an extended particle group by name, or else an engine particle system from a file, optionally after a delay.
class UIParticleBox : public CreateSimpleT<UIParticleBox, UIBase> {
public:
    UIParticleBox(const std::string& form, const std::string& element, const UISourceControlData& data);

    /// The group or the engine system; null when the box is empty or holds no T. T is a pointer type.
    template <class T = ParticleGroup*>
    T getParticleSystem() const {
        return dynamic_cast<T>(particles.get());
    }

    /// Restarts an engine system that does not remove itself.
    void reset();
    /// Showing the box restarts a group.
    void setVisible(bool visible) override;

private:
    void holdBack(float seconds);

    tessel::Ref<tessel::Node> particles;
};

} // namespace cc
