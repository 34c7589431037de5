/*
 * Draws each icon from coordinates on a 64-unit grid whose origin is the icon's centre, with y
 * growing downwards. P maps grid points to the canvas and Ow scales the outline to match, so an
 * icon keeps its proportions at any size. Drawing order matters throughout: outlined bodies come
 * first, details are painted over them, and the "off" slash goes last.
 */
#include "Icons.h"

#include "Palette.h"

namespace vex::art::icons {
namespace {

using namespace palette;

// Size 64 gives 3, size 32 gives 1.5.
float Ow(float size) { return 3.0f * size / 64.0f; }

// At size 32 the grid point (10, -20) lands at c + (5, -10).
Vec2 P(Vec2 c, float size, float x, float y) { return c + Vec2{x, y} * (size / 64.0f); }

}  // namespace

// The facets share corner points and together tile the whole outer polygon, so move a corner in
// every facet that uses it or the base colour shows through.
void Gem(Ink& ink, Vec2 c, float s) {
    auto p = [&](float x, float y) { return P(c, s, x, y); };
    Path outer;
    outer.AddPolygon({p(-14, -20), p(14, -20), p(27, -6), p(0, 25), p(-27, -6)});
    ink.Shape(outer, {kGem, kGemDark, Ow(s), 0, 0});
    // Facets: crown row light, pavilion split in a lit left and a dark right half.
    ink.Flat(Path().AddPolygon({p(-14, -20), p(14, -20), p(8, -6), p(-8, -6)}), kGemLight);
    ink.Flat(Path().AddPolygon({p(-14, -20), p(-8, -6), p(-27, -6)}), kGem.Lighter(0.25f));
    ink.Flat(Path().AddPolygon({p(14, -20), p(27, -6), p(8, -6)}), kGem);
    ink.Flat(Path().AddPolygon({p(-27, -6), p(-8, -6), p(0, 25)}), kGem);
    ink.Flat(Path().AddPolygon({p(8, -6), p(27, -6), p(0, 25)}), kGemDark);
    ink.Flat(Path().AddPolygon({p(-8, -6), p(8, -6), p(0, 25)}), kGem.Lighter(0.1f));
    Color edge = kGemDark.Darker(0.2f);
    // Ink::Line multiplies widths by the ink's scale; dividing by it first keeps these lines at lw
    // canvas pixels. They run along the facet seams and must follow the fills.
    float lw = Ow(s) * 0.45f;
    ink.Line({p(-27, -6), p(27, -6)}, lw / ink.Scale(), edge);
    ink.Line({p(-14, -20), p(-8, -6), p(0, 25)}, lw / ink.Scale(), edge);
    ink.Line({p(14, -20), p(8, -6), p(0, 25)}, lw / ink.Scale(), edge);
    ink.Flat(Path().AddEllipse(p(-9, -14), 4 * s / 64, 2.2f * s / 64, -20), kWhite, 0.9f);
}

// Both states build the same shape, so earned and unearned stars line up in a row; the unearned
// one has no highlight or glint.
void Star(Ink& ink, Vec2 c, float s, bool earned) {
    Path shape;
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Even points are tips and odd ones notches, 36 degrees apart, starting at -90, which is
        // straight up.
        float r = (i % 2 == 0 ? 29.0f : 13.5f) * s / 64.0f;
        float t = Radians(-90.0f + 36.0f * static_cast<float>(i));
        // A five-pointed star reaches 29 above its centre but only about 23.5 below; moving it
        // down by 2 evens this to 27 and 25.5.
        pts.push_back(c + Vec2{std::cos(t), std::sin(t)} * r + Vec2{0, 2.0f * s / 64});
    }
    shape.AddRoundPolygon(pts, 3.0f * s / 64.0f);
    if (earned) {
        ink.Shape(shape, {kGold, kGoldShade, Ow(s), 6.0f * s / 64, 2.5f * s / 64, 0.55f});
        ink.Flat(Path().AddEllipse(P(c, s, -7, -6), 3.5f * s / 64, 2.2f * s / 64, -30), kWhite,
                 0.85f);
    } else {
        ink.Shape(shape, {Color::Hex(0x5b5048), Color::Hex(0x463c35), Ow(s), 5.0f * s / 64, 0});
    }
}

void Energy(Ink& ink, Vec2 c, float s) {
    auto p = [&](float x, float y) { return P(c, s, x, y); };
    Path bolt;
    // The points follow the bolt's outline in order. It reaches 28 up and down, so with the 3-unit
    // outline it ends at 31, inside the 32 available.
    bolt.AddRoundPolygon({p(6, -28), p(-16, 4), p(-2, 4), p(-8, 28), p(16, -6), p(2, -6), p(10, -28)},
                         1.5f * s / 64);
    ink.Shape(bolt, {kEnergy, Color::Hex(0xf09a1a), Ow(s), 5.0f * s / 64, 2.0f * s / 64, 0.6f});
}

void Coin(Ink& ink, Vec2 c, float s) {
    Path rim;
    rim.AddCircle(c, 26.0f * s / 64);
    ink.Shape(rim, {kGold, kGoldShade, Ow(s), 5.0f * s / 64, 2.5f * s / 64, 0.5f});
    Path inner;
    inner.AddCircle(c, 17.0f * s / 64);
    ink.Flat(Stroke(inner, 2.5f * s / 64), kGoldShade);
    Path mark;
    mark.AddRoundRect(c.x - 3.5f * s / 64, c.y - 10 * s / 64, 7 * s / 64, 20 * s / 64, 3 * s / 64);
    ink.Flat(mark, kGoldShade.Darker(0.1f));
}

void Lock(Ink& ink, Vec2 c, float s) {
    auto p = [&](float x, float y) { return P(c, s, x, y); };
    float k = s / 64.0f;
    Path shackle;
    shackle.MoveTo(p(-13, -2)).LineTo(p(-13, -12));
    Path arch;
    std::vector<Vec2> pts;
    for (int i = 0; i <= 24; ++i) {
        // With y downwards, 180 to 360 degrees passes over the top: (-13, -12), then (0, -25),
        // then (13, -12).
        float t = Radians(180.0f + 180.0f * static_cast<float>(i) / 24.0f);
        pts.push_back(p(13 * std::cos(t), -12 + 13 * std::sin(t)));
    }
    std::vector<Vec2> line{p(-13, 2)};
    line.insert(line.end(), pts.begin(), pts.end());
    line.push_back(p(13, 2));
    // An open line has no inside for Ink::Outline, so the outline is a wider dark stroke beneath:
    // 14 wide against 8 leaves 3 on each side.
    Path sh = StrokePolyline(line, 8.0f * k + 2 * Ow(s));
    ink.Flat(sh, kOutline);
    ink.Flat(StrokePolyline(line, 8.0f * k), kSteel);
    ink.Flat(StrokePolyline({p(-15.5f, 0), p(-15.5f, -10)}, 2.0f * k), kWhite, 0.5f);
    Path body;
    // Drawn after the shackle to hide its ends: the legs stop at y = 2, while the body starts at
    // -4.
    body.AddRoundRect(c.x - 20 * k, c.y - 4 * k, 40 * k, 30 * k, 6 * k);
    ink.Shape(body, {kGold, kGoldShade, Ow(s), 6 * k, 2.5f * k, 0.5f});
    Path hole;
    hole.AddCircle(p(0, 8), 4.5f * k);
    // Circle and slot overlap within one path, so they must wind the same way; opposite directions
    // would cancel and leave the overlap empty.
    hole.AddPolygon({p(-2.5f, 9), p(2.5f, 9), p(3.5f, 18), p(-3.5f, 18)});
    ink.Flat(hole, kOutline);
}

void Close(Ink& ink, Vec2 c, float s) {
    float k = s / 64.0f;
    // Both strokes share one path so the cross gets a single silhouette; as separate shapes, the
    // second's outline would cut across the first.
    Path x;
    x.AddCapsule(P(c, s, -15, -15), P(c, s, 15, 15), 7 * k);
    x.AddCapsule(P(c, s, 15, -15), P(c, s, -15, 15), 7 * k);
    ink.Shape(x, {kWhite, Color::Hex(0xcfd6de), Ow(s), 4 * k, 0});
}

void Pause(Ink& ink, Vec2 c, float s) {
    float k = s / 64.0f;
    for (float dx : {-10.0f, 10.0f}) {
        Path bar;
        // The bars cover -16..-4 and 4..16; their 3-unit outlines leave a gap of 2 between them.
        bar.AddRoundRect(c.x + (dx - 6) * k, c.y - 20 * k, 12 * k, 40 * k, 4 * k);
        ink.Shape(bar, {kWhite, Color::Hex(0xcfd6de), Ow(s), 4 * k, 0});
    }
}

void Speaker(Ink& ink, Vec2 c, float s, bool on) {
    auto p = [&](float x, float y) { return P(c, s, x, y); };
    float k = s / 64.0f;
    Path spk;
    spk.AddRoundPolygon({p(-22, -8), p(-10, -8), p(4, -21), p(4, 21), p(-10, 8), p(-22, 8)}, 2 * k);
    ink.Shape(spk, {kWhite, Color::Hex(0xcfd6de), Ow(s), 4 * k, 0});
    if (on) {
        // The waves are arcs around (4, 0), the front of the cone. The outer one's dark stroke
        // starts at 21 - 5.5 = 15.5, beyond the inner one's white, which ends at 14.5.
        for (float r : {12.0f, 21.0f}) {
            std::vector<Vec2> arc;
            for (int i = 0; i <= 16; ++i) {
                float t = Radians(-45.0f + 90.0f * static_cast<float>(i) / 16.0f);
                arc.push_back(p(4 + r * std::cos(t), r * std::sin(t)));
            }
            ink.Flat(StrokePolyline(arc, 5 * k + 2 * Ow(s)), kOutline);
            ink.Flat(StrokePolyline(arc, 5 * k), kWhite);
        }
    } else {
        Slash(ink, c, s);
    }
}

void Note(Ink& ink, Vec2 c, float s, bool on) {
    auto p = [&](float x, float y) { return P(c, s, x, y); };
    float k = s / 64.0f;
    Path note;
    note.AddEllipse(p(-12, 16), 9 * k, 7 * k, -20);
    note.AddEllipse(p(14, 10), 9 * k, 7 * k, -20);
    note.AddRect(c.x - 6 * k, c.y - 20 * k, 5 * k, 36 * k);
    note.AddRect(c.x + 19 * k, c.y - 26 * k, 5 * k, 36 * k);
    note.AddPolygon({p(-6, -20), p(24, -26), p(24, -16), p(-6, -10)});
    // Heads, stems and beam are outlined as one path, so no dark lines appear where they join; the
    // white fill then covers the inside.
    ink.Outline(note, Ow(s));
    ink.Flat(note, kWhite);
    if (!on) Slash(ink, c, s);
}

// Callers pass the icon's own centre and size, and call this after everything else so that the bar
// stays on top.
void Slash(Ink& ink, Vec2 c, float s) {
    float k = s / 64.0f;
    Path slash;
    slash.AddCapsule(P(c, s, -22, -22), P(c, s, 22, 22), 4.5f * k);
    ink.Shape(slash, {kRed, kRed.Darker(0.25f), Ow(s), 3 * k, 0});
}

}  // namespace vex::art::icons
