#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex::test {

// Everything the probes saw, in order: "name:Hook".
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// A component that writes each hook it receives into the trace, under its object's name.
class Probe : public Component {
public:
    std::string label;
    int counter = 0;
    float lastNumber = 0;

    static void Fields(FieldTable<Probe>& t) { t.Field("label", &Probe::label).Field("counter", &Probe::counter); }
    VEX_COMPONENT(Probe)

    std::string Who() const { return label.empty() ? gameObject()->name : label; }
    void Note(const std::string& hook) const { Trace().push_back(Who() + ":" + hook); }

    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Tick() {
        ++counter;
        Note("Tick");
    }
    void Hit(float amount) {
        lastNumber = amount;
        Note("Hit");
    }
    const MessageTable& Messages() const override {
        static const MessageTable table =
            MessageTable::Of<Probe>({{"Tick", &Probe::Tick}, {"Hit", &Probe::Hit}});
        return table;
    }
};

// A quiet probe: only counts, for timer tests that do not want the per-frame hooks traced.
class Counter : public Component {
public:
    int ticks = 0;
    static void Fields(FieldTable<Counter>&) {}
    VEX_COMPONENT(Counter)
    void Tick() { ++ticks; }
    const MessageTable& Messages() const override {
        static const MessageTable table = MessageTable::Of<Counter>({{"Tick", &Counter::Tick}});
        return table;
    }
};

// A headless engine on a fixed step, with an in-memory store, and the trace cleared.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(double step = 0.01) : engine(std::make_unique<HeadlessBackend>(step)) {
        engine.prefs.Open(":memory:");
        Trace().clear();
        ComponentRegistry::Register<Probe>();
        ComponentRegistry::Register<Counter>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame();
    }
    // The pointer as the driver moves it: fed, then one frame runs (design pixels).
    void Down(Vec2 design) {
        Input::FeedPointerDown(design);
        Frames(1);
    }
    void Move(Vec2 design) {
        Input::FeedPointerMove(design);
        Frames(1);
    }
    void Up(Vec2 design) {
        Input::FeedPointerUp(design);
        Frames(1);
    }
    std::vector<std::string> TakeTrace() {
        auto t = Trace();
        Trace().clear();
        return t;
    }
    World& world() { return engine.world; }

    Engine engine;
};

}  // namespace vex::test
