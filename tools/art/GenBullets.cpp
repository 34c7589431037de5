// Writes the projectile sprites under <out>/Textures/Bullets/Bullet_NN[_Upgrade]/: the flying
// frames (Fly/0..) and the hit frames (Hit/0..) of each unit kind's shot, normal and upgraded.
// Flying sprites point along +x; the streams and the ray start at their left edge.

#include <cstdio>
#include <functional>
#include <string>

#include "ArtOutput.h"
#include "Effects.h"
#include "Palette.h"
#include "Rng.h"

using namespace vex::art;

namespace {

// Draws the shots with one function per unit kind, and main runs the whole set twice, first normal
// and then upgraded. Each function hands Frames a lambda that paints a single frame; Frames gives
// it a new canvas and the frame index, then passes the result through Save to the shared out.
// Tracer supplies the rifle and plain sniper shots, while Hit and Blast build impact frames from
// sparks or an explosion. main must open out before the first drawing call, as the functions save
// while they run.
ArtOutput out("Textures/Bullets/");

void Save(const Canvas& c, const std::string& kind, bool upgraded, const std::string& frame) {
    out.Save(c, "Bullet_" + kind + (upgraded ? "_Upgrade" : "") + "/" + frame);
}

// draw is called before Frames returns, so lambdas may capture the caller's locals by reference.
// Each frame starts on its own canvas, so motion has to come from the index.
void Frames(const std::string& kind, bool upgraded, const std::string& folder, int count, int w,
            int h, const std::function<void(Ink&, int)>& draw) {
    for (int i = 0; i < count; ++i) {
        Canvas c(w, h);
        Ink ink(c);
        draw(ink, i);
        Save(c, kind, upgraded, folder + "/" + std::to_string(i));
    }
}

// A tracer: a bright head and a tail that fades back along -x.
void Tracer(Ink& ink, Vec2 head, float length, float width, Color glow, Color core) {
    for (int i = 0; i < 6; ++i) {
        float t = static_cast<float>(i) / 6.0f;
        Path seg;
        // All six capsules end at the head, so their glow piles up there. With length 26 the first
        // is 26 px long at alpha 0.25, the last about 4.3 px at alpha 0.85.
        seg.AddCapsule(head - Vec2{length * (1 - t), 0}, head, width * 0.5f * (0.4f + 0.6f * t));
        ink.Flat(seg, glow, 0.25f + 0.12f * static_cast<float>(i));
    }
    Path body;
    body.AddCapsule(head - Vec2{length * 0.35f, 0}, head, width * 0.42f);
    ink.Flat(Stroke(body, 1.5f), kOutline, 0.6f);
    ink.Flat(body, core);
    Path tip;
    tip.AddCircle(head - Vec2{width * 0.2f, 0}, width * 0.3f);
    ink.Flat(tip, palette::kWhite);
}

// count must be at least 2, since progress is i / (count - 1): four frames give 0, 1/3, 2/3 and 1.
// The seed is the same throughout, so only the progress changes between frames. The side is cut to
// whole pixels: radius 12 gives 31, with the centre at 15.5.
void Hit(const std::string& kind, bool upgraded, int count, float radius, Color color,
         unsigned seed) {
    int s = static_cast<int>(radius * 2.6f);
    float c = static_cast<float>(s) * 0.5f;
    Frames(kind, upgraded, "Hit", count, s, s, [&](Ink& ink, int i) {
        effects::Sparks(ink, {c, c}, radius, static_cast<float>(i) / static_cast<float>(count - 1),
                        color, seed);
    });
}

void Blast(const std::string& kind, bool upgraded, int count, float radius, unsigned seed) {
    int s = static_cast<int>(radius * 2.56f);
    float c = static_cast<float>(s) * 0.5f;
    Frames(kind, upgraded, "Hit", count, s, s, [&](Ink& ink, int i) {
        // The centre sits low by 8% of the radius: radius 48 makes a 122 px square with the burst
        // at y = 64.84.
        effects::Explosion(ink, {c, c + radius * 0.08f}, radius,
                           static_cast<float>(i) / static_cast<float>(count - 1), seed);
    });
}

void Rifle(bool up) {
    Frames("01", up, "Fly", 1, up ? 40 : 32, 12, [&](Ink& ink, int) {
        // Head and length change together, so the tail starts at x = 3 in both sizes: 29 - 26 and
        // 37 - 34.
        Tracer(ink, {up ? 37.0f : 29.0f, 6}, up ? 34.0f : 26.0f, up ? 7.0f : 6.0f,
               up ? Color::Hex(0xff8a2a) : Color::Hex(0xffc23a),
               up ? Color::Hex(0xffe9a0) : Color::Hex(0xf2c14a));
    });
    Hit("01", up, 4, up ? 14.0f : 12.0f, Color::Hex(0xffd23a), 101);
}

void Shotgun(bool up) {
    // A cone of pellets with a puff of smoke: short-lived, short reach.
    Frames("02", up, "Fly", 2, 96, 64, [&](Ink& ink, int i) {
        Rng rng(200u + static_cast<unsigned>(i));
        float reach = i == 0 ? 48.0f : 86.0f;
        Path cone;
        cone.AddPolygon(
            {{2, 30}, {reach, 32 - reach * 0.28f}, {reach, 32 + reach * 0.28f}, {2, 34}});
        ink.Flat(cone, Color::Hex(0xffd98a), i == 0 ? 0.45f : 0.2f);
        for (int k = 0; k < (up ? 11 : 8); ++k) {
            float x = rng.Range(reach * 0.45f, reach);
            // The spread of 0.26 stays under the cone's 0.28, so pellet tips land inside it: at x
            // = 86 they are at most 22.4 px off the axis, against 24.1 for the cone.
            float y = 32 + rng.Range(-0.26f, 0.26f) * x;
            Path pellet;
            pellet.AddCapsule({x - 6, y}, {x, y}, 1.8f);
            ink.Flat(pellet, up ? Color::Hex(0xffb03a) : Color::Hex(0xffe27a));
        }
        if (i == 0) effects::MuzzleFlash(ink, {2, 32}, 0, 30, 210);
    });
    Hit("02", up, 4, 11, Color::Hex(0xffc23a), 202);
}

void Sniper(bool up) {
    // The normal shot is a single tracer plus sparks; the upgraded one is the ray below and writes
    // no Hit frames.
    if (!up) {
        Frames("03", false, "Fly", 1, 52, 14, [&](Ink& ink, int) {
            Tracer(ink, {49, 7}, 46, 8, Color::Hex(0xbfe6ff), Color::Hex(0xe8f6ff));
        });
        Hit("03", false, 4, 16, Color::Hex(0xfff0a0), 303);
        return;
    }
    // The piercing ray, lane-long: flashes in, burns steady, thins out.
    const float width[5] = {8, 22, 20, 12, 5};
    // Indexed by frame like width, so both arrays need as many entries as the count passed to
    // Frames.
    const float alpha[5] = {0.8f, 1, 1, 0.75f, 0.4f};
    Frames("03", true, "Fly", 5, 1280, 48, [&](Ink& ink, int i) {
        float w = width[i];
        Path glow;
        // Here w is half the height, so it must stay within 24 on this 48 px canvas: the widest,
        // 22, covers y 2 to 46.
        glow.AddRoundRect(0, 24 - w, 1280, w * 2, w);
        ink.Flat(glow, Color::Hex(0x3fd8ff), 0.3f * alpha[i]);
        Path beam;
        beam.AddRoundRect(0, 24 - w * 0.5f, 1280, w, w * 0.5f);
        ink.Flat(beam, Color::Hex(0x8fefff), alpha[i]);
        Path core;
        core.AddRoundRect(0, 24 - w * 0.18f, 1280, w * 0.36f, w * 0.18f);
        ink.Flat(core, palette::kWhite, alpha[i]);
        Rng rng(310u + static_cast<unsigned>(i));
        for (int k = 0; k < 24 && i > 0 && i < 4; ++k) {
            float x = rng.Range(10.0f, 1270.0f);
            Path spark;
            spark.AddStar({x, 24 + rng.Range(-w, w)}, 4, 1, 4);
            ink.Flat(spark, palette::kWhite, 0.9f);
        }
        effects::Glow(ink, {6, 24}, 20, Color::Hex(0x7fefff), alpha[i]);
    });
}

void Grenade(Ink& ink, Vec2 c, float angle, bool up) {
    // Cap and band are given in the grenade's own coordinates and turned by m, while the body
    // takes c and angle directly. Both must use the same values, or the parts come apart.
    Affine m = Affine::Translate(c) * Affine::Rotate(angle);
    Path body;
    body.AddEllipse(c, 7.5f, 8.5f, angle);
    Color g = Color::Hex(0x5f6e35);
    ink.Shape(body, {g, g.Darker(0.3f), 2.5f, 2.5f, 1.2f, 0.4f});
    Path cap;
    cap.AddPolygon({m.Apply({-3, -12}), m.Apply({3, -12}), m.Apply({3, -7}), m.Apply({-3, -7})});
    ink.Shape(cap, {up ? palette::kBrass : palette::kSteel, palette::kSteelDark, 2.0f, 1, 0});
    ink.Line({m.Apply({-7, 0}), m.Apply({7, 0})}, 1.5f, up ? palette::kBrass : kOutline, 0.7f);
}

void Grenadier(bool up) {
    Frames("04", up, "Fly", 4, 28, 28, [&](Ink& ink, int i) {
        // Quarter turns from 0 to 270 degrees; a fifth step would repeat frame 0, so the four loop
        // evenly.
        Grenade(ink, {14, 15}, 90.0f * static_cast<float>(i), up);
    });
    // A hot shard of the spread that the grenade bursts into.
    Frames("04", up, "Shrapnel", 1, 14, 8, [&](Ink& ink, int) {
        Path shard;
        shard.AddPolygon({{1, 3}, {9, 1}, {13, 4}, {8, 7}, {2, 6}});
        ink.Flat(Stroke(shard, 1.2f), kOutline, 0.8f);
        ink.Flat(shard, up ? Color::Hex(0xffb03a) : Color::Hex(0xe8b060));
    });
    Blast("04", up, 6, up ? 30.0f : 26.0f, 404);
}

void Cannon(bool up) {
    Frames("05", up, "Fly", 1, 44, 30, [&](Ink& ink, int) {
        // Drawn before the ball, which spans x 17 to 41 and so hides the lines' ends at 20.
        for (int k = 0; k < 3; ++k) {
            float y = 9.0f + 6.0f * static_cast<float>(k);
            ink.Line({{2, y}, {20, y}}, 2.2f, Color::Hex(0xe8e0d0), 0.6f);
        }
        Path ball;
        ball.AddCircle({29, 15}, 12);
        Color iron = up ? Color::Hex(0x6b5a48) : Color::Hex(0x3f454d);
        ink.Shape(ball, {iron, iron.Darker(0.35f), 3.0f, 5, 3, 0.35f});
        if (up) {
            Path glow;
            glow.AddCircle({29, 15}, 6);
            ink.Flat(glow, Color::Hex(0xff8a2a), 0.8f);
        }
    });
    Blast("05", up, 8, up ? 54.0f : 48.0f, 505);
}

void Flames(bool up) {
    Frames("06", up, "Fly", 6, 220, 80, [&](Ink& ink, int i) {
        // Dividing by the frame count stops t at 5/6, whereas the hit frames below divide by 3 and
        // run the full way from 0 to 1.
        float t = static_cast<float>(i) / 6.0f;
        effects::Flame(ink, {2, 40}, 0, up ? 200.0f : 180.0f, up ? 66.0f : 56.0f, t,
                       600u + static_cast<unsigned>(i));
        if (up) {
            // Blue-white root of the hotter upgraded stream.
            Path root;
            root.AddEllipse({16, 40}, 16, 8);
            ink.Flat(root, Color::Hex(0x8fd8ff), 0.85f);
        }
    });
    Frames("06", up, "Hit", 4, 48, 48, [&](Ink& ink, int i) {
        float t = static_cast<float>(i) / 3.0f;
        // Points straight up and shrinks from 30 to 15 px as t grows, while the smoke's last value
        // rises from 0.3 to 0.9.
        effects::Flame(ink, {24, 40}, -90, 30 * (1.0f - t * 0.5f), 22, t,
                       650u + static_cast<unsigned>(i));
        effects::Smoke(ink, {24, 16}, 9, 0.3f + t * 0.6f, 660u);
    });
}

void Rocket(bool up) {
    Frames("07", up, "Fly", 2, 64, 28, [&](Ink& ink, int i) {
        // The flame goes first so that the body, which starts at x = 20, covers its root at 22.
        // Lengths of 20 and 15 make the exhaust flicker.
        effects::Flame(ink, {22, 14}, 180, i == 0 ? 20.0f : 15.0f, 12, static_cast<float>(i) * 0.5f,
                       700u + static_cast<unsigned>(i));
        Path body;
        body.AddRoundRect(20, 9, 30, 10, 3);
        ink.Shape(body, {Color::Hex(0x6b7a4a), Color::Hex(0x4a5532), 2.5f, 2, 1.2f, 0.4f});
        Path head;
        // Starts 2 px inside the body, which ends at x = 50, so no gap shows between them.
        head.AddPolygon({{48, 8.5f}, {54, 9}, {62, 14}, {54, 19}, {48, 19.5f}});
        Color warhead = up ? palette::kBrass : Color::Hex(0xd8452f);
        ink.Shape(head, {warhead, warhead.Darker(0.3f), 2.5f, 2, 1.2f, 0.5f});
        Path fins;
        fins.AddPolygon({{20, 9}, {26, 9}, {20, 3}});
        fins.AddPolygon({{20, 19}, {26, 19}, {20, 25}});
        ink.Shape(fins, {Color::Hex(0x4a5532), Color::Hex(0x353d24), 2.0f, 1, 0});
    });
    Blast("07", up, 8, up ? 50.0f : 44.0f, 707);
}

void Arc(bool up) {
    Frames("08", up, "Fly", 4, 200, 64, [&](Ink& ink, int i) {
        effects::Glow(ink, {6, 32}, 16, Color::Hex(0x55e4ff), 0.8f);
        // The ends stay fixed and the seed changes with the frame, so the bolt's shape can jump.
        // The upgrade's second bolt counts from 820, clear of the 800 to 803 used here.
        effects::Zap(ink, {4, 32}, {192, 32}, up ? 3.4f : 2.6f, 800u + static_cast<unsigned>(i));
        if (up) effects::Zap(ink, {4, 32}, {170, 32}, 1.8f, 820u + static_cast<unsigned>(i));
        effects::Glow(ink, {190, 32}, 12, Color::Hex(0x9ff2ff), 0.7f);
    });
    Hit("08", up, 4, 14, Color::Hex(0x7fe9ff), 808);
}

}  // namespace

int main(int argc, char** argv) {
    if (!out.Open(argc, argv, "gen_bullets")) return 2;
    for (bool up : {false, true}) {
        Rifle(up);
        Shotgun(up);
        Sniper(up);
        Grenadier(up);
        Cannon(up);
        Flames(up);
        Rocket(up);
        Arc(up);
    }
    // The drawing functions return nothing, so the exit status rests on what out reports.
    return out.ExitCode();
}
