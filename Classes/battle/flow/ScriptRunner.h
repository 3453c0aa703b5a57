#pragma once

#include "battle/flow/Script.h"
#include "qorCore/component/base/SingletonT.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {
class Scheduler;
}

namespace qor {

class Scene;

/// Runs the event scripts of a level. Every battle frame it looks for a script object with a sub-script whose
/// conditions hold, and runs that one to its end, over as many frames as it waits. Scripts act on the game by setting
/// system variables.
class ScriptRunner : public cc::SingletonT<ScriptRunner> {
public:
    /// Reads the table of variables; all start at 0.
    void loadScriptConfig(const std::string& path);
    void loadScript(const std::string& path, int part);

    /// Starts afresh on the loaded scene, last in the battle's update order. Only local variables are reset.
    /// Without a scene the runner stays stopped.
    void startLoopWithScene(Scene* scene);
    void pauseLoop();
    void resumeLoop();
    /// Does nothing: the runner is ticked by the battle layer, which owns the battle's scheduler.
    void setScheduler(tessel::Scheduler*) {}
    void update(float seconds);

    /// -1 out of range.
    int getSystemVariates(int index) const;
    /// Stores the value without acting on it.
    void setSystemVariates(int index, int value);
    static bool compare(int a, int b, int operation);
    bool compareSystemVariates(int index, int value, int operation) const;
    void resetLocalVariates();

    /// Starts the sub-script, unless one is running.
    void setScriptRun(int script, int sub);
    bool scanScript(int object, bool trigger);
    bool checkCondition(int script, int sub) const;
    bool heroIsNear(int object) const;
    void runScript();
    /// True when the sub-script is finished, false when it goes on in a later frame.
    bool runScriptCore();
    void tryShakeScreen();
    /// Acts on a variable that a script has set. True suspends the sub-script.
    bool onSystemVariatesChanged(int index, int value);

    bool isRunning() const { return running; }
    const Script& getScript() const { return script; }

private:
    struct Variable {
        std::int8_t kind = 0;
        std::int16_t value = 0;
    };

    bool passesPreCondition(int kind, int object, bool trigger) const;
    /// True when the conduct suspends the sub-script.
    bool runConduct(cc::BigEndianReader& block);
    bool setVariable(cc::BigEndianReader& block);

    std::vector<Variable> variables;
    Script script;
    Scene* scene = nullptr;
    std::vector<int> scriptObjects;
    /// Counts the starts, so that a running script can tell that it has replaced its own scene.
    int starts = 0;

    bool running = false;
    bool dialogWaiting = false;
    int currentScript = -1;
    int currentSub = -1;
    int conductsDone = 0;
    size_t readPosition = 1;
    int waitFrames = 0;
    int shakeAmplitude = -1;
    int shakeLength = -1;
};

} // namespace qor
