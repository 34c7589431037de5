/*
 * Swaps the renderer's sprite for the picture of the same name in a given folder, and skips the
 * load while sprite and folder are unchanged since the last swap.
 */
#include "battle/actors/FrameSwap.h"

#include "engine/render/SpriteRenderer.h"

bool FrameSwap::StillShown(const vex::SpriteRenderer& renderer, const std::string& folder) const {
    const vex::Sprite& now = renderer.sprite();
    if (&renderer != renderer_ || now.texture != shown_.texture || now.name != shown_.name ||
        now.pivot.x != shown_.pivot.x || now.pivot.y != shown_.pivot.y ||
        now.rect.has_value() != shown_.rect.has_value())
        return false;
    // Both rects are known to be present or absent together by now, so testing one is enough
    // before reading both.
    if (now.rect && (now.rect->x != shown_.rect->x || now.rect->y != shown_.rect->y ||
                     now.rect->w != shown_.rect->w || now.rect->h != shown_.rect->h))
        return false;
    return folder == folder_;
}

void FrameSwap::Apply(vex::SpriteRenderer& renderer, const std::string& folder) {
    if (StillShown(renderer, folder)) return;
    renderer.SetSprite(vex::Sprite::Load(folder + "/" + renderer.sprite().name));
    renderer_ = &renderer;
    folder_ = folder;
    // Read back from the renderer, so the next comparison is with what it really holds.
    shown_ = renderer.sprite();
}
