/*
 * Each lifecycle call writes one log line through Say, with the object's name in it, so several
 * probes in a scene can be told apart.
 */
#include "engine/driver/DriverProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace vex {

void DriverProbe::Say(const char* what) const {
    Log::Info("DriverProbe " + gameObject()->name + " " + what);
}

void DriverProbe::Awake() { Say("awake"); }
void DriverProbe::Start() { Say("started"); }
void DriverProbe::OnApplicationPause(bool paused) { Say(paused ? "paused" : "resumed"); }
void DriverProbe::OnApplicationQuit() { Say("quit"); }
void DriverProbe::OnDestroy() { Say("destroyed"); }

}  // namespace vex
