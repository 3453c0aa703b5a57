/*
 * Fills an element with the particles its data names: a particle group if one is known by that
 * name, otherwise an engine system loaded from a file. The constructor attaches whichever was made
 * and, for a positive delay, holds it back until a timed action restarts it. Later calls tell the
 * two kinds apart by a cast, so an empty box has nothing to restart.
 */
#include "qorCore/component/ui/UIParticleBox.h"

#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleGroup.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "tessel/actions/Actions.h"
#include "tessel/files/FileSystem.h"
#include "tessel/particles/ParticleSystem.h"

namespace cc {
namespace {

using tessel::ParticleSystem;

enum Field { ENTER_ACTION = 0, DELAY = 2, NAME, REMOVES_WHEN_FINISHED, POSITION_TYPE };

// A name that is neither a group nor an existing file gives null, and the box stays empty. The
// position type and self-removal apply to engine systems only.
tessel::Node* createParticles(const UIControlFields& fields) {
    const std::string& name = fields.text(NAME);
    if (ExtendParticleDataManager::getInstance().isParticleGroupExist(name)) {
        return ExtendParticleDataManager::getInstance().createParticleGroupByName(name);
    }
    ParticleSystem* system = tessel::FileSystem::instance().isFileExist(name) ? ParticleSystem::create(name) : nullptr;
    if (system) {
        system->setPositionType(fields.choice<ParticleSystem::PositionType>(POSITION_TYPE));
        system->setAutoRemoveOnFinish(fields.number(REMOVES_WHEN_FINISHED) != 0);
    }
    return system;
}

} // namespace

UIParticleBox::UIParticleBox(const std::string& form, const std::string& element, const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    readActionIds(fields, ENTER_ACTION);
    particles = createParticles(fields);
    if (particles) {
        particles->setPosition(0, 0);
        addChild(particles);
    }
    if (fields.decimal(DELAY) > 0) {
        holdBack(fields.decimal(DELAY));
    }
    hideIfBlockIsHidden();
}

// A group is hidden for the wait, while an engine system stays visible and only stops emitting.
// Both then start from the beginning.
void UIParticleBox::holdBack(float seconds) {
    std::function<void()> start;
    if (auto* group = getParticleSystem<ParticleGroup*>()) {
        group->setVisible(false);
        start = [group] {
            group->setVisible(true);
            group->reset();
        };
    } else if (auto* system = getParticleSystem<ParticleSystem*>()) {
        system->pauseEmissions();
        start = [system] {
            system->resumeEmissions();
            system->resetSystem();
        };
    } else {
        return;
    }
    // The plain pointers captured above rely on the box, which both runs this action and holds the
    // reference to the particles.
    runAction(tessel::actions::sequence({tessel::actions::delay(seconds), tessel::actions::call(start)}));
}

void UIParticleBox::reset() {
    // A system that removes itself may already have left the box, where a restart would show
    // nothing.
    if (auto* system = getParticleSystem<ParticleSystem*>(); system && !system->isAutoRemoveOnFinish()) {
        system->resetSystem();
    }
}

void UIParticleBox::setVisible(bool visible) {
    UIBase::setVisible(visible);
    // Hiding leaves the group as it is.
    if (auto* group = getParticleSystem<ParticleGroup*>(); group && visible) {
        group->reset();
    }
}

} // namespace cc
