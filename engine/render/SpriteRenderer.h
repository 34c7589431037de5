#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Tintable.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

// A sprite in the world. Its quad is the sprite's pixel size divided by pixelsPerUnit (100 by
// default: a 64×64 picture is 0.64×0.64 world units before the object's scale), hung from the
// sprite's pivot at the object's origin.
//
// Template fields: sprite (a texture resource path, "Textures/Units/0"), color ("r g b [a]" or
// "#rrggbb[aa]"), sortingOrder, flipX, flipY, pixelsPerUnit, pivot ("x y": the point of the
// picture at the object's origin, (0, 0) bottom-left to (1, 1) top-right; by default the
// sprite's own, its centre for a whole texture).
class SpriteRenderer : public Drawable, public Tintable {
public:
    Color color;
    // Lower draws first among the sprites of one camera; ties in tree order.
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    // Texture pixels per world unit; must be > 0 (else nothing draws).
    float pixelsPerUnit = 100;

    static void Fields(FieldTable<SpriteRenderer>& t);
    VEX_COMPONENT(SpriteRenderer)
    std::string DumpInfo() const override;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // Hangs every sprite shown from this point instead of the sprite's own pivot.
    std::optional<Vec2> pivot;

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    // Loads through the texture cache; a missing texture leaves an empty sprite (nothing draws).
    void SetSprite(std::string_view path) { sprite_ = Sprite::Load(path); }
    // The quad in local units (world units at scale 1); (0, 0) without a texture.
    Vec2 Size() const;

    void Draw(Canvas& canvas) override;
    DrawOrder Order() const override { return {DrawKind::Sprite, sortingOrder, 0, 0}; }

private:
    Sprite sprite_;
};

}  // namespace vex
