/*
 * Parses camera template fields and converts between world units and design pixels. PixelRect
 * turns the viewport fractions into design pixels, PixelsPerUnit derives the zoom from its height,
 * and WorldToDesignMatrix combines both with the camera's transform; the point conversions go
 * through that matrix or its inverse. Nothing is cached, so a changed field or transform counts at
 * the next call. The output size is shared by the whole process and starts at the design size.
 */
#include "engine/render/Camera.h"

#include <cstdio>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace vex {

namespace {

int screenWidth = Screen::DesignWidth;
int screenHeight = Screen::DesignHeight;

// A number is taken as the mask itself, not as a layer index: 5 selects layers 0 and 2, and -1
// sets all 32 bits.
void ParseMask(uint32_t& out, const std::string& v, FieldContext& ctx) {
    int bits = 0;
    if (FieldParse::ParseInt(v, bits)) {
        out = uint32_t(bits);
        return;
    }
    std::vector<std::string> names;
    FieldParse::Into(names, v, ctx);
    uint32_t mask = 0;
    for (const std::string& name : names) {
        int layer = Layers::FromName(name);
        if (layer < 0) ctx.Fail("unknown layer \"" + name + "\" in culling mask");
        mask |= 1u << layer;
    }
    out = mask;
}

void ParseClear(CameraClear& out, const std::string& v, FieldContext& ctx) {
    if (v == "1" || v == "2" || v == "SolidColor" || v == "Skybox")
        out = CameraClear::SolidColor;
    else if (v == "3" || v == "Depth")
        out = CameraClear::Depth;
    else if (v == "4" || v == "Nothing")
        out = CameraClear::Nothing;
    else
        ctx.Fail("clearFlags takes 1 (SolidColor), 3 (Depth) or 4 (Nothing), not \"" + v + "\"");
}

void ParseViewport(Rect& out, const std::string& v, FieldContext& ctx) {
    std::vector<float> f;
    FieldParse::Into(f, v, ctx);
    // The count is tested first so that f[2] and f[3] exist; the negated comparisons also reject
    // NaN.
    if (f.size() != 4 || !(f[2] > 0) || !(f[3] > 0))
        ctx.Fail("viewport takes \"x y width height\" with a positive size, not \"" + v + "\"");
    out = {f[0], f[1], f[2], f[3]};
}

}  // namespace

int Screen::Width() {
    return screenWidth;
}
int Screen::Height() {
    return screenHeight;
}
Letterbox Screen::Fit() {
    return Letterbox::Fit(float(screenWidth), float(screenHeight));
}
void Screen::SetSize(int width, int height) {
    // Each axis falls back to its design size on its own.
    screenWidth = width > 0 ? width : DesignWidth;
    screenHeight = height > 0 ? height : DesignHeight;
}

void Camera::Fields(FieldTable<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor);
    auto custom = [&t](const char* name, auto parse, auto member) {
        t.Defs().push_back(
            {name, [parse, member](Component& c, const std::string& v, FieldContext& ctx) {
                 parse(static_cast<Camera&>(c).*member, v, ctx);
             }});
    };
    custom("cullingMask", ParseMask, &Camera::cullingMask);
    custom("clearFlags", ParseClear, &Camera::clearFlags);
    custom("viewport", ParseViewport, &Camera::viewport);
}

std::string Camera::DumpInfo() const {
    char text[96];
    std::snprintf(text, sizeof text, "size=%g depth=%g mask=0x%x", orthographicSize, depth,
                  cullingMask);
    return text;
}

Rect Camera::PixelRect() const {
    return {viewport.x * Screen::DesignWidth, viewport.y * Screen::DesignHeight,
            viewport.width * Screen::DesignWidth, viewport.height * Screen::DesignHeight};
}

float Camera::PixelsPerUnit() const {
    // Zero, negative and NaN sizes give 0 instead of a division; a size of 5 on the full viewport
    // gives 720 / 10 = 72.
    if (!(orthographicSize > 0)) return 0;
    return PixelRect().height / (2 * orthographicSize);
}

Affine2 Camera::WorldToDesignMatrix() const {
    const Transform& t = transform();
    Affine2 view = Affine2::FromTRS(t.Position(), t.Rotation(), {1, 1, 1}).Inverse();
    Rect px = PixelRect();
    float ppu = PixelsPerUnit();
    Affine2 toDesign;
    toDesign.a = ppu;
    // Negative because design y runs down: with size 5 at the origin, unrotated and full viewport,
    // world (1, 1) lands on (712, 288).
    toDesign.d = -ppu;
    toDesign.tx = px.x + px.width / 2;
    toDesign.ty = px.y + px.height / 2;
    return toDesign * view;
}

Affine2 Camera::DesignToWorldMatrix() const {
    return WorldToDesignMatrix().Inverse();
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToDesignMatrix().Apply(world).xy();
}

Vec3 Camera::ScreenToWorldPoint(Vec2 design, float distance) const {
    Vec3 p = DesignToWorldMatrix().Apply({design.x, design.y, 0});
    // The matrix works in xy only, so z comes from the camera.
    return {p.x, p.y, transform().Position().z + distance};
}

Ray Camera::ScreenPointToRay(Vec2 design) const {
    return {ScreenToWorldPoint(design), {0, 0, 1}};
}

bool Camera::ViewportContains(Vec2 design) const {
    Rect px = PixelRect();
    // Right and bottom edges are excluded, so viewports sharing an edge never both claim a point
    // on it.
    return design.x >= px.x && design.x < px.x + px.width && design.y >= px.y &&
           design.y < px.y + px.height;
}

}  // namespace vex
