// The targets, for a release build: CrowdedFloor/1 0.8 ms and /10 twelve times that; RenderedFrame 16 ms, even on
// software OpenGL, and RenderedTripFrame twice RenderedFrame; CheckpointSave 16 ms; CheckpointLoad, with the frame
// after it, 8 ms and no longer than the save: R within half a frame.

#include "crowded_floor.hpp"
#include "fill.hpp"
#include "frame/checkpoint.hpp"

#include <benchmark/benchmark.h>

namespace palmora::bench {
namespace {

/// A figure counts only if the fight is still at full strength when the timing ends.
void reportLoad(benchmark::State& state, CrowdedFloor& floor) {
    const Load load = floor.sampleLoad();
    state.counters = {
        {"attacking", load.attacking}, {"chasing", load.chasing}, {"bullets", load.bullets}, {"props", load.props}};
    if (const std::string shortfall = load.shortfall(); !shortfall.empty())
        state.SkipWithError(shortfall.c_str());
}

void runFrames(benchmark::State& state) {
    CrowdedFloor floor(static_cast<int>(state.range(0)));
    for (auto _ : state)
        floor.step();
    reportLoad(state, floor);
}

void renderFrames(benchmark::State& state, std::initializer_list<KindId> effects) {
    CrowdedFloor floor(1, true);
    for (const KindId effect : effects)
        spawn(effect, {});
    double filled = 0;
    for (auto _ : state) {
        floor.step();
        // Reading a pixel back makes the renderer finish the whole picture.
        benchmark::DoNotOptimize(floor.pixel({}));
        state.PauseTiming();
        filled += pixelsFilled(floor.lastFrame().picture);
        state.ResumeTiming();
    }
    reportLoad(state, floor);
    state.counters["Mpx"] = filled / 1e6 / static_cast<double>(state.iterations());
}

void renderPlainFrames(benchmark::State& state) {
    renderFrames(state, {});
}

/// With the trail that follows the view: this floor is far too large for the one that covers a room.
void renderTripFrames(benchmark::State& state) {
    renderFrames(state, {kindOf<objLSD>, kindOf<objLSDBlendNew>});
}

void saveCheckpoints(benchmark::State& state) {
    CrowdedFloor floor(1);
    for (auto _ : state)
        scrSaveFloor();
    reportLoad(state, floor);
}

/// With the frame that enters the floor again.
void loadCheckpoints(benchmark::State& state) {
    CrowdedFloor floor(1);
    scrSaveFloor();
    for (auto _ : state) {
        if (!scrLoadFloor())
            return state.SkipWithError("the checkpoint was refused");
        floor.step();
    }
    reportLoad(state, floor);
}

BENCHMARK(runFrames)->Name("CrowdedFloor")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(renderPlainFrames)->Name("RenderedFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(renderTripFrames)->Name("RenderedTripFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(saveCheckpoints)->Name("CheckpointSave")->Unit(benchmark::kMillisecond);
BENCHMARK(loadCheckpoints)->Name("CheckpointLoad")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace palmora::bench
