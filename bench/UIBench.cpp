#include "qorCore/component/ui/UIListView.h"
#include "tests/support/game/UIScene.h"

#include <benchmark/benchmark.h>

namespace {

/// One frame of a pooled list of N rows that scrolls by a row each frame. It should not depend on N.
void pooledList(benchmark::State& state) {
    support::UIScene ui;
    ui.show("probe-lists");
    auto& list = ui.get<cc::UIListView>("pool");
    const auto rows = static_cast<int>(state.range(0));
    const auto create = [&ui] { return ui.manager.createUIControlByName("probe-lists", "row", true); };
    list.setUseItemPoolMode(
        true, true, 7, rows, create, [](tessel::Node*, int) {}, 0);
    int row = 0;
    for (auto _ : state) {
        list.jumpToItem(row++ % rows, {}, {});
        ui.runFrames();
    }
    state.counters["nodes"] = list.getInnerList()->getItemCount();
}

/// Building a dialog from its layout, its first frame, and closing it.
void openDialog(benchmark::State& state) {
    support::UIScene ui;
    for (auto _ : state) {
        ui.manager.popUpFormByName("kit-dialog");
        ui.runFrames();
        ui.manager.removePopUpForm();
    }
}

} // namespace

BENCHMARK(pooledList)->Name("PooledList")->Arg(100)->Arg(10000)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(openDialog)->Name("OpenDialog")->UseRealTime()->Unit(benchmark::kMicrosecond);
