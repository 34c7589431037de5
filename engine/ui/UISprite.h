#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/UIBasicSprite.h"

namespace vex {

// A widget showing a sprite (a texture or a part of it, see Sprite) stretched over its size.
// The sprite's own pivot is ignored: widgets hang from the widget pivot.
//
// Template fields: sprite (a texture resource path), the widget's and the fill's.
class UISprite : public UIBasicSprite {
public:
    std::string spritePath;

    static void Fields(FieldTable<UISprite>& t);
    VEX_COMPONENT(UISprite)
    void Awake() override;

    const std::string& TexturePath() const override { return spritePath; }
    void SetTexture(const std::string& path) override;
    // Shows a sprite the caller already has (a frame of a folder, say).
    void SetSprite(const Sprite& sprite);
    const Sprite& GetSprite() const { return sprite_; }

protected:
    Vec2 PictureSize() const override { return sprite_.PixelSize(); }
    void DrawWidget(Canvas& canvas, Color tint) override;

private:
    Sprite sprite_;
    bool loaded_ = false;
};

}  // namespace vex
