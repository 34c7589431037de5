#pragma once

namespace vex {

class Engine;

// Frame step 8: every started, active and enabled Animator advances by the frame's scaled dt
// (times its speed), then every active and enabled ParticleSystem steps by the same dt, each
// in creation order. At time scale 0 both stand still; the game advances particle systems by
// hand with ParticleSystem::Simulate then.
class AnimationModule {
public:
    // Adds the animation phase to `engine`.
    static void Install(Engine& engine);
    // The phase's work on the engine's world, for one frame.
    static void Update(Engine& engine);
};

}  // namespace vex
