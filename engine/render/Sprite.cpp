/*
 * Builds sprites from texture resources, takes their names from the texture or the path, and
 * measures the part that is drawn.
 */
#include "engine/render/Sprite.h"

namespace vex {

Sprite Sprite::Load(std::string_view path) {
    Sprite sprite = Of(Texture::Load(path));
    if (!sprite.texture) {
        size_t slash = path.find_last_of('/');
        sprite.name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
        // A leading dot does not count as an extension: "a/0.png" gives "0", while "a/.png" keeps
        // ".png".
        if (size_t dot = sprite.name.find_last_of('.'); dot != std::string::npos && dot > 0)
            sprite.name.resize(dot);
    }
    return sprite;
}

Sprite Sprite::Of(std::shared_ptr<Texture> texture) {
    Sprite sprite;
    if (texture) sprite.name = texture->Name();
    sprite.texture = std::move(texture);
    return sprite;
}

Vec2 Sprite::PixelSize() const {
    if (!texture) return {};
    if (rect) return {float(rect->w), float(rect->h)};
    return {float(texture->Width()), float(texture->Height())};
}

}  // namespace vex
