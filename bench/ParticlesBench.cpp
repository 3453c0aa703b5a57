/*
 * Times an emitter's update together with the building of its quads, for totals of 1000 and 10000
 * particles, and counts the allocations of the timed frames.
 */
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleSystemQuadExtend.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float FRAME = 1.0f / 60;

/// One frame of N live extended particles: births, motion and deaths, and then their quads.
void particles(benchmark::State& state) {
    const support::TestEngine engine{{.dataFolder = FRESHJET_FIXTURE_PACK_DIR}};
    cc::ExtendParticleDataManager::getInstance().initWithFile("ParticleEx/particle.bin");
    auto* emitter = engine.add(ParticleSystemQuadExtend::create());
    emitter->initWithExtendParticalDataNamePath(R"(probe-swarm\main\e0)");
    emitter->setTotalParticles(static_cast<int>(state.range(0)));
    const auto frame = [emitter] {
        emitter->update(FRAME);
        benchmark::DoNotOptimize(emitter->updateParticleQuads());
    };
    // These 200 frames, over three seconds of emitter time, let the population build up before the
    // clock starts.
    for (int i = 0; i < 200; ++i)
        frame();

    std::size_t allocations = 0;
    for (auto _ : state) {
        // A new counter for each frame keeps the benchmark's own allocations between frames out of
        // the sum.
        const support::AllocationCounter counter;
        frame();
        allocations += counter.count();
    }
    // This is the total over all timed frames, not a mean, so it grows with the number of
    // iterations unless frames allocate nothing.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["live"] = emitter->getParticleCount();
}

} // namespace

BENCHMARK(particles)->Name("Particles")->Arg(1000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMicrosecond);
