#include "data/util/bign.h"

#include <benchmark/benchmark.h>

namespace {

/// One lap payment of the hangar, by the number of digits in the purse: the cost must follow them, not the capacity.
void BignPayment(benchmark::State& state) {
    const bign income{std::string(state.range(0), '7')};
    bign purse = income;
    for (auto _ : state) {
        purse = income + income * 12;
        benchmark::DoNotOptimize(&purse);
    }
}

BENCHMARK(BignPayment)->Arg(10)->Arg(100)->Arg(1000)->Arg(9000)->UseRealTime();

} // namespace
