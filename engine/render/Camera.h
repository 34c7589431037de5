#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

// A rectangle: x, y of its origin corner and its extent. What the origin means (top-left in
// design space, bottom-left in world space) is said where it is used.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
};

// A 2D pick through the screen: `origin` is the world point under the screen point (at the
// camera's z), `direction` is the camera's view axis, always (0, 0, 1) for these orthographic
// cameras. A 2D ray cast needs only origin.xy().
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
};

// The window and the design screen. Design pixels: 1280×720, origin top-left, y down; the
// design screen is fitted into the window and letterboxed with black bars.
class Screen {
public:
    static constexpr int DesignWidth = 1280;
    static constexpr int DesignHeight = 720;
    // The drawing surface in pixels (the window's renderer output; the design size headless).
    static int Width();
    static int Height();
    // How the design screen sits in the current output.
    static Letterbox Fit();
    // Set by the render module each frame from the backend.
    static void SetSize(int width, int height);
};

// What a camera does to its viewport before drawing.
enum class CameraClear {
    SolidColor = 1,  // fill with backgroundColor
    Depth = 3,       // nothing to clear in 2D: draw over what lower cameras drew
    Nothing = 4,
};

// An orthographic camera looking down +z at the xy plane; world y is up. It draws the objects
// whose layer is in its culling mask, after every camera of lower depth. Its world position and
// rotation (about z) place the view; its scale is ignored, so a camera under a UI root (scale
// 2/720) with orthographicSize 1 shows 720 design pixels of that root vertically.
//
// Template fields: orthographicSize, depth, cullingMask (a bit mask, or layer names separated
// by ';'), clearFlags (1 solid colour, 3 depth, 4 nothing), backgroundColor, viewport
// ("x y width height", fractions of the design screen, origin top-left).
class Camera : public Component {
public:
    // Joins and leaves the world's DrawList.
    void OnEnable() override;
    void OnDisable() override;

    // Half the view height in world units.
    float orthographicSize = 5;
    // Lower depths draw first; equal depths draw in tree order.
    float depth = 0;
    // Bit (1 << layer) per layer drawn.
    uint32_t cullingMask = 0xffffffffu;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // Fractions of the design screen, origin top-left, y down.
    Rect viewport{0, 0, 1, 1};

    static void Fields(FieldTable<Camera>& t);
    VEX_COMPONENT(Camera)
    std::string DumpInfo() const override;

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
    // The viewport in design pixels (origin top-left).
    Rect PixelRect() const;
    // Design pixels per world unit: viewport height / (2 × orthographicSize).
    float PixelsPerUnit() const;

    // World (y up) → design pixels (origin top-left, y down); z is dropped.
    Affine2 WorldToDesignMatrix() const;
    Affine2 DesignToWorldMatrix() const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // The world point under a design pixel, at the camera's z plus `distance`.
    Vec3 ScreenToWorldPoint(Vec2 design, float distance = 0) const;
    Ray ScreenPointToRay(Vec2 design) const;
    // Whether a design pixel lies inside the viewport.
    bool ViewportContains(Vec2 design) const;
};

}  // namespace vex
