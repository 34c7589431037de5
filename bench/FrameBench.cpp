#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/headless/HeadlessBackend.h"

namespace {

// An object's typical load: a per-frame Update and a repeating call, as the battle's actors have.
class Ticker : public vex::Component {
public:
    float value = 0;
    int ticks = 0;
    VEX_COMPONENT(Ticker)
    void Update() override { value += vex::Time::DeltaTime(); }
    void Tick() { ++ticks; }
    const vex::MessageTable& Messages() const override {
        static const vex::MessageTable table = vex::MessageTable::Of<Ticker>({{"Tick", &Ticker::Tick}});
        return table;
    }
};

// One frame's cost with N objects; divide by N (the per-object counter) for the cost of one.
void BM_FramePerObject(benchmark::State& state) {
    vex::Engine engine(std::make_unique<vex::HeadlessBackend>(1.0 / 60.0));
    engine.prefs.Open(":memory:");
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* t = engine.world.CreateObject("Actor")->AddComponent<Ticker>();
        // Every 0.2 s like the actors' checks, spread so that each frame has some due.
        t->InvokeRepeating("Tick", 0.2 * (i % 12) / 12.0, 0.2);
    }
    engine.Frame();
    for (auto _ : state) engine.Frame();
    state.counters["per_object"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate |
                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_FramePerObject)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
