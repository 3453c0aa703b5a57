/*
 * Checks how long created nodes, delegate handlers and posted work live and in what order they
 * run. The tests look from outside, through a shared pointer's use count or a string that collects
 * marks. Where something is settled only at the end of a frame, an engine is built first and its
 * frames are run by hand.
 */
#include "qorCore/component/base/CreateT.h"
#include "qorCore/component/base/Delegate.h"
#include "qorCore/component/base/SelfWatcher.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/scene/Node.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// Keeps a copy of the witness, so the witness's use count tells whether a probe is still alive.
class Probe : public cc::CreateT<Probe, tessel::Node> {
public:
    Probe(bool works, std::shared_ptr<int> witness) : works(works), witness(std::move(witness)) {}
    bool init() override { return works; }

    std::array<int, 64> neverSet;
    cc::SelfWatcher watcher;

private:
    bool works;
    std::shared_ptr<int> witness;
};

TEST(CreateT, AFailedInitLeavesNothingAliveAndAnUnheldObjectLastsOneFrame) {
    support::TestEngine engine;
    const auto witness = std::make_shared<int>();
    EXPECT_EQ(Probe::create(false, witness), nullptr);
    EXPECT_EQ(witness.use_count(), 1);
    EXPECT_NE(Probe::create(true, witness), nullptr);
    // One count is the test's own pointer and one the probe's copy; the probe goes when the frame
    // has run.
    EXPECT_EQ(witness.use_count(), 2);
    engine.runFrames();
    EXPECT_EQ(witness.use_count(), 1);
}

TEST(CreateT, MembersThatNoConstructorSetsAreZeroEvenInReusedMemory) {
    support::TestEngine engine;
    for (int round = 0; round < 3; ++round) {
        Probe* probe = Probe::create(true, nullptr);
        EXPECT_EQ(probe->neverSet, decltype(probe->neverSet){});
        // Dirties the memory before the frame releases it, so a later round that gets the same
        // block would read -1 if nothing cleared it.
        probe->neverSet.fill(-1);
        engine.runFrames();
    }
}

TEST(Delegate, RunsByPriorityAndPicksUpOnlyLaterPrioritiesAddedMeanwhile) {
    cc::Delegate<void, std::string&> event;
    const auto add = [&event](int priority, char mark) {
        event.setPriority(priority);
        event += [mark](std::string& trace) { trace += mark; };
    };
    add(5, 'e');
    add(1, 'a');
    add(1, 'b');
    event.setPriority(3);
    // Runs at priority 3 and adds handlers meanwhile: X at 3 and Y at 2 are not later and stay out
    // of this call, while d at 4 still gets its turn before e.
    event += [&add](std::string& trace) {
        trace += 'c';
        add(3, 'X');
        add(2, 'Y');
        add(4, 'd');
    };
    std::string trace;
    event(trace);
    EXPECT_EQ(trace, "abcde");
}

TEST(SelfWatcher, PostedWorkRunsOnlyWhileItsOwnerLives) {
    support::TestEngine engine;
    std::string trace;
    auto doomed = std::make_unique<cc::SelfWatcher>();
    const cc::SelfWatcher lasting;
    cc::Tools::pushFunctionToTesselThread(doomed->guard([&] { trace += "doomed"; }));
    cc::Tools::pushFunctionToTesselThread(lasting.guard([&] { trace += "lasting"; }));
    // The owner dies after the work is posted but before it runs, so the guard has to look at the
    // moment of the call.
    doomed.reset();
    EXPECT_EQ(trace, "");
    engine.runFrames();
    EXPECT_EQ(trace, "lasting");
}

} // namespace
