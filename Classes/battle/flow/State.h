#pragma once

namespace qor {

class DungeonManager;

/// A battle mode's way of choosing the model that its next wave comes from.
class State {
public:
    virtual ~State() = default;
    virtual void execute(DungeonManager& dungeon) = 0;
};

class NormalState : public State {
    void execute(DungeonManager& dungeon) override;
};

class BossState : public State {
    void execute(DungeonManager& dungeon) override;
};

class EndlessState : public State {
    void execute(DungeonManager& dungeon) override;
};

class PvpState : public State {
    void execute(DungeonManager& dungeon) override;
};

class activityState : public State {
    void execute(DungeonManager& dungeon) override;
};

} // namespace qor
