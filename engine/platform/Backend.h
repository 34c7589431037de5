#pragma once

#include <string>

namespace vex {

class Engine;

// What differs between running in a window and running headless. The engine's loop is the
// same on both; a backend polls events into Input, says how long the frame was and shows it.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool IsHeadless() const = 0;
    // Feeds this frame's pointer, keys and window events (pause, quit) to the engine.
    virtual void PollEvents(Engine& engine) = 0;
    // Unscaled seconds since the last frame.
    virtual double FrameSeconds() = 0;
    // Shows the frame drawn by the renderer, if there is a window.
    virtual void Present(Engine& engine) { (void)engine; }
    // Window size in pixels (the design size when headless).
    virtual int Width() const { return 1280; }
    virtual int Height() const { return 720; }
};

}  // namespace vex
