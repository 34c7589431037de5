#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

namespace vex {
class Texture;
class World;
}  // namespace vex

// The drawing floor of a scene: what SDL_Renderer alone costs to draw the same pictures at the
// same places, with nothing of the engine in between. Built once from a world's cameras,
// sprites (upright or turned, flipped, hung from the renderer's own pivot when it has one),
// textured widgets and labels (their trimmed textures, the output rectangles the canvas puts
// them at, their tints, in the same order); each Frame then only clears and copies. Its frame
// is the engine's frame: BattleBench saves both (VEX_BENCH_SAVE_FRAME, VEX_BENCH_SAVE_FLOOR).
class DrawFloor {
public:
    DrawFloor(SDL_Renderer* renderer, vex::World& world);
    ~DrawFloor();
    DrawFloor(const DrawFloor&) = delete;
    DrawFloor& operator=(const DrawFloor&) = delete;

    void Frame();
    int CopyCount() const { return int(copies_.size()); }

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
        bool whole;         // upright and unscaled: whole pixels
        double angle;       // degrees, clockwise on screen
        SDL_FPoint centre;  // the quad's centre within dst, which the rotation turns about
        SDL_Color tint;
        SDL_RendererFlip flip;
    };
    SDL_Texture* Upload(const std::shared_ptr<vex::Texture>& texture);

    SDL_Renderer* renderer_;
    std::vector<SDL_Color> clears_;          // full-screen solid clears, camera by camera
    std::vector<std::vector<Copy>> passes_;  // after each clear (or none), in draw order
    std::vector<std::pair<std::shared_ptr<vex::Texture>, SDL_Texture*>> uploads_;
    std::vector<Copy> copies_;
};
