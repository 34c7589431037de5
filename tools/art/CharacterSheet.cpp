/*
 * Renders figures into numbered animation frames, cards and icons. For a sheet, FitKind first
 * finds one scale that suits all looks and actions of a kind, and WriteFrames then renders with
 * that layout. Both pass the poses through RestOnFloor with the same depth, so the frames that
 * were measured are the frames that get written. Reach is measured by rendering and scanning
 * pixels, not computed from geometry. Cards and icons skip the fitting and take scale and focus
 * from their CardStyle.
 */
#include "CharacterSheet.h"

#include <algorithm>

#include "Icons.h"
#include "Palette.h"
#include "UiKit.h"

namespace vex::art {

// Three poses padded to five become 0 1 2 0 1 when looping and 0 1 2 2 2 otherwise. A longer list
// is not cut, and an empty one stays empty.
std::vector<Pose> PadFrames(std::vector<Pose> poses, size_t count, bool loop) {
    size_t n = poses.size();
    for (size_t i = n; i < count && n > 0; ++i) poses.push_back(poses[loop ? i % n : n - 1]);
    return poses;
}

Reach MeasureReach(const Figure& figure, const Pose& pose, float scale, bool faceLeft,
                   const FrameOverlay& overlay, int frame) {
    // Large enough for any pose of any kind at scale 1, feet well inside.
    SheetLayout probe;
    probe.width = 400;
    probe.height = 400;
    probe.anchor = {200, 300};
    probe.faceLeft = faceLeft;
    probe.scale = scale;
    Canvas c(probe.width, probe.height);
    const Affine place = probe.Placement();
    figure.Render(c, pose, place);
    if (overlay) overlay(c, pose, frame, place);
    // Starting values that any visible row replaces; a bottom of -1 afterwards means nothing was
    // drawn.
    int top = probe.height, bottom = -1;
    for (int y = 0; y < probe.height; ++y)
        for (int x = 0; x < probe.width; ++x)
            if (c.At(x, y).a * 255.0f >= 0.5f) {  // what an 8-bit PNG keeps
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                break;
            }
    if (bottom < 0) return {};
    // Distances from the anchor line: rows 120 to 304 with the anchor at 300 give 180 above and 5
    // below. The added 1 counts the lower edge of the last row.
    return {probe.anchor.y - static_cast<float>(top),
            static_cast<float>(bottom + 1) - probe.anchor.y};
}

// Only lifts: a pose reaching 9 below with 6 allowed moves up by 3, while one that is higher, such
// as a jump, keeps its offset.
std::vector<Pose> RestOnFloor(const Figure& figure, std::vector<Pose> poses, float deepest) {
    for (Pose& pose : poses) {
        Reach r = MeasureReach(figure, pose);
        if (r.below > deepest) pose.offset.y -= r.below - deepest;  // y grows downwards
    }
    return poses;
}

float FitScale(const Figure& figure, const std::vector<Pose>& asked, const SheetLayout& layout,
               const FrameOverlay& overlay, float tallest, float deepest) {
    const std::vector<Pose> poses = RestOnFloor(figure, asked, kSoleDepth);
    float scale = layout.scale;
    // Outlines scale with the figure but the extras drawn over it (sparks, glows) keep their
    // pixel size, so the reach is not quite proportional: shrink until it fits.
    for (int round = 0; round < 12; ++round) {
        // The worst frame decides, so that the whole action shares one scale and the figure does
        // not change size between frames.
        float above = 0, below = 0;
        for (size_t i = 0; i < poses.size(); ++i) {
            Reach r = MeasureReach(figure, poses[i], scale, layout.faceLeft, overlay,
                                   static_cast<int>(i));
            above = std::max(above, r.above);
            below = std::max(below, r.below);
        }
        // The tighter limit wins, and the factor is never above 1: 120 above with 100 allowed
        // gives 0.833. The scale can therefore only shrink.
        float fit = std::min(above > tallest ? tallest / above : 1.0f,
                             below > deepest ? deepest / below : 1.0f);
        if (fit >= 1.0f) break;
        // Goes slightly below the exact fit, so that rounding to whole pixel rows does not keep
        // the next round just over the limit.
        scale *= fit * 0.998f;
    }
    return scale;
}

SheetLayout FitKind(SheetLayout base, const std::vector<Figure>& looks,
                    const std::vector<SheetAction>& actions, const OverlayFor& overlayFor) {
    base.scale = kSheetScale;
    // Each call starts from the scale the previous one returned, so the result can only fall and
    // ends at what the most demanding look and action need.
    for (const Figure& look : looks)
        for (const SheetAction& a : actions)
            base.scale = FitScale(look, a.poses, base, overlayFor(a.name, look), kSheetTallest,
                                  kSheetDeepest);
    return base;
}

bool WriteFrames(const std::string& dir, const Figure& figure, const std::vector<Pose>& asked,
                 const SheetLayout& layout, const FrameOverlay& overlay) {
    const std::vector<Pose> poses = RestOnFloor(figure, asked, kSoleDepth);
    bool ok = true;
    Affine placement = layout.Placement();
    for (size_t i = 0; i < poses.size(); ++i) {
        Canvas c(layout.width, layout.height);
        figure.Render(c, poses[i], placement);
        if (overlay) overlay(c, poses[i], static_cast<int>(i), placement);
        // The save stands first in the condition, so a failed frame does not stop the later ones
        // from being written.
        ok = c.SavePng(dir + "/" + std::to_string(i) + ".png") && ok;
    }
    return ok;
}

namespace {

Canvas Portrait(const Figure& figure, const Pose& pose, const CardStyle& style, int w, int h,
                Vec2 centre) {
    Canvas c(w, h);
    // Applied from right to left: the focus point moves to the origin, is scaled and perhaps
    // mirrored there, then goes to centre. Mirroring therefore turns the figure about its focus,
    // which stays in place.
    Affine place = Affine::Translate(centre) *
                   Affine::ScaleBy(style.faceLeft ? -style.scale : style.scale, style.scale) *
                   Affine::Translate(style.focus * -1.0f);
    figure.Render(c, pose, place);
    return c;
}

}  // namespace

// Paints from back to front: frame, window, rays, portrait, bevel and, on a locked card, the lock
// on top of everything.
bool WriteCard(const std::string& file, const Figure& figure, const Pose& pose,
               const CardStyle& style, bool locked) {
    const int w = 128, h = 168;
    Canvas c(w, h);
    Ink ink(c);
    Color frame = locked ? style.frame.Grey().Darker(0.2f) : style.frame;
    Path outer;
    outer.AddRoundRect(4, 4, 120, 160, 16);
    ink.Shape(outer, {frame, frame.Darker(0.25f), 3.5f, 4, 2, 0.35f});
    Path window;
    window.AddRoundRect(11, 11, 106, 146, 10);
    Color back = locked ? Color::Hex(0x55575e) : style.back;
    Color backDark = locked ? Color::Hex(0x393b41) : style.backDark;
    // Drawn before the gradient, which covers the part of the stroke that falls inside the window.
    ink.Flat(Stroke(window, 3.0f), kOutline, 0.9f);
    ui::Gradient(ink, window, back, backDark, 11, 157);
    // Sun-ray backdrop behind the portrait.
    for (int i = 0; i < 12; i += 2) {
        float a0 = Radians(30.0f * static_cast<float>(i)), a1 = Radians(30.0f * static_cast<float>(i + 1));
        Vec2 o{64, 84};
        Path ray;
        ray.AddPolygon({o, o + Vec2{std::cos(a0), std::sin(a0)} * 140.0f,
                        o + Vec2{std::cos(a1), std::sin(a1)} * 140.0f});
        // The rays are longer than the window is deep, so they are cut to its shape here.
        c.Fill(Mask::Fill(ray, w, h).Intersect(Mask::Fill(window, w, h)), Color{1, 1, 1, 1}, 0.08f);
    }
    // Drawn on a canvas of its own, so that recolouring, fading and clipping touch the figure and
    // not the card behind it.
    Canvas portrait = Portrait(figure, pose, style, w, h, {64, 96});
    if (locked) {
        portrait.Recolor(Color::Hex(0x22232a));
        portrait.MultiplyAlpha(0.85f);
    }
    portrait.ClipTo(Mask::Fill(window, w, h));
    c.Draw(portrait, Affine{});
    ui::InnerBevel(ink, window, 6);
    if (locked) {
        Ink li(c, 1.0f);
        icons::Lock(li, {64, 88}, 60);
    }
    return c.SavePng(file);
}

// Built like the card but round, with the portrait clipped to the inner circle.
bool WriteIcon(const std::string& file, const Figure& figure, const Pose& pose,
               const CardStyle& style, Color trim, bool upgraded) {
    const int s = 96;
    Canvas c(s, s);
    Ink ink(c);
    Path ring;
    ring.AddCircle({48, 48}, 43);
    ink.Shape(ring, {trim, trim.Darker(0.3f), 3.5f, 4, 2, 0.4f});
    Path inner;
    inner.AddCircle({48, 48}, 35);
    ink.Flat(Stroke(inner, 3.0f), kOutline, 0.9f);
    // The gradient spans the inner circle from top to bottom: 48 - 35 = 13 and 48 + 35 = 83.
    ui::Gradient(ink, inner, style.back, style.backDark, 13, 83);
    Canvas portrait = Portrait(figure, pose, style, s, s, {48, 58});
    portrait.ClipTo(Mask::Fill(inner, s, s));
    c.Draw(portrait, Affine{});
    ui::InnerBevel(ink, inner, 5);
    // Drawn last and unclipped, so the star may lie across the ring.
    if (upgraded) {
        Ink li(c, 1.0f);
        icons::Star(li, {78, 78}, 30);
    }
    return c.SavePng(file);
}

}  // namespace vex::art
