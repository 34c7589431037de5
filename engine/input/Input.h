#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace vex {

// The pointer (mouse or the first touch) and key presses of the current frame. Positions are in
// design pixels: 1280×720, origin at the top-left, y down. Backends and the driver feed it
// before a frame; it is read during the frame.
class Input {
public:
    // --- Reading (game code) ---
    static bool PointerDown();  // went down this frame
    static bool PointerHeld();  // is down
    static bool PointerUp();    // came up this frame
    static Vec2 PointerPosition();
    // A key pressed this frame, by SDL key name in lower case ("escape", "s", "f1").
    static bool KeyDown(const std::string& name);

    // --- Feeding (backends, the driver) ---
    // Edges (down, up, keys) fed between two frames are what the next frame reads; the
    // position and the held state change as they are fed.
    static void BeginFrame();
    static void FeedPointerDown(Vec2 design);
    static void FeedPointerMove(Vec2 design);
    static void FeedPointerUp(Vec2 design);
    static void FeedKey(const std::string& name);
    static void Reset();
};

// The window's letterbox: how the 1280×720 design screen sits in the window.
struct Letterbox {
    static constexpr float kDesignWidth = 1280, kDesignHeight = 720;
    float scale = 1, offsetX = 0, offsetY = 0;
    static Letterbox Fit(float windowWidth, float windowHeight);
    Vec2 WindowToDesign(Vec2 window) const {
        return {(window.x - offsetX) / scale, (window.y - offsetY) / scale};
    }
};

}  // namespace vex
