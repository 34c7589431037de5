/*
 * Loads a sprite by path and draws it, or a tinted rectangle when the path is empty. Awake
 * normally loads it; a draw that comes first does so itself.
 */
#include "engine/ui/UISprite.h"

namespace vex {

void UISprite::Fields(FieldTable<UISprite>& t) {
    SpriteFields(t);
    t.Field("sprite", &UISprite::spritePath);
}

void UISprite::Awake() {
    if (!loaded_) SetTexture(spritePath);
}

void UISprite::SetTexture(const std::string& path) {
    spritePath = path;
    sprite_ = path.empty() ? Sprite{} : Sprite::Load(path);
    loaded_ = true;
}

// Setting loaded_ keeps Awake and DrawWidget from replacing this sprite with one loaded by path.
void UISprite::SetSprite(const Sprite& sprite) {
    sprite_ = sprite;
    spritePath = sprite.texture ? sprite.texture->Path() : std::string();
    loaded_ = true;
}

void UISprite::DrawWidget(Canvas& canvas, Color tint) {
    if (!loaded_) SetTexture(spritePath);
    if (sprite_.texture) {
        const SDL_Rect* src = sprite_.rect ? &*sprite_.rect : nullptr;
        canvas.DrawTexture(*sprite_.texture, src, transform().WorldMatrix(), size, pivot,
                           Style(tint));
    } else if (spritePath.empty() && fillAmount_ > 0) {
        // A path that yielded no texture draws nothing instead.
        canvas.DrawRect(transform().WorldMatrix(), size, pivot, tint);
    }
}

}  // namespace vex
