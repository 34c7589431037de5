#pragma once

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

// A scene component for driver scripts and smoke tests: it writes its lifecycle to the log
// ("DriverProbe <object> awake", "started", "paused", "resumed", "quit", "destroyed"), so a
// script can check with expect-log that the engine reached it.
class DriverProbe : public Component {
public:
    static void Fields(FieldTable<DriverProbe>&) {}
    VEX_COMPONENT(DriverProbe)

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void Say(const char* what) const;
};

}  // namespace vex
