#pragma once

#include "battle/bullets/BulletScriptM.h"
#include "battle/bullets/PropEasingDelegate.h"
#include "tessel/scene/Node.h"

#include <span>
#include <vector>

namespace qor {

/// A battle node that runs bullet scripts on its own numbered properties: every emitter and every emitter group.
/// It runs on the battle's scheduler, so its scripts and easings stop while the battle is paused.
class ScriptHolder : public tessel::Node, public PropEasingDelegate {
public:
    /// The property numbers that mean the same for emitters and groups.
    enum SharedProp : short { FRAME_COUNTER = 0, X = 1, Y = 2 };

    /// The groups belong to the bullet data. Their frame counters start at 0.
    void setScriptEnv(std::span<const BulletScriptGroupM> groups);
    void resetScriptRuntime();

    /// Compares a property with a value; positions are given for the design area.
    virtual bool checkProp(int index, short prop, char op, float value);
    /// Runs every script once.
    virtual void execute();
    /// The scene object id of an enemy; 0 for every other holder.
    virtual int getObjID() { return 0; }

protected:
    ScriptHolder();

    /// 0, and ignored, for a script group that does not exist.
    int getFrameCounter(int index) const;
    void setFrameCounter(int index, int value);

private:
    static float toWindow(short prop, float value);
    void apply(int index, const BulletScriptM& script);
    void startEasing(int index, const BulletScriptM& script);

    std::span<const BulletScriptGroupM> scriptGroups;
    std::vector<int> frameCounters;
};

} // namespace qor
