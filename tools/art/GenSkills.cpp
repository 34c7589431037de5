// Writes the skills' pictures under <out>/Textures/Skills/: per skill its icon
// (Skill_NN/Skill_NN_Icon, 96 x 96) and card (Skill_NN/Skill_NN_Card, 128 x 168), the locked
// icon (skill_locked), the mine's frames (Skill_01/SkillAnimation 0-19 armed and blinking,
// 20-32 the blast), the freeze area (Skill_02/freeze_area), and the air strike's plane
// (Skill_03/airplane) and rocket frames (Skill_03/SkillAnimation 0-4 falling, 5-16 the blast),
// the air strike's target zone (Skill_03/target_zone), and the skill bar's socket (skill_slot)
// and cooldown disc (skill_countdown).

#include <cstdio>
#include <functional>
#include <string>

#include "ArtOutput.h"
#include "Effects.h"
#include "Icons.h"
#include "Palette.h"
#include "UiKit.h"

using namespace vex::art;
using namespace vex::art::palette;

namespace {

// Draws the skills' icons, cards and animation frames from a few reusable figures. The mine,
// snowflake, plane and rocket take a position and a size, so one figure serves the icon, the card
// and the in-game pictures at different scales. Every picture has its own canvas, painted back to
// front and saved through this shared object, which main must open first. The picture functions
// don't depend on each other's results, so their order in main is free.
ArtOutput out("Textures/Skills/");

using Drawing = std::function<void(Ink&, Vec2 centre, float size)>;

// Laid out on a 64-unit grid around c and scaled by k, line widths included. At s = 92, k is
// 1.4375 and the body's half width of 26 becomes about 37 pixels.
void Mine(Ink& ink, Vec2 c, float s, bool lit = true) {
    float k = s / 64.0f;
    Path body;
    body.AddEllipse(c + Vec2{0, 6} * k, 26 * k, 11 * k);
    ink.Shape(body, {Color::Hex(0x55613a), Color::Hex(0x3a4428), 3.0f * k, 4 * k, 2 * k, 0.35f});
    Path top;
    top.AddEllipse(c + Vec2{0, 0} * k, 17 * k, 7 * k);
    ink.Shape(top, {Color::Hex(0x6b7a4a), Color::Hex(0x4a5532), 2.5f * k, 2 * k, 1.5f * k, 0.4f});
    Path trigger;
    trigger.AddRoundRect(c.x - 5 * k, c.y - 9 * k, 10 * k, 7 * k, 2 * k);
    ink.Shape(trigger, {kSteel, kSteelDark, 2.2f * k, 1.5f * k, 0});
    Path light;
    light.AddCircle(c + Vec2{12, 2} * k, 3.2f * k);
    ink.Flat(light, lit ? Color::Hex(0xff3a2a) : Color::Hex(0x6a2420));
    // Only a lit mine gets the glow; unlit, the lamp is just a dark red dot.
    if (lit) effects::Glow(ink, c + Vec2{12, 2} * k, 8 * k, Color::Hex(0xff3a2a), 0.8f);
}

void Snowflake(Ink& ink, Vec2 c, float s) {
    float k = s / 64.0f;
    // The first of two passes over the same geometry. All the dark lines go down before any light
    // one, so no arm's outline cuts across a neighbour's light core.
    for (int i = 0; i < 3; ++i) {
        // Angles of 90, 150 and 210 degrees: three lines through the centre make six arms.
        float a = Radians(60.0f * static_cast<float>(i) + 90);
        Vec2 d{std::cos(a) * 24 * k, std::sin(a) * 24 * k};
        ink.Line({c - d, c + d}, 7.0f * k, kOutline);
        for (float sgn : {1.0f, -1.0f}) {
            // Each arm end carries a V pointing outwards. With k = 1 the arm is 24 long, the V's
            // legs start 13.2 out and 7.2 to each side, and they meet 20.4 out.
            Vec2 back = c + d * (sgn * 0.55f);
            Vec2 n{-d.y * 0.3f, d.x * 0.3f};
            ink.Line({back + n, c + d * (sgn * 0.85f), back - n}, 5.5f * k, kOutline);
        }
    }
    // Must repeat the first pass's points exactly. The thinner lines, 3.5 over 7, leave a dark rim
    // of 1.75 units on each side of an arm.
    for (int i = 0; i < 3; ++i) {
        float a = Radians(60.0f * static_cast<float>(i) + 90);
        Vec2 d{std::cos(a) * 24 * k, std::sin(a) * 24 * k};
        ink.Line({c - d, c + d}, 3.5f * k, Color::Hex(0xd8f6ff));
        for (float sgn : {1.0f, -1.0f}) {
            Vec2 back = c + d * (sgn * 0.55f);
            Vec2 n{-d.y * 0.3f, d.x * 0.3f};
            ink.Line({back + n, c + d * (sgn * 0.85f), back - n}, 2.5f * k, Color::Hex(0xd8f6ff));
        }
    }
    Path hub;
    // Covers the spot where the three lines cross.
    hub.AddCircle(c, 5 * k);
    ink.Flat(hub, kWhite);
}

// Side view of a propeller bomber, nose to the right.
void Plane(Ink& ink, Vec2 c, float s) {
    float k = s / 64.0f;
    // Maps grid units around c to canvas pixels; y grows downwards, so the tail fin's negative
    // values lie above the hull.
    auto p = [&](float x, float y) { return c + Vec2{x, y} * k; };
    const Color body = Color::Hex(0x6b7a4a), dark = Color::Hex(0x4a5532);
    Path tail;
    tail.AddPolygon({p(-30, -2), p(-26, -18), p(-20, -18), p(-16, -2)});
    ink.Shape(tail, {body, dark, 2.5f * k, 2 * k, 0});
    Path hull;
    hull.AddRoundPolygon({p(-32, -2), p(20, -6), p(30, -1), p(30, 5), p(20, 8), p(-30, 4)}, 4 * k);
    ink.Shape(hull, {body, dark, 3.0f * k, 3 * k, 2 * k, 0.35f});
    Path wing;
    wing.AddRoundPolygon({p(-8, 1), p(12, 1), p(4, 14), p(-10, 14)}, 2 * k);
    ink.Shape(wing, {body.Darker(0.1f), dark, 2.5f * k, 2 * k, 0});
    Path glass;
    glass.AddRoundPolygon({p(10, -5), p(20, -6), p(22, -1), p(10, -1)}, 1.5f * k);
    ink.Flat(glass, Color::Hex(0x9fd6f2));
    Path roundel;
    roundel.AddCircle(p(-14, 1), 3.5f * k);
    ink.Flat(roundel, kRed);
    Path prop;
    // A thin upright ellipse just ahead of the nose, partly transparent so it looks like a
    // spinning blade.
    prop.AddEllipse(p(32, 2), 2 * k, 11 * k);
    ink.Flat(prop, kOutline, 0.6f);
}

// The origin is the tip, with the body stretching back along negative x before the turn by angle,
// in degrees. Only the length and the flame follow len: the nose stays 12 long, the body 10 wide.
// Keep len above 12, or the tail lands ahead of the nose's base. The air strike icon, at size 56,
// passes 16 * 0.875 = 14.
void Rocket(Ink& ink, Vec2 tip, float angle, float len) {
    Affine m = Affine::Translate(tip) * Affine::Rotate(angle);
    // Blows backwards from the tail, hence the half turn, and is painted first so the body covers
    // its root.
    effects::Flame(ink, m.Apply({-len, 0}), angle + 180, len * 0.45f, len * 0.3f, 0.3f, 9);
    Path body;
    body.AddPolygon({m.Apply({-len, -5}), m.Apply({-12, -5}), m.Apply({0, 0}), m.Apply({-12, 5}),
                     m.Apply({-len, 5})});
    ink.Shape(body, {Color::Hex(0x6b7a4a), Color::Hex(0x4a5532), 2.5f, 2, 1.2f, 0.4f});
    Path head;
    head.AddPolygon({m.Apply({-12, -5}), m.Apply({0, 0}), m.Apply({-12, 5})});
    ink.Flat(head, Color::Hex(0xd8452f));
    Path fins;
    fins.AddPolygon({m.Apply({-len, -5}), m.Apply({-len + 8, -5}), m.Apply({-len, -11})});
    fins.AddPolygon({m.Apply({-len, 5}), m.Apply({-len + 8, 5}), m.Apply({-len, 11})});
    ink.Shape(fins, {Color::Hex(0x4a5532), Color::Hex(0x353d24), 2.0f, 1, 0});
}

void AirStrike(Ink& ink, Vec2 c, float s) {
    float k = s / 64.0f;
    Plane(ink, c + Vec2{0, -8} * k, s * 0.95f);
    Rocket(ink, c + Vec2{-6, 26} * k, 70, 16 * k);
    Rocket(ink, c + Vec2{12, 24} * k, 70, 16 * k);
}

// draw is given a centre and a size, so one drawing fills both the icon (size 56) and the card
// (size 92). id appears in both the folder and the file name.
struct Skill {
    std::string id;
    Color frame, back, backDark;
    Drawing draw;
};

void IconAndCard(const Skill& s) {
    // For id "01" this gives Skill_01/Skill_01, to which _Icon or _Card is added.
    std::string dir = "Skill_" + s.id + "/Skill_" + s.id;
    {
        Canvas c(96, 96);
        Ink ink(c);
        Path ring;
        ring.AddCircle({48, 48}, 43);
        ink.Shape(ring, {s.frame, s.frame.Darker(0.3f), 3.5f, 4, 2, 0.4f});
        Path inner;
        inner.AddCircle({48, 48}, 35);
        // The dark stroke straddles the disc's edge, and the gradient painted next hides its inner
        // half. About 1.5 pixels stay visible as a seam against the ring.
        ink.Flat(Stroke(inner, 3.0f), kOutline, 0.9f);
        // 13 and 83 are the top and bottom of the disc, 48 - 35 and 48 + 35; move them if the
        // radius changes.
        ui::Gradient(ink, inner, s.back, s.backDark, 13, 83);
        ui::InnerBevel(ink, inner, 5);
        s.draw(ink, {48, 50}, 56);
        out.Save(c, dir + "_Icon");
    }
    {
        Canvas c(128, 168);
        Ink ink(c);
        Path outer;
        outer.AddRoundRect(4, 4, 120, 160, 16);
        ink.Shape(outer, {s.frame, s.frame.Darker(0.25f), 3.5f, 4, 2, 0.35f});
        Path window;
        window.AddRoundRect(11, 11, 106, 146, 10);
        ink.Flat(Stroke(window, 3.0f), kOutline, 0.9f);
        ui::Gradient(ink, window, s.back, s.backDark, 11, 157);
        // Every second 30-degree wedge is painted, giving six rays with equal gaps between them.
        for (int i = 0; i < 12; i += 2) {
            float a0 = Radians(30.0f * static_cast<float>(i)),
                  a1 = Radians(30.0f * static_cast<float>(i + 1));
            Vec2 o{64, 84};
            Path ray;
            // 140 reaches past the window's farthest corner, about 90 from the centre, so the
            // rays' outer ends never show.
            ray.AddPolygon({o, o + Vec2{std::cos(a0), std::sin(a0)} * 140.0f,
                            o + Vec2{std::cos(a1), std::sin(a1)} * 140.0f});
            // Cutting each ray with the window's mask keeps the light off the card's frame.
            c.Fill(Mask::Fill(ray, 128, 168).Intersect(Mask::Fill(window, 128, 168)), kWhite,
                   0.08f);
        }
        ui::InnerBevel(ink, window, 6);
        s.draw(ink, {64, 86}, 92);
        out.Save(c, dir + "_Card");
    }
}

// Uses the same ring, disc and gradient numbers as the skill icons, so the locked icon matches
// them in size; change both together.
void Locked() {
    Canvas c(96, 96);
    Ink ink(c);
    Path ring;
    ring.AddCircle({48, 48}, 43);
    ink.Shape(ring, {kDisabled, kDisabled.Darker(0.3f), 3.5f, 4, 2, 0.4f});
    Path inner;
    inner.AddCircle({48, 48}, 35);
    ink.Flat(Stroke(inner, 3.0f), kOutline, 0.9f);
    ui::Gradient(ink, inner, Color::Hex(0x6a6c73), Color::Hex(0x43454c), 13, 83);
    ui::InnerBevel(ink, inner, 5);
    icons::Lock(ink, {48, 50}, 46);
    out.Save(c, "skill_locked");
}

// Puts its own ink on the caller's canvas, over whatever is already there. t runs from 0 to 1
// through the blast; callers keep one seed for a whole sequence and vary only t.
void Blast(Canvas& c, float t, unsigned seed) {
    Ink ink(c);
    effects::Explosion(ink, {64, 72}, 52, t, seed);
}

void MineFrames() {
    for (int i = 0; i <= 32; ++i) {
        Canvas c(128, 128);
        Ink ink(c);
        // Twenty frames hold exactly four blinks, so the step from frame 19 (dark) back to frame 0
        // (lit) keeps the rhythm.
        if (i < 20) {
            // Armed: the light blinks, on for two frames in five.
            Mine(ink, {64, 96}, 68, i % 5 < 2);
        } else {
            // Frame 20 gives t = 0 and frame 32 gives 12 / 12 = 1. The divisor has to follow the
            // number of blast frames.
            float t = static_cast<float>(i - 20) / 12.0f;
            // The mine stays for the first two blast frames, painted before the blast so the
            // explosion covers it.
            if (i < 22) Mine(ink, {64, 96}, 68, true);
            Blast(c, t, 31);
        }
        out.Save(c, "Skill_01/SkillAnimation/" + std::to_string(i));
    }
}

void FreezeArea() {
    Canvas c(256, 256);
    Ink ink(c);
    // Five faint discs, radius 124 down to 84, are stacked so the tint deepens inwards: 0.1 at the
    // outer edge and about 0.41 (1 - 0.9^5) in the middle.
    for (int i = 0; i < 5; ++i) {
        Path disc;
        disc.AddCircle({128, 128}, 124.0f - 10.0f * static_cast<float>(i));
        ink.Flat(disc, Color::Hex(0x8fe3ff), 0.1f);
    }
    Path rim;
    // A stroke 4 wide at radius 122 ends at 124, flush with the largest disc.
    rim.AddCircle({128, 128}, 122);
    ink.Flat(Stroke(rim, 4), Color::Hex(0xd8f6ff), 0.9f);
    for (int i = 0; i < 8; ++i) {
        // Eight small flakes 45 degrees apart, turned by 10. Each reaches about 10.5 from its own
        // centre, so they stay between the large middle flake and the rim.
        float a = Radians(45.0f * static_cast<float>(i) + 10);
        Snowflake(ink, Vec2{128, 128} + Vec2{std::cos(a), std::sin(a)} * 82.0f, 28);
    }
    Snowflake(ink, {128, 128}, 64);
    out.Save(c, "Skill_02/freeze_area");
}

void AirStrikeFrames() {
    {
        Canvas c(256, 112);
        Ink ink(c);
        Plane(ink, {128, 54}, 200);
        out.Save(c, "Skill_03/airplane");
    }
    for (int i = 0; i <= 16; ++i) {
        Canvas c(128, 128);
        Ink ink(c);
        if (i < 5) {
            // The tip alternates between y = 70 on even frames and 72 on odd ones, a small shake
            // while falling.
            Rocket(ink, {64 + 10, 70 + 2.0f * static_cast<float>(i % 2)}, 80, 40);
        } else {
            // Frame 5 gives t = 0 and frame 16 gives 11 / 11 = 1.
            Blast(c, static_cast<float>(i - 5) / 11.0f, 33);
        }
        out.Save(c, "Skill_03/SkillAnimation/" + std::to_string(i));
    }
}

// The skill bar's round socket: a steel ring with a dark well the icon sits in.
void Slot() {
    Canvas c(104, 104);
    Ink ink(c);
    Path ring;
    ring.AddCircle({52, 52}, 48);
    ink.Shape(ring, {kSteel, kSteelDark, 3.5f, 4, 2, 0.4f});
    Path well;
    well.AddCircle({52, 52}, 42);
    ui::Gradient(ink, well, Color::Hex(0x3a3f48), Color::Hex(0x22262d), 10, 94);
    // Stroked after the gradient, so the line shows at its full width, unlike the seam in the
    // icons.
    ink.Flat(Stroke(well, 2.5f), kOutline, 0.9f);
    out.Save(c, "skill_slot");
}

// The cooldown cover: a dark disc the size of the icon, swept away as the rest runs down.
void Countdown() {
    Canvas c(96, 96);
    Ink ink(c);
    Path disc;
    // One pixel wider in radius than the icon's ring (43), on a canvas of the same size, so the
    // two can be laid over each other unshifted.
    disc.AddCircle({48, 48}, 44);
    ink.Flat(disc, Color::Hex(0x10131a), 0.68f);
    out.Save(c, "skill_countdown");
}

// The air strike's target zone, drawn at the size it shows at level 0 (400 x 120 design
// pixels): a red band with hazard edges, down arrows where rockets fall and a crosshair centre.
void TargetZone() {
    const int w = 400, h = 120;
    Canvas c(w, h);
    Ink ink(c);
    const Color red = Color::Hex(0xe8412c);
    Path band;
    band.AddRoundRect(4, 20, w - 8, h - 40, 14);
    ink.Flat(band, red, 0.22f);
    // Slanted stripes every 28 pixels, in two rows that touch the band's top edge at y = 20 and
    // its bottom edge at y = 100.
    for (int x = 16; x < w - 16; x += 28) {
        Path stripe;
        stripe.AddPolygon({{static_cast<float>(x), 20}, {static_cast<float>(x) + 14, 20},
                           {static_cast<float>(x) + 4, 30}, {static_cast<float>(x) - 10, 30}});
        stripe.AddPolygon({{static_cast<float>(x), 90}, {static_cast<float>(x) + 14, 90},
                           {static_cast<float>(x) + 4, 100}, {static_cast<float>(x) - 10, 100}});
        // The end stripes reach into the band's rounded corners, so they are cut to its shape.
        c.Fill(Mask::Fill(stripe, w, h).Intersect(Mask::Fill(band, w, h)), Color::Hex(0xffd23a),
               0.85f);
    }
    // Comes after the stripes to cover their outer ends. The red line, half as wide, then leaves a
    // pixel of dark on each side.
    ink.Flat(Stroke(band, 4), kOutline, 0.9f);
    ink.Flat(Stroke(band, 2), red);
    // Both arrows stand 116 pixels from the centre at x = 200.
    for (float x : {84.0f, 316.0f}) {
        Path arrow;
        arrow.AddPolygon({{x - 9, 38}, {x + 9, 38}, {x + 9, 56}, {x + 18, 56}, {x, 78},
                          {x - 18, 56}, {x - 9, 56}});
        ink.Shape(arrow, {Color::Hex(0xffd23a), Color::Hex(0xd89a1a), 3.0f, 2, 0});
    }
    Path cross;
    cross.AddCircle({200, 60}, 30);
    ink.Flat(Stroke(cross, 6), kOutline, 0.9f);
    ink.Flat(Stroke(cross, 3), kWhite);
    // The ticks are horizontal only and run from 22 to 42 pixels out, crossing the ring at 30.
    for (Vec2 d : {Vec2{1, 0}, Vec2{-1, 0}}) {
        ink.Line({Vec2{200, 60} + d * 22.0f, Vec2{200, 60} + d * 42.0f}, 6, kOutline);
        ink.Line({Vec2{200, 60} + d * 22.0f, Vec2{200, 60} + d * 42.0f}, 3, kWhite);
    }
    out.Save(c, "Skill_03/target_zone");
}

}  // namespace

int main(int argc, char** argv) {
    if (!out.Open(argc, argv, "gen_skills")) return 2;
    IconAndCard({"01", Color::Hex(0x6b7a4a), Color::Hex(0xf0e2b0), Color::Hex(0xb8a070),
                 [](Ink& ink, Vec2 c, float s) {
                     // The wrapper is needed because Mine takes a fourth, defaulted argument,
                     // which a std::function call would not fill in. It also lowers the mine by 5%
                     // of its size, 4.6 pixels on the card.
                     Mine(ink, c + Vec2{0, s * 0.05f}, s);
                 }});
    IconAndCard({"02", Color::Hex(0x3d8fc0), Color::Hex(0xd9f4ff), Color::Hex(0x7cc0e0),
                 [](Ink& ink, Vec2 c, float s) { Snowflake(ink, c, s); }});
    IconAndCard({"03", Color::Hex(0xc8402e), Color::Hex(0xbfe4ff), Color::Hex(0x6fa8d8),
                 [](Ink& ink, Vec2 c, float s) { AirStrike(ink, c, s); }});
    Locked();
    MineFrames();
    FreezeArea();
    AirStrikeFrames();
    Slot();
    Countdown();
    TargetZone();
    return out.ExitCode();
}
