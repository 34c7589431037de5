/*
 * Draws a row of strips as one picture while choosing which of them hold memory. DrawWidget maps
 * the bounds of a strip to output pixels and compares them with the drawable rectangle: a strip
 * inside is drawn, one nearby is loaded and prepared, one further off gives up its pixels.
 * OnDisable releases pixels too, since that choice is made only while drawing.
 */
#include "engine/ui/UITiledTexture.h"

#include <algorithm>

#include "engine/core/Concat.h"
#include "engine/render/Canvas.h"
#include "engine/ui/UIFields.h"

namespace vex {

namespace {

// Output-pixel bounds of a local rectangle under `toOutput` (design y runs downwards).
struct Bounds {
    float x0, y0, x1, y1;
    // Strict comparisons, so bounds that merely share an edge do not meet.
    bool Meets(const Bounds& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Takes all four corners because a rotation or flip can make any of them the extreme.
Bounds OutputBounds(const Affine2& toOutput, Vec2 min, Vec2 max) {
    const Vec3 corners[4] = {toOutput.Apply({min.x, min.y, 0}), toOutput.Apply({max.x, min.y, 0}),
                             toOutput.Apply({max.x, max.y, 0}), toOutput.Apply({min.x, max.y, 0})};
    Bounds b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec3& c : corners) {
        b.x0 = std::min(b.x0, c.x);
        b.y0 = std::min(b.y0, c.y);
        b.x1 = std::max(b.x1, c.x);
        b.y1 = std::max(b.y1, c.y);
    }
    return b;
}

}  // namespace

void UITiledTexture::Fields(FieldTable<UITiledTexture>& t) {
    UIWidget::WidgetFields(t);
    t.Field("texture", &UITiledTexture::texturePath);
    UIFields::Ranged(t, "tiles", &UITiledTexture::tiles, 1, 256);
    UIFields::Ranged(t, "overlap", &UITiledTexture::overlap, 0, 256);
}

int UITiledTexture::TileCount() const {
    return std::max(tiles, 1);
}

std::string UITiledTexture::TilePath(int index) const {
    return Concat({texturePath, "_", std::to_string(index)});
}

// The path check hides strips of the previous texture until the next draw rebuilds the list.
std::shared_ptr<Texture> UITiledTexture::Tile(int index) const {
    if (stripsOf_ != texturePath || index < 0 || size_t(index) >= strips_.size()) return nullptr;
    return strips_[size_t(index)].texture;
}

const Texture* UITiledTexture::Load(int index) {
    Strip& strip = strips_[size_t(index)];
    if (!strip.tried) {
        // Marked before loading, so a missing file is asked for once and not on each draw.
        strip.tried = true;
        if (!texturePath.empty()) strip.texture = Texture::Load(TilePath(index));
        if (strip.texture) strip.texture->SetDropCopyWhenUnseen(true);
    }
    return strip.texture.get();
}

// The Texture object stays in its strip, so a returning strip is drawn without another
// Texture::Load.
void UITiledTexture::ReleaseTilePixels(int index) {
    const Strip& strip = strips_[size_t(index)];
    if (strip.texture && strip.texture->HoldsPixels()) strip.texture->ReleasePixels();
}

void UITiledTexture::OnDisable() {
    UIWidget::OnDisable();
    for (int i = 0; i < int(strips_.size()); ++i) ReleaseTilePixels(i);
}

void UITiledTexture::DrawWidget(Canvas& canvas, Color tint) {
    const int count = TileCount();
    if (stripsOf_ != texturePath || int(strips_.size()) != count) {
        // Also resets the tried flags, giving the files of a new path their own attempt.
        strips_.assign(size_t(count), {});
        stripsOf_ = texturePath;
    }
    const Affine2 matrix = transform().WorldMatrix();
    const Letterbox& fit = canvas.Fit();
    Affine2 letterbox;
    letterbox.a = letterbox.d = fit.scale;
    letterbox.tx = fit.offsetX;
    letterbox.ty = fit.offsetY;
    // Applied right to left: local to world, world to design, design to output pixels.
    const Affine2 toOutput = letterbox * canvas.WorldToDesign() * matrix;
    const SDL_Rect r = canvas.DrawableRect();
    const Bounds area{float(r.x), float(r.y), float(r.x + r.w), float(r.y + r.h)};

    const Vec2 min = LocalMin(), max = LocalMax();
    const float stripW = (max.x - min.x) / float(count);
    const DrawStyle style{tint};
    for (int i = 0; i < count; ++i) {
        const float x0 = min.x + stripW * float(i);
        const Bounds strip = OutputBounds(toOutput, {x0, min.y}, {x0 + stripW, max.y});
        const float reach = strip.x1 - strip.x0;
        // A strip 400 pixels wide beside an area ending at 1280 starts loading once its left edge
        // is below 1680.
        const Bounds near{area.x0 - reach, area.y0 - reach, area.x1 + reach, area.y1 + reach};
        if (r.w <= 0 || r.h <= 0 || !strip.Meets(near)) {
            ReleaseTilePixels(i);
            continue;
        }
        const Texture* texture = Load(i);
        if (!texture) continue;
        if (!strip.Meets(area)) {
            canvas.Prepare(*texture);
            continue;
        }
        // The file's columns: its strip plus those it shares with each neighbour.
        const int shared = overlap * ((i > 0 ? 1 : 0) + (i + 1 < count ? 1 : 0));
        // A middle file 104 columns wide with overlap 2 owns 100. With stripW 50 a column is 0.5
        // units, so the quad is 52 wide and starts 1 unit left of x0.
        const int own = texture->Width() - shared;
        if (own <= 0) continue;
        const float perPixel = stripW / float(own);  // local units per picture column
        const float left = x0 - (i > 0 ? float(overlap) * perPixel : 0.0f);
        const Vec2 quad{float(texture->Width()) * perPixel, max.y - min.y};
        Affine2 at;
        at.tx = left + quad.x * 0.5f;
        at.ty = (min.y + max.y) * 0.5f;
        canvas.DrawTexture(*texture, nullptr, matrix * at, quad, {0.5f, 0.5f}, style);
    }
}

}  // namespace vex
