#pragma once

#include <cstdint>

namespace vex {

// The frame's clock. Seconds throughout; "scaled" time stands still at time scale 0.
struct TimeState {
    double timeScale = 1.0;
    double deltaTime = 0;          // scaled, this frame
    double unscaledDeltaTime = 0;  // this frame
    double previousDeltaTime = 0;  // scaled, the frame before
    double scaledSinceStart = 0;
    double unscaledSinceStart = 0;
    uint64_t frameCount = 0;

    void Advance(double unscaledDt) {
        previousDeltaTime = deltaTime;
        unscaledDeltaTime = unscaledDt;
        deltaTime = unscaledDt * timeScale;
        scaledSinceStart += deltaTime;
        unscaledSinceStart += unscaledDt;
        ++frameCount;
    }
};

// Static access to the current world's clock, for game code.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float PreviousDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double ScaledSinceStart();
    // Unscaled seconds since the application started; real-time waits poll it once a frame.
    static double RealtimeSinceStartup();
    static uint64_t FrameCount();
};

}  // namespace vex
