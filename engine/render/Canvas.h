#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace vex {

// How a partly filled picture is cut.
enum class FillMode {
    Horizontal,  // from the left edge (inverted: from the right)
    Vertical,    // from the bottom edge (inverted: from the top)
    Radial360,   // a sweep from 12 o'clock, clockwise (inverted: counter-clockwise)
};

// How one quad is drawn.
struct DrawStyle {
    // Multiplies the texture's colour and alpha (straight alpha, 0..1).
    Color tint;
    // Mirror the picture within its quad (the quad and pivot stay where they are).
    bool flipX = false;
    bool flipY = false;
    // The part drawn, 0..1 (clamped); 1 draws the whole quad, 0 nothing.
    float fillAmount = 1;
    FillMode fillMode = FillMode::Horizontal;
    bool fillInvert = false;
};

// What a Drawable draws with during the render pass: one SDL_Renderer (the window's, or a
// software renderer over a surface), the design screen letterboxed into its output, and the
// camera currently drawing. Quads are given in an object's local units and mapped by its world
// matrix, then by the camera, then by the letterbox; rotation comes through, skew does not
// (a skewed matrix draws as its nearest rotated rectangle).
//
// The canvas keeps one GPU copy per picture it has drawn (textures sharing their pixels share
// it, Texture::PixelsId), for as long as any texture of that picture lives; the copies die with
// the canvas, which must not outlive its renderer.
class Canvas {
public:
    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Renderer* Native() const { return renderer_; }
    // Once this canvas holds its own copy of a picture loaded from a file, the decoded pixels
    // are let go of (Texture::ReleasePixels): the window's canvas does, so a picture is not held
    // twice. Off by default. A canvas that needs pixels the window let go of (the screenshot's)
    // decodes them again and lets go of them as soon as it holds its own copy, whatever this
    // flag says.
    void ReleasePixelsAfterUpload(bool release) { releasePixels_ = release; }
    // The copy of a large picture loaded from a file (kIdleBytes or more) that no frame has
    // drawn for kIdleFrames frames goes (the door halves between transitions, a panel's
    // background while another shows); drawn again, it is decoded and uploaded anew. The
    // window's canvas does this. Off by default.
    void DropIdleCopies(bool drop) { dropIdle_ = drop; }
    // Scaled copies are filtered bilinearly (the window's canvas); off by default, a scaled
    // copy takes its nearest texel (headless frames and screenshots). Set on each copy as it is
    // made, so SDL's process-wide scale hint, which a window sets, never reaches another canvas.
    void SmoothScaling(bool smooth) { smooth_ = smooth; }
    static constexpr size_t kIdleBytes = 1024 * 1024;
    static constexpr uint64_t kIdleFrames = 300;
    // Whatever DropIdleCopies says, the copy of a picture marked Texture::DropsCopyWhenUnseen
    // goes at the end of any frame (BeginFrame to EndFrame) that neither drew nor prepared it.
    // Uploads the picture now, as its first draw would (and lets go of its pixels as that draw
    // would), so the first frame that shows it does not pay for it. Counts as a use of the
    // picture in the frame it is called in.
    void Prepare(const Texture& texture) { Upload(texture); }
    // Whether this canvas holds a copy of the picture now.
    bool HoldsCopyOf(const Texture& texture) const;

    // --- The pass (the Renderer calls these) ---
    // Reads the output size, fits the design screen into it and clears everything to black.
    void BeginFrame();
    // The camera drawing from now on (null: none; nothing draws). Clears its viewport as its
    // clearFlags say and clips drawing to it.
    void SetCamera(const Camera* camera);
    // Drops GPU copies of textures that died and surfaces not drawn this frame.
    void EndFrame();

    // --- Drawing (from Drawable::Draw) ---
    // `matrix` maps local units to world units (Transform::WorldMatrix()); `size` is the quad's
    // extent in those local units (world units for a sprite, design pixels for a widget under
    // a UI root); `pivot` places the local origin in the quad ((0, 0) bottom-left, (1, 1)
    // top-right). `src` is a part of the texture in texture pixels (origin top-left), null for
    // all of it.
    void DrawTexture(const Texture& texture, const SDL_Rect* src, const Affine2& matrix, Vec2 size,
                     Vec2 pivot, const DrawStyle& style = {});
    // The sprite's rect and pivot.
    void DrawSprite(const Sprite& sprite, const Affine2& matrix, Vec2 size,
                    const DrawStyle& style = {});
    // A filled rectangle (alpha blended).
    void DrawRect(const Affine2& matrix, Vec2 size, Vec2 pivot, Color color);
    // A surface the program made (TextRenderer::Render). Its texture is kept while the same
    // surface is drawn every frame; holding Texture::FromSurface yourself does the same.
    void DrawSurface(const std::shared_ptr<SDL_Surface>& surface, const Affine2& matrix, Vec2 size,
                     Vec2 pivot, const DrawStyle& style = {});

    // --- Clipping ---
    // Limits drawing to an axis-aligned world rectangle (corners in world units) until the
    // matching PopClip; nested clips intersect. Also cut by the camera's viewport.
    void PushClip(Vec2 worldMin, Vec2 worldMax);
    // The bounding box of a local rectangle under `matrix` (a scroll view's clip in design px).
    void PushClip(const Affine2& matrix, Vec2 localMin, Vec2 localMax);
    void PopClip();
    // The renderer restores the depth after each Draw, so a forgotten PopClip stays local.
    size_t ClipDepth() const { return clips_.size(); }
    void PopClipsTo(size_t depth);

    // The rectangle (output pixels) drawing is limited to now: the camera's viewport cut by the
    // clips pushed; empty when nothing would draw.
    SDL_Rect DrawableRect() const;

    // --- The current camera ---
    const Camera* CurrentCamera() const { return camera_; }
    // World → design pixels for the current camera (identity without one).
    const Affine2& WorldToDesign() const { return worldToDesign_; }
    // Design pixels → output pixels (the letterbox).
    const Letterbox& Fit() const { return fit_; }
    Vec2 WorldToOutput(Vec3 world) const;
    // Output pixels per local unit of `matrix` along its y axis (for pixel-exact text).
    float OutputScale(const Affine2& matrix) const;
    int OutputWidth() const { return outputWidth_; }
    int OutputHeight() const { return outputHeight_; }

    // How far (output pixels) an upright quad's size may be from its texture part's and still
    // be drawn one texture pixel per output pixel: sizes come through float matrices, so a
    // 71-pixel sprite arrives as 70.99999.
    static constexpr float kUnscaledEpsilon = 1.0f / 64;

    // Quads drawn since BeginFrame.
    int DrawCount() const { return drawCount_; }
    // The GPU copies held now, and their pixels' bytes (4 a texel, whatever the renderer keeps).
    size_t CopyCount() const { return copies_.size(); }
    size_t CopyBytes() const;
    // The `count` largest copies as "PATH N KiB" (a made surface's path is empty), largest first.
    std::vector<std::string> LargestCopies(size_t count) const;

private:
    struct GpuCopy {
        std::weak_ptr<const void> owner;  // Texture::PixelsOwner
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        std::string path;  // of the texture that was uploaded, for LargestCopies
        uint64_t lastUsed = 0;  // frame_ when it was last drawn (or uploaded)
        // The texture uploaded, for its Texture::DropsCopyWhenUnseen mark.
        std::weak_ptr<const Texture> picture;
    };
    SDL_Texture* Upload(const Texture& texture);
    // A trimmed texture as the whole picture, margins included (for geometry).
    SDL_Texture* UploadWhole(const Texture& texture);
    // A convex polygon of the quad (unit-quad coordinates, u right, v up), cut to the clip.
    void DrawPolygon(SDL_Texture* gpu, const Texture& texture, const SDL_Rect& src,
                     const Affine2& toOutput, Vec2 size, Vec2 pivot, const DrawStyle& style,
                     const std::vector<Vec2>& polygon);
    void ApplyClip();

    SDL_Renderer* renderer_;
    const Camera* camera_ = nullptr;
    Affine2 worldToDesign_;
    Letterbox fit_;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    SDL_Rect viewportClip_{0, 0, 0, 0};
    std::vector<SDL_Rect> clips_;  // output pixels, already intersected
    bool clippedAway_ = true;      // the current clip is empty: nothing draws
    std::unordered_map<uint64_t, GpuCopy> copies_;
    std::unordered_map<SDL_Surface*, std::shared_ptr<Texture>> surfacesNow_, surfacesLast_;
    int drawCount_ = 0;
    bool releasePixels_ = false;
    bool dropIdle_ = false;
    bool smooth_ = false;
    uint64_t frame_ = 0;  // BeginFrame calls so far
};

}  // namespace vex
