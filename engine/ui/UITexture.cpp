/*
 * Loads a whole texture by path, in Awake or at the first draw if that comes earlier, and draws it
 * over the widget, with a tinted rectangle for an empty path.
 */
#include "engine/ui/UITexture.h"

namespace vex {

void UITexture::Fields(FieldTable<UITexture>& t) {
    SpriteFields(t);
    t.Field("texture", &UITexture::texturePath);
}

void UITexture::Awake() {
    if (!loaded_) SetTexture(texturePath);
}

void UITexture::SetTexture(const std::string& path) {
    texturePath = path;
    texture_ = path.empty() ? nullptr : Texture::Load(path);
    // Set even when no texture came back, so draws do not retry the load.
    loaded_ = true;
}

Vec2 UITexture::PictureSize() const {
    if (!texture_) return {};
    return {static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
}

void UITexture::DrawWidget(Canvas& canvas, Color tint) {
    if (!loaded_) SetTexture(texturePath);
    if (texture_)
        canvas.DrawTexture(*texture_, nullptr, transform().WorldMatrix(), size, pivot, Style(tint));
    else if (texturePath.empty() && fillAmount_ > 0)
        canvas.DrawRect(transform().WorldMatrix(), size, pivot, tint);
}

}  // namespace vex
