#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace vex {
class SpriteRenderer;
}

// An actor's picture swap by frame name: after every frame's updates the animator's frame on
// the renderer is replaced with the picture of the same name from a folder of the actor's look
// and action. The swap remembers what it showed: while the renderer still shows exactly that
// and the folder is the same, swapping again would load the same picture, so it is skipped (no
// path built, no texture lookup). A frame set by the animator since, or another folder, swaps.
class FrameSwap {
public:
    // Shows "FOLDER/<frame name>" on RENDERER, the frame name being that of the sprite it
    // shows now (a missing picture leaves an empty sprite of that name, as Sprite::Load does).
    void Apply(vex::SpriteRenderer& renderer, const std::string& folder);

private:
    bool StillShown(const vex::SpriteRenderer& renderer, const std::string& folder) const;

    const vex::SpriteRenderer* renderer_ = nullptr;  // compared only, never dereferenced
    std::string folder_;
    vex::Sprite shown_;
};
