// Writes the battle screen's pictures: the heads-up display and the unit bar's pieces under
// <out>/Textures/UI/Gameplay/, the tutorial pointers under <out>/Textures/UI/Tutorial/, and the
// result dialog's banners, stars and reward icons under <out>/Textures/UI/Dialog/LevelComplete/.
// The banners carry their word in the game's fonts, in English, simplified and traditional
// Chinese.

#include <cstdio>
#include <string>

#include "ArtOutput.h"
#include "Icons.h"
#include "Palette.h"
#include "TextArt.h"
#include "UiKit.h"

using namespace vex::art;
using namespace vex::art::palette;

namespace {

// Draws each picture from vector shapes in code and saves it as one image. Nearly every block
// follows the same path: make a Canvas of the final pixel size, wrap it in an Ink, paint shapes
// from back to front, then hand the canvas to the shared `out` under a name relative to its root.
// Later shapes cover earlier ones, so the order of drawing calls is part of the design. main opens
// `out` before any drawing function runs; those functions do not depend on each other's results.
// Helpers such as CounterPlate, Skull, ZombieHead and LevelTitle are reused at several sizes.
ArtOutput out("Textures/UI/");

// The panel colours are shared: kPanelDark also grounds the progress track, the Battle bar and the
// normal price tag, and kPanelFace fills the Battle bar, so a change here moves all of them
// together.
const Color kPanelDark = Color::Hex(0x3b3530);
const Color kPanelFace = Color::Hex(0x5a4d42);

// A dark rounded counter plate with an icon disc at its left end.
void CounterPlate(Ink& ink, float w, float h) {
    // The plate starts at 0.45 h, behind the disc, and ends 4 px short of the right edge. For 200
    // x 56 it runs from x = 25.2 to 196 and from y = 6 to 50, with a radius of 22, half its
    // height, which makes the ends full half circles.
    Path plate;
    plate.AddRoundRect(h * 0.45f, 6, w - h * 0.45f - 4, h - 12, (h - 12) * 0.5f);
    ink.Shape(plate, {kPanelDark.WithAlpha(0.92f), kPanelDark.Darker(0.2f), 3.5f, 3, 0});
    Path inner;
    inner.AddRoundRect(h * 0.45f + 4, 10, w - h * 0.45f - 12, h - 20, (h - 20) * 0.5f);
    ink.Flat(inner, kPanelFace, 0.55f);
    // Drawn last so that it hides the plate's left end. Its centre is (h/2, h/2), which is why
    // callers with h = 56 put their icon at (28, 28); a different height needs a different icon
    // position.
    Path disc;
    disc.AddCircle({h * 0.5f, h * 0.5f}, h * 0.5f - 3);
    ink.Shape(disc, {Color::Hex(0x6e5e50), Color::Hex(0x4a3f36), 3.5f, 3, 2, 0.35f});
}

// Draws a skull around c on a 40-unit design. Offsets, radii and line widths are all multiplied by
// k, so the proportions hold at any size; s = 34 gives k = 0.85.
void Skull(Ink& ink, Vec2 c, float s) {
    float k = s / 40.0f;
    // Cranium and jaw go into one path and are painted by a single Shape call, so they are styled
    // as one form instead of two stacked pieces.
    Path head;
    head.AddEllipse(c + Vec2{0, -3} * k, 14 * k, 13 * k);
    head.AddRoundRect(c.x - 8 * k, c.y + 4 * k, 16 * k, 9 * k, 3 * k);
    ink.Shape(head, {Color::Hex(0xf2ecd8), Color::Hex(0xc8bea0), 3.0f * k, 3 * k, 0});
    for (float dx : {-5.5f, 5.5f}) {
        Path eye;
        eye.AddEllipse(c + Vec2{dx, -2} * k, 4 * k, 4.5f * k);
        ink.Flat(eye, kOutline);
    }
    Path nose;
    nose.AddPolygon({c + Vec2{0, 3} * k, c + Vec2{-2, 7} * k, c + Vec2{2, 7} * k});
    ink.Flat(nose, kOutline);
    // The tooth gaps run from 9 to 13 units below the centre, ending level with the jaw's lower
    // edge at 4 + 9 = 13. Changing the jaw's height means moving these too.
    for (float dx : {-4.0f, 0.0f, 4.0f})
        ink.Line({c + Vec2{dx, 9} * k, c + Vec2{dx, 13} * k}, 1.4f * k, kOutline);
}

// The walker's head in profile, facing left (the way zombies come).
void ZombieHead(Ink& ink, Vec2 c, float s) {
    // Coordinates below are on a 48-unit design; s = 44 gives k of about 0.92.
    float k = s / 48.0f;
    // Negates x, so the head is written facing right and comes out facing left. The eye at x = 8.5
    // lands 8.5 k to the left of c. Every feature must go through p, or it ends up on the wrong
    // side of the face.
    auto p = [&](float x, float y) { return c + Vec2{-x, y} * k; };
    Path head;
    head.AddRoundPolygon(
        {p(-9, 10), p(-12, -4), p(-6, -15), p(6, -16), p(14, -8), p(16, 2), p(12, 11), p(2, 14)},
        5 * k);
    ink.Shape(head, {kZombieSkin, kZombieSkin.Darker(0.25f), 3.0f * k, 4 * k, 1.5f * k, 0.3f});
    Path socket;
    socket.AddEllipse(p(8, -3), 4.6f * k, 4.2f * k);
    ink.Flat(socket, Color::Hex(0x4a5a3a));
    Path eye;
    eye.AddCircle(p(8.5f, -3), 2.8f * k);
    ink.Flat(eye, kZombieEye);
    ink.Line({p(3, -9), p(13, -8)}, 2.2f * k, kOutline);
    Path mouth;
    mouth.AddPolygon({p(6, 5), p(15, 4), p(13, 10), p(7, 9.5f)});
    ink.Flat(mouth, Color::Hex(0x3a1f24));
    // Each hair ends 2 units further back and 4 units higher than its root. Because p mirrors x,
    // the tufts lean to the right on the canvas, away from the face.
    for (Vec2 hair : {Vec2{-4, -15}, Vec2{0, -16.5f}, Vec2{4, -16}})
        ink.Line({p(hair.x, hair.y), p(hair.x - 2, hair.y - 4)}, 1.8f * k, Color::Hex(0x3d3530));
}

void Hud() {
    {
        Canvas c(200, 56);
        Ink ink(c);
        CounterPlate(ink, 200, 56);
        icons::Coin(ink, {28, 28}, 40);
        out.Save(c, "Gameplay/gold_counter");
    }
    {
        Canvas c(160, 56);
        Ink ink(c);
        CounterPlate(ink, 160, 56);
        Skull(ink, {28, 28}, 34);
        out.Save(c, "Gameplay/dead_counter");
    }
    {
        // Progress track: a recessed bar with wave ticks; the fill is clipped in x by the game.
        Canvas bg(360, 28);
        Ink ink(bg);
        Path track;
        // The track covers x = 3 to 357 and y = 4 to 24. The fill below is inset 3 px from it on
        // each side, on a canvas of the same size, so the two pictures line up when placed at the
        // same spot.
        track.AddRoundRect(3, 4, 354, 20, 10);
        ink.Shape(track, {kPanelDark, kPanelDark.Darker(0.2f), 3.5f, 0, 0});
        ui::InnerBevel(ink, track, 5);
        for (int i = 1; i < 4; ++i) {
            // Three ticks split the 354 px track into quarters, at x = 91.5, 180 and 268.5. The
            // loop starts at 1 and stops before 4 so that no tick falls on the rounded ends.
            float x = 3 + 354.0f * static_cast<float>(i) / 4.0f;
            ink.Line({{x, 8}, {x, 20}}, 2.0f, Color::Hex(0x7a6a5c), 0.8f);
        }
        out.Save(bg, "Gameplay/zombie_progress_bg");
        Canvas fill(360, 28);
        Ink fi(fill);
        Path bar;
        bar.AddRoundRect(6, 7, 348, 14, 7);
        // The last two numbers are the bar's own top and bottom, 7 and 7 + 14 = 21, so the whole
        // colour range is used inside the bar. Move them whenever the bar's y or height changes.
        ui::Gradient(fi, bar, Color::Hex(0xb8e06a), Color::Hex(0x5f9a3a), 7, 21);
        Path gloss;
        gloss.AddRoundRect(10, 8.5f, 340, 4, 2);
        fi.Flat(gloss, kWhite, 0.35f);
        out.Save(fill, "Gameplay/zombie_progress_fill");
        Canvas icon(48, 48);
        Ink ii(icon);
        ZombieHead(ii, {24, 25}, 44);
        out.Save(icon, "Gameplay/zombie_progress_icon");
    }
    {
        Canvas c(88, 88);
        Ink ink(c);
        Path ring;
        ring.AddCircle({44, 46}, 38);
        ink.Shape(ring, {kButtonRed, kButtonRed.Darker(0.3f), 4.0f, 4, 2.5f, 0.4f});
        Path inner;
        inner.AddCircle({44, 46}, 30);
        // The dark edge goes down before the face, which then covers the part of the stroke lying
        // inside the circle and leaves only its outer side visible.
        ink.Flat(Stroke(inner, 3.0f), kOutline, 0.85f);
        ui::Gradient(ink, inner, Color::Hex(0xf2e6cc), Color::Hex(0xc9b48a), 16, 76);
        ZombieHead(ink, {44, 48}, 46);
        // "!" badge in the corner.
        Path badge;
        badge.AddCircle({70, 18}, 13);
        ink.Shape(badge, {kButtonYellow, kButtonYellow.Darker(0.3f), 3.0f, 2, 1.5f, 0.5f});
        Path bang;
        // The tapered bar and the round dot share one path, so one Flat call paints the whole
        // exclamation mark.
        bang.AddRoundPolygon({{67.5f, 9}, {72.5f, 9}, {71.2f, 21}, {68.8f, 21}}, 1.5f);
        bang.AddCircle({70, 25.5f}, 2.4f);
        ink.Flat(bang, kOutline);
        out.Save(c, "Gameplay/new_enemy");
    }
    {
        Canvas c(72, 72);
        Ink ink(c);
        Path disc;
        disc.AddCircle({36, 37}, 31);
        ink.Shape(disc, {kButtonBlue, kButtonBlue.Darker(0.3f), 4.0f, 4, 2.5f, 0.4f});
        icons::Pause(ink, {36, 37}, 34);
        out.Save(c, "Gameplay/pause_button");
    }
}

// The plate the level title's label sits on: a wide ribbon with folded tails, drawn on a 420 x 110
// design and scaled to the size asked.
void LevelTitle(int w, int h, const std::string& name) {
    Canvas c(w, h);
    // The ink's scale follows the width alone, so line widths grow evenly even when the shapes are
    // stretched by different factors in x and y.
    Ink ink(c, static_cast<float>(w) / 420.0f);
    // At 420 x 110 both factors are 1. At 640 x 140 they are about 1.52 and 1.27, so shapes come
    // out somewhat wider in proportion than designed. Paths are built in design units and must
    // pass through T before being drawn.
    Affine m = Affine::ScaleBy(static_cast<float>(w) / 420.0f, static_cast<float>(h) / 110.0f);
    auto T = [&](Path p) { return p.Transformed(m); };
    const Color ribbon = Color::Hex(0xc8402e), fold = Color::Hex(0x8a2a20);
    // s mirrors one tail to both sides: x is 370 or 50, and the outer corners reach 416 or 4. The
    // tails come before the band so that it covers most of their inner ends and they look folded
    // behind it.
    for (float s : {1.0f, -1.0f}) {
        float x = 210 + s * 160;
        Path tail;
        tail.AddPolygon({{x, 40}, {x + s * 46, 40}, {x + s * 30, 62}, {x + s * 46, 84}, {x, 84}});
        ink.Shape(T(tail), {fold, fold.Darker(0.2f), 3.5f, 3, 0});
    }
    Path band;
    band.AddRoundPolygon({{30, 22}, {390, 22}, {380, 78}, {40, 78}}, 8);
    ink.Shape(T(band), {ribbon, ribbon.Darker(0.25f), 4.0f, 6, 2.5f, 0.4f});
    Path inner;
    inner.AddRoundPolygon({{46, 30}, {374, 30}, {366, 70}, {54, 70}}, 6);
    // Stroke turns the already transformed path into a new one and knows nothing of the ink, so
    // its width is scaled by hand: 2.5 becomes about 3.8 at a width of 640.
    ink.Flat(Stroke(T(inner), 2.5f * ink.Scale()), kGold, 0.9f);
    for (float x : {64.0f, 356.0f}) {
        Path star;
        star.AddStar({x, 50}, 9, 4, 5, -90);
        ink.Shape(T(star), {kGold, kGoldShade, 2.5f, 1.5f, 0});
    }
    out.Save(c, name);
}

// The battle screen's pieces under the names the scene asks for.
void Battle() {
    {
        Canvas c(300, 56);
        Ink ink(c);
        Path plate;
        plate.AddRoundRect(4, 6, 292, 44, 22);
        ink.Shape(plate, {kPanelDark.WithAlpha(0.92f), kPanelDark.Darker(0.2f), 3.5f, 3, 0});
        Path inner;
        inner.AddRoundRect(10, 11, 280, 34, 17);
        ink.Flat(inner, kPanelFace, 0.55f);
        ui::InnerBevel(ink, inner, 4);
        out.Save(c, "Battle/hud_bar");
    }
    {
        // A dented helmet split by a crack.
        Canvas c(48, 48);
        Ink ink(c);
        Path helmet;
        helmet.MoveTo({6, 32});
        helmet.CubicTo({6, 6}, {42, 6}, {42, 32});
        helmet.LineTo({45, 35});
        helmet.LineTo({3, 35});
        helmet.Close();
        ink.Shape(helmet, {kOlive, kOliveDark, 3.0f, 4, 2, 0.4f});
        ink.Line({{26, 11}, {22, 19}, {27, 24}, {23, 33}}, 2.4f, kOutline);
        Path dent;
        dent.AddEllipse({33, 22}, 4, 2.5f, -30);
        ink.Flat(dent, kOliveDark);
        out.Save(c, "Battle/units_dead_icon");
    }
    {
        Canvas c(48, 48);
        Ink ink(c);
        ZombieHead(ink, {24, 25}, 44);
        out.Save(c, "Battle/zombie_head_icon");
    }
    // Same design as the Gameplay/level_title picture that main asks for, drawn afresh at this
    // size instead of being resampled.
    LevelTitle(640, 140, "Battle/level_title_ribbon");
    {
        Canvas c(96, 96);
        Ink ink(c);
        Path disc;
        disc.AddCircle({48, 49}, 40);
        ink.Shape(disc, {kButtonRed, kButtonRed.Darker(0.3f), 4.0f, 5, 3, 0.4f});
        Path ring;
        ring.AddCircle({48, 49}, 31);
        ink.Flat(Stroke(ring, 3.0f), kButtonYellow, 0.9f);
        Path bang;
        bang.AddRoundPolygon({{42, 24}, {54, 24}, {51, 56}, {45, 56}}, 3);
        bang.AddCircle({48, 67}, 6);
        ink.Shape(bang, {kWhite, Color::Hex(0xf0e0d0), 3.0f, 1.5f, 0});
        out.Save(c, "Battle/new_enemy_badge");
    }
}

// Round share button: three linked dots on blue.
void ShareButton() {
    Canvas c(64, 64);
    Ink ink(c);
    Path disc;
    disc.AddCircle({32, 33}, 28);
    ink.Shape(disc, {kButtonBlue, kButtonBlue.Darker(0.3f), 3.5f, 4, 2.5f, 0.4f});
    // a is the left dot, b the upper right and d the lower right. Listing them as b, a, d lets a
    // single polyline form both links.
    Vec2 a{22, 33}, b{41, 22}, d{41, 44};
    // The 7 px dark line under the 3.5 px white one leaves a 1.75 px border on each side. The dots
    // follow so that they cover the line's ends and its bend.
    ink.Line({b, a, d}, 7.0f, kOutline);
    ink.Line({b, a, d}, 3.5f, kWhite);
    for (Vec2 p : {a, b, d}) {
        Path dot;
        dot.AddCircle(p, 6);
        ink.Shape(dot, {kWhite, Color::Hex(0xd8e8f8), 2.5f, 1.5f, 0});
    }
    out.Save(c, "Dialog/LevelComplete/share_twitter");
}

void UnitBar() {
    // One outline serves the frame, the countdown shade and the jammed wash. All three use a 104 x
    // 120 canvas, so the translucent overlays match the frame exactly when laid over it; change
    // the slot's shape here and not in one block.
    Path slot;
    slot.AddRoundRect(4, 4, 96, 112, 14);
    {
        Canvas c(104, 120);
        Ink ink(c);
        ink.Shape(slot, {Color::Hex(0x6e5e50), Color::Hex(0x4a3f36), 3.5f, 4, 2, 0.35f});
        Path well;
        well.AddRoundRect(10, 10, 84, 80, 10);
        ink.Flat(Stroke(well, 2.5f), kOutline, 0.8f);
        ui::Gradient(ink, well, Color::Hex(0xf0e2c0), Color::Hex(0xc8ad7e), 10, 90);
        ui::InnerBevel(ink, well, 5);
        out.Save(c, "Gameplay/unit_slot");
    }
    {
        Canvas c(104, 120);
        Ink ink(c);
        // Only a translucent wash is stored, so the slot beneath stays visible through it.
        ink.Flat(slot, Color::Hex(0x1a1614), 0.6f);
        out.Save(c, "Gameplay/unit_slot_countdown");
    }
    {
        // Jammed: red wash, the signal mark struck through.
        Canvas c(104, 120);
        Ink ink(c);
        ink.Flat(slot, Color::Hex(0x8a1a14), 0.45f);
        Vec2 o{52, 74};
        for (int k = 0; k < 3; ++k) {
            float r = 10.0f + 10.0f * static_cast<float>(k);
            std::vector<Vec2> arc;
            for (int s = 0; s <= 12; ++s) {
                // Angles run from -135 to -45 degrees in 12 steps. Canvas y grows downwards, so
                // -90 points up and the arcs fan out above o. With radii 10, 20 and 30 their tops
                // sit at y = 64, 54 and 44.
                float a = Radians(-135.0f + 90.0f * static_cast<float>(s) / 12.0f);
                arc.push_back(o + Vec2{std::cos(a), std::sin(a)} * r);
            }
            ink.Line(arc, 7.5f, kOutline);
            ink.Line(arc, 4.5f, kWhite);
        }
        Path dot;
        dot.AddCircle(o, 4.5f);
        ink.Shape(dot, {kWhite, kWhite, 2.5f, 0, 0});
        icons::Slash(ink, {52, 58}, 80);
        out.Save(c, "Gameplay/unit_block");
    }
    // The unit bar's price tags, 92x28: the coin at the left end, the digits (up to four)
    // in the 60 px right of it. Dark while the player can pay, pale while the gold is short.
    for (bool shortOfGold : {false, true}) {
        // Only the pill and the coin are painted; the space for the digits stays blank. Both tags
        // share one geometry and differ only in the ground colour, so swapping them does not shift
        // anything.
        Canvas c(92, 28);
        Ink ink(c);
        Path pill;
        pill.AddRoundRect(3, 3, 86, 22, 11);
        Color ground = shortOfGold ? kCream : kPanelDark;
        ink.Shape(pill, {ground, ground.Darker(0.2f), 3.0f, 0, 0});
        icons::Coin(ink, {15, 14}, 22);
        out.Save(c, shortOfGold ? "Gameplay/price_tag_short" : "Gameplay/price_tag");
    }
}

void UnitOverlay() {
    // Makes one 64 x 10 layer of a unit's bar. With back set it draws the dark frame and trough
    // and ignores both colours, which is why bar_bg passes empty ones. Otherwise it draws a fill
    // in exactly the trough's rectangle, x = 2.5 to 61.5 and y = 2.5 to 7.5, so a fill placed at
    // the same position sits inside the frame.
    auto bar = [](const std::string& name, Color top, Color bottom, bool back) {
        Canvas c(64, 10);
        Ink ink(c);
        Path r;
        if (back) {
            r.AddRoundRect(1, 1, 62, 8, 4);
            ink.Flat(r, kOutline, 0.9f);
            Path in;
            in.AddRoundRect(2.5f, 2.5f, 59, 5, 2.5f);
            ink.Flat(in, Color::Hex(0x4a3f36));
        } else {
            r.AddRoundRect(2.5f, 2.5f, 59, 5, 2.5f);
            ui::Gradient(ink, r, top, bottom, 2.5f, 7.5f);
            Path gloss;
            gloss.AddRect(3, 3, 58, 1.5f);
            ink.Flat(gloss, kWhite, 0.35f);
        }
        out.Save(c, "Gameplay/" + name);
    };
    bar("bar_bg", {}, {}, true);
    bar("bar_health", Color::Hex(0x8fe05a), Color::Hex(0x3f9a2a), false);
    bar("bar_shoot", Color::Hex(0xffd85a), Color::Hex(0xe08a1a), false);
    bar("bar_upgrade", Color::Hex(0x8fd0ff), Color::Hex(0x2a7ad8), false);
    {
        // Reload: two chasing arrows on yellow.
        Canvas c(40, 40);
        Ink ink(c);
        Path disc;
        disc.AddCircle({20, 20}, 17);
        ink.Shape(disc, {kButtonYellow, kButtonYellow.Darker(0.3f), 3.0f, 2.5f, 1.5f, 0.5f});
        for (int h = 0; h < 2; ++h) {
            std::vector<Vec2> arc;
            // The arcs cover 20 to 150 and 200 to 330 degrees. The 50 degrees left free after each
            // one make room for its arrowhead.
            float a0 = 180.0f * static_cast<float>(h) + 20;
            for (int s = 0; s <= 10; ++s) {
                float a = Radians(a0 + 130.0f * static_cast<float>(s) / 10.0f);
                arc.push_back(Vec2{20, 20} + Vec2{std::cos(a), std::sin(a)} * 9.5f);
            }
            ink.Line(arc, 3.2f, kOutline);
            float a = Radians(a0 + 130.0f);
            Vec2 tip = Vec2{20, 20} + Vec2{std::cos(a), std::sin(a)} * 9.5f;
            // dir is the tangent in the direction of growing angle, clockwise on screen, and n
            // points outwards from the centre. The head thus reaches 5 px past the arc's end with
            // a base 9 px wide across it. Reversing the arc's direction would require negating
            // dir.
            Vec2 dir{-std::sin(a), std::cos(a)};
            Vec2 n{std::cos(a), std::sin(a)};
            Path head;
            head.AddPolygon({tip + dir * 5, tip + n * 4.5f, tip - n * 4.5f});
            ink.Flat(head, kOutline);
        }
        out.Save(c, "Gameplay/reload_alert");
    }
    {
        Canvas c(40, 40);
        Ink ink(c);
        Path disc;
        disc.AddCircle({20, 20}, 17);
        ink.Shape(disc, {kButtonGreen, kButtonGreen.Darker(0.3f), 3.0f, 2.5f, 1.5f, 0.5f});
        Path arrow;
        arrow.AddPolygon(
            {{20, 7}, {31, 19}, {24.5f, 19}, {24.5f, 31}, {15.5f, 31}, {15.5f, 19}, {9, 19}});
        ink.Shape(arrow, {kWhite, Color::Hex(0xd8e8d0), 2.5f, 1.5f, 0});
        out.Save(c, "Gameplay/upgrade_alert");
    }
}

void Tutorial() {
    {
        Canvas c(64, 80);
        Ink ink(c);
        Path arrow;
        arrow.AddRoundPolygon({{22, 4}, {42, 4}, {42, 40}, {58, 40}, {32, 76}, {6, 40}, {22, 40}},
                              3);
        ink.Shape(arrow, {kButtonYellow, kButtonYellow.Darker(0.3f), 4.0f, 4, 2.5f, 0.5f});
        out.Save(c, "Tutorial/arrow");
    }
    {
        // Pointing hand; the fingertip is at the top left.
        Canvas c(64, 64);
        Ink ink(c);
        // The rightmost transform applies first: the hand is modelled upright around its own
        // origin, turned 35 degrees to the left, then moved to (34, 36). The finger's end at (0,
        // -30) lands near (16.8, 11.4).
        Affine m = Affine::Translate(34, 36) * Affine::Rotate(-35);
        auto P = [&](float x, float y) { return m.Apply({x, y}); };
        Path hand;
        // The finger runs down to y = -6 while the palm begins at -10, and the thumb also starts
        // inside the palm. These overlaps join the parts into one hand; without them gaps would
        // show.
        hand.AddCapsule(P(0, -30), P(0, -6), 5.5f);                                 // index finger
        hand.AddRoundPolygon({P(-12, -10), P(12, -10), P(14, 14), P(-10, 18)}, 7);  // palm
        hand.AddCapsule(P(-12, 0), P(-20, -10), 5);                                 // thumb
        ink.Shape(hand, {kWhite, Color::Hex(0xd4dbe2), 3.5f, 3, 0});
        for (float x : {-1.0f, 6.0f}) ink.Line({P(x + 1, -8), P(x + 4, -2)}, 1.6f, kOutline, 0.6f);
        // Painted after the hand so that it hides the palm's lower edge.
        Path cuff;
        cuff.AddRoundPolygon({P(-11, 16), P(14, 12), P(16, 22), P(-9, 26)}, 3);
        ink.Shape(cuff, {kButtonBlue, kButtonBlue.Darker(0.3f), 3.0f, 2, 0});
        out.Save(c, "Tutorial/hand");
    }
    {
        Canvas c(320, 96);
        Ink ink(c);
        Path bubble;
        bubble.AddRoundRect(6, 6, 308, 70, 20);
        // The tail's upper edge is at y = 70, 6 px inside the bubble, whose bottom is at 76, so
        // the two join without a seam.
        bubble.AddPolygon({{40, 70}, {70, 70}, {44, 92}});
        ink.Shape(bubble, {Color::Hex(0xfff8e6), Color::Hex(0xe8d8b0), 4.0f, 4, 0});
        out.Save(c, "Tutorial/hint");
    }
}

// One result banner: a ribbon and its word. Victory is gold on green, defeat grey on red.
void Banner(const std::string& name, const std::string& word, TextArt::Script script,
            bool victory) {
    const int w = 480, h = 200;
    Canvas c(w, h);
    Ink ink(c);
    Color band = victory ? Color::Hex(0x3f9a3a) : Color::Hex(0x8a2a24);
    Color tailColor = band.Darker(0.3f);
    // x is 410 or 70, and the tails reach out to 470 or 10. They are drawn first so that the
    // ribbon overlaps their inner ends.
    for (float s : {1.0f, -1.0f}) {
        float x = 240 + s * 170;
        Path tail;
        tail.AddPolygon(
            {{x, 92}, {x + s * 60, 92}, {x + s * 42, 122}, {x + s * 60, 152}, {x, 152}});
        ink.Shape(tail, {tailColor, tailColor.Darker(0.2f), 4.0f, 3, 0});
    }
    Path ribbon;
    ribbon.MoveTo({40, 80});
    // A quadratic curve passes halfway between its control point and the middle of its ends, so at
    // x = 240 the top edge is at y = 65 and the lower one at 136. Text and decorations are placed
    // to suit these values, not the control points.
    ribbon.QuadTo({240, 50}, {440, 80});
    ribbon.LineTo({430, 150});
    ribbon.QuadTo({240, 122}, {50, 150});
    ribbon.Close();
    ink.Shape(ribbon, {band, band.Darker(0.25f), 4.0f, 7, 3, 0.35f});
    if (victory) {
        // Sparkles and confetti over the ribbon (not stars: the dialog shows the earned ones).
        const Vec2 sparkles[5] = {{120, 52}, {178, 30}, {240, 18}, {302, 30}, {360, 52}};
        for (int i = 0; i < 5; ++i) {
            // The middle sparkle is the larger one, crowning the arch that the five positions
            // form.
            float r = i == 2 ? 17.0f : 12.0f;
            Path glint;
            glint.AddStar(sparkles[i], r, r * 0.28f, 4);
            ink.Shape(glint, {Color::Hex(0xfff3a0), kGoldShade, 2.5f, 1.5f, 0});
        }
        const Color confetti[3] = {kButtonBlue, kButtonRed, kButtonYellow};
        const Vec2 bits[8] = {{92, 70}, {140, 24}, {206, 40}, {214, 10},
                              {268, 8}, {278, 42}, {336, 22}, {390, 68}};
        for (int i = 0; i < 8; ++i) {
            Path bit;
            bit.AddRoundRect(bits[i].x - 4, bits[i].y - 2, 8, 4, 1.5f);
            // Turns each piece about its own centre: move it to the origin, rotate, move it back.
            // Without the last factor the pieces would swing around the canvas corner and scatter.
            // Piece i is turned by 35 i degrees, from 0 up to 245.
            bit = bit.Transformed(Affine::Translate(bits[i]) *
                                  Affine::Rotate(35.0f * static_cast<float>(i)) *
                                  Affine::Translate(bits[i] * -1.0f));
            ink.Shape(bit, {confetti[i % 3], confetti[i % 3].Darker(0.3f), 1.8f, 0, 0});
        }
    } else {
        // A crack down the ribbon.
        ink.Line({{300, 68}, {290, 90}, {304, 110}, {292, 140}}, 3.0f, kOutline, 0.7f);
        // At size 46 the jaw ends near y = 53, above the ribbon's top edge of 65 at this x.
        Skull(ink, {240, 38}, 46);
    }
    // The mask is made at the canvas's own w and h, so its pixels match the canvas one to one. The
    // word comes after the crack and the confetti and therefore stays on top of them.
    Mask text = TextArt::Render(word, script, script == TextArt::Script::English ? 58 : 64, 330,
                                240, 104, w, h);
    // With an empty mask the banner is still saved, just without its word.
    if (!text.Empty()) {
        // The widened copy of the word is filled first and shows as a 5 px dark rim around the
        // letters painted over it.
        c.Fill(TextArt::Dilate(text, 5.0f, w, h), kOutline);
        Color top = victory ? Color::Hex(0xfff3a0) : Color::Hex(0xeeeeee);
        Color bottom = victory ? kGold.Darker(0.1f) : Color::Hex(0xa8a8a8);
        c.FillShader(text, [&](float, float y) {
            // The blend runs from y = 80 to 130: y = 105 gives an even mix. The clamp keeps
            // strokes above or below that range at the pure end colours.
            return top.Mix(bottom, std::clamp((y - 80.0f) / 50.0f, 0.0f, 1.0f));
        });
    }
    out.Save(c, "Dialog/LevelComplete/" + name);
}

void Result() {
    // The name's suffix, the word's characters and the script must agree in each call, since
    // Banner does not check one against the others.
    Banner("victory", "VICTORY!", TextArt::Script::English, true);
    Banner("victory_cn", "胜利", TextArt::Script::SimplifiedChinese, true);
    Banner("victory_tw", "勝利", TextArt::Script::TraditionalChinese, true);
    Banner("defeat", "DEFEAT", TextArt::Script::English, false);
    Banner("defeat_cn", "失败", TextArt::Script::SimplifiedChinese, false);
    Banner("defeat_tw", "失敗", TextArt::Script::TraditionalChinese, false);
    {
        Canvas c(96, 96);
        Ink ink(c);
        // Same canvas, centre and size as the earned star below, with only the last argument
        // changed, so a star laid over its slot covers it in place.
        icons::Star(ink, {48, 50}, 88, false);
        out.Save(c, "Dialog/LevelComplete/star_slot");
    }
    {
        Canvas c(96, 96);
        Ink ink(c);
        icons::Star(ink, {48, 50}, 88, true);
        out.Save(c, "Dialog/LevelComplete/star");
    }
    {
        Canvas c(48, 48);
        Ink ink(c);
        icons::Star(ink, {24, 25}, 44, true);
        out.Save(c, "Dialog/LevelComplete/reward_star");
    }
    {
        Canvas c(48, 48);
        Ink ink(c);
        icons::Gem(ink, {24, 24}, 44);
        out.Save(c, "Dialog/LevelComplete/reward_gem");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A failed Open ends the program with status 2 before anything is drawn. Otherwise the status
    // comes from `out` once every picture has been handed to it.
    if (!out.Open(argc, argv, "gen_hud")) return 2;
    Hud();
    LevelTitle(420, 110, "Gameplay/level_title");
    Battle();
    ShareButton();
    UnitBar();
    UnitOverlay();
    Tutorial();
    Result();
    return out.ExitCode();
}
