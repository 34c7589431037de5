/*
 * Keeps pointer and key input in one shared state: the Feed calls collect edges in `pending`, and
 * BeginFrame makes them current for one frame. Held and position bypass this and change at once.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace vex {
namespace {
struct Edges {
    bool down = false, up = false;
    std::vector<std::string> keys;
};
struct InputState {
    Edges current;  // what this frame reads
    Edges pending;  // fed since the last BeginFrame; the next frame reads it
    bool held = false;
    Vec2 position;
};
InputState& State() {
    static InputState s;
    return s;
}
}  // namespace

bool Input::PointerDown() { return State().current.down; }
bool Input::PointerHeld() { return State().held; }
bool Input::PointerUp() { return State().current.up; }
Vec2 Input::PointerPosition() { return State().position; }
bool Input::KeyDown(const std::string& name) {
    const auto& keys = State().current.keys;
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}

void Input::BeginFrame() {
    InputState& s = State();
    s.current = std::move(s.pending);
    // A moved-from Edges keeps its bools, so without this reset a press would be read again every
    // frame.
    s.pending = Edges{};
}
void Input::FeedPointerDown(Vec2 p) {
    InputState& s = State();
    s.position = p;
    s.pending.down = s.held = true;
}
void Input::FeedPointerMove(Vec2 p) { State().position = p; }
void Input::FeedPointerUp(Vec2 p) {
    InputState& s = State();
    s.position = p;
    s.pending.up = true;
    s.held = false;
}
void Input::FeedKey(const std::string& name) { State().pending.keys.push_back(name); }
void Input::Reset() { State() = InputState{}; }

Letterbox Letterbox::Fit(float w, float h) {
    Letterbox box;
    if (w <= 0 || h <= 0) return box;
    // The smaller ratio lets the whole design fit. A window of design height but twice the width
    // gets scale 1 and bars of half a design width on each side.
    box.scale = std::min(w / kDesignWidth, h / kDesignHeight);
    box.offsetX = (w - kDesignWidth * box.scale) / 2;
    box.offsetY = (h - kDesignHeight * box.scale) / 2;
    return box;
}

}  // namespace vex
