/*
 * Binds the sprite component to its template fields and draws it as one textured quad. Size turns
 * texture pixels into local units, and Draw hands that size and the object's world matrix to the
 * canvas.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"

namespace vex {

void SpriteRenderer::Fields(FieldTable<SpriteRenderer>& t) {
    t.Field("color", &SpriteRenderer::color)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
    // Written by hand because the value is a path that has to be loaded, not a member to parse
    // into.
    t.Defs().push_back({"sprite", [](Component& c, const std::string& v, FieldContext&) {
                            // A missing texture warns once and draws nothing; the load goes on.
                            static_cast<SpriteRenderer&>(c).SetSprite(v);
                        }});
    // Parsed into a plain Vec2 first, since the member is optional and setting it is what
    // overrides the sprite's pivot.
    t.Defs().push_back({"pivot", [](Component& c, const std::string& v, FieldContext& ctx) {
                            Vec2 pivot;
                            FieldParse::Into(pivot, v, ctx);
                            static_cast<SpriteRenderer&>(c).pivot = pivot;
                        }});
}

std::string SpriteRenderer::DumpInfo() const {
    std::string info = "sprite=" + (sprite_.name.empty() ? std::string("-") : sprite_.name);
    if (!sprite_.texture && !sprite_.name.empty()) info += " (missing)";
    if (sortingOrder != 0) info += " order=" + std::to_string(sortingOrder);
    return info;
}

Vec2 SpriteRenderer::Size() const {
    // Written as a negated test so that NaN is caught along with zero and negative values.
    if (!(pixelsPerUnit > 0)) return {};
    return sprite_.PixelSize() * (1.0f / pixelsPerUnit);
}

void SpriteRenderer::Draw(Canvas& canvas) {
    if (!sprite_.texture) return;
    DrawStyle style;
    style.tint = color;
    style.flipX = flipX;
    style.flipY = flipY;
    if (pivot)
        canvas.DrawTexture(*sprite_.texture, sprite_.rect ? &*sprite_.rect : nullptr,
                           transform().WorldMatrix(), Size(), *pivot, style);
    else
        canvas.DrawSprite(sprite_, transform().WorldMatrix(), Size(), style);
}

}  // namespace vex
