#pragma once

#include "Ink.h"

// Frames shared by the UI kit and the cards: rounded panels with a thick outline and a soft inner
// bevel, and raised buttons.
namespace vex::art::ui {

struct Rect {
    float x, y, w, h;
};

// A frame band of `frame` around a recessed body of `body`; `band` is the frame width in design
// pixels.
void Panel(Ink& ink, Rect r, Color frame, Color body, float radius, float band);

enum class ButtonLook { Normal, Pressed, Disabled };

// A raised button: face over a darker lip; pressed sinks the face, disabled greys it out.
void Button(Ink& ink, Rect r, Color face, ButtonLook look);

// Soft recess shading inside `shape`: dark along the top-left edge, light along the bottom-right.
void InnerBevel(Ink& ink, const Path& shape, float depth);

// Vertical gradient fill of `shape` from `top` to `bottom` across [y0, y1].
void Gradient(Ink& ink, const Path& shape, Color top, Color bottom, float y0, float y1);

}  // namespace vex::art::ui
