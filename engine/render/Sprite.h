#pragma once

#include <SDL_rect.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace vex {

// A picture to draw: a texture, optionally a part of it, and the point it hangs from.
// A value type; copies share the texture.
struct Sprite {
    std::shared_ptr<Texture> texture;
    // The file name without extension ("0" for "Textures/Skills/0"); what game code compares.
    std::string name;
    // The part of the texture, in texture pixels (origin top-left); none for the whole texture.
    std::optional<SDL_Rect> rect;
    // Where the sprite's origin lies within it: (0, 0) bottom-left, (1, 1) top-right.
    Vec2 pivot{0.5f, 0.5f};

    // The sprite of a texture resource (see Texture::Load), whole and centred. An empty sprite
    // (no texture, the name kept) when the texture is missing.
    static Sprite Load(std::string_view path);
    static Sprite Of(std::shared_ptr<Texture> texture);

    explicit operator bool() const { return texture != nullptr; }
    // Size of the drawn part in texture pixels; (0, 0) without a texture.
    Vec2 PixelSize() const;
};

}  // namespace vex
