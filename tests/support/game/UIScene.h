#pragma once

#include "qorCore/component/ui/UIManager.h"
#include "tests/support/TestEngine.h"

#include <stdexcept>
#include <string>

namespace support {

/// A scene with the UI system on it. An empty data folder means the fixture pack.
class UIScene : public TestEngine {
public:
    explicit UIScene(EngineOptions options = {});
    explicit UIScene(Drawing drawing) : UIScene(EngineOptions{.drawing = drawing}) {}

    /// Both run frames until the form is at rest, and give its container.
    cc::UIBase& show(const std::string& form);
    cc::UIBase& popUp(const std::string& form, bool withBlur = false);
    /// Replaces the scene with an empty one that has the UI system.
    void changeScene();

    /// The last control of that name in the scene's tree, whichever form, list or clip holds it; null when none.
    cc::UIBase* find(const std::string& name) const;
    /// The same, but it throws unless there is one and it is a T.
    template <class T = cc::UIBase>
    T& get(const std::string& name) const {
        T* control = dynamic_cast<T*>(find(name));
        return control ? *control : throw std::runtime_error("no such control: " + name);
    }

    /// The middle of the control's touch rectangle.
    tessel::Vec2 centreOf(const std::string& name) const;
    void tapOn(const std::string& name) { tap(centreOf(name)); }

    cc::UIManager& manager = cc::UIManager::getInstance();

private:
    cc::UIBase& settle(cc::UIBase* form, const std::string& name);
};

} // namespace support
