#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/UIBasicSprite.h"

namespace vex {

// A widget showing a whole texture by resource path, stretched over its size.
//
// Template fields: texture ("Textures/UI/gem_icon"), the widget's and the fill's.
class UITexture : public UIBasicSprite {
public:
    std::string texturePath;

    static void Fields(FieldTable<UITexture>& t);
    VEX_COMPONENT(UITexture)
    void Awake() override;

    const std::string& TexturePath() const override { return texturePath; }
    void SetTexture(const std::string& path) override;
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

protected:
    Vec2 PictureSize() const override;
    void DrawWidget(Canvas& canvas, Color tint) override;

private:
    std::shared_ptr<Texture> texture_;
    bool loaded_ = false;
};

}  // namespace vex
