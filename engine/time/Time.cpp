/*
 * Forwards static clock calls to the current world's TimeState, or to a shared fallback while no
 * world is current.
 */
#include "engine/time/Time.h"

#include "engine/scene/World.h"

namespace vex {
namespace {
TimeState fallback;
TimeState& State() { return World::Current() ? World::Current()->time : fallback; }
}  // namespace

float Time::DeltaTime() { return float(State().deltaTime); }
float Time::UnscaledDeltaTime() { return float(State().unscaledDeltaTime); }
float Time::PreviousDeltaTime() { return float(State().previousDeltaTime); }
float Time::TimeScale() { return float(State().timeScale); }
// A negative scale is stored as 0, so this setter cannot make scaled time run backwards.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
double Time::ScaledSinceStart() { return State().scaledSinceStart; }
double Time::RealtimeSinceStartup() { return State().unscaledSinceStart; }
uint64_t Time::FrameCount() { return State().frameCount; }

}  // namespace vex
