// Writes the zombie sprites under <out>/Textures/Characters/Enemies/: per kind, Idle, Walk,
// Attack and Dead frames facing left, plus its card and locked card; the rock thrower's flying
// rock and the jammer's signal waves.

#include <cstdio>
#include <string>

#include "ArtOutput.h"
#include "Palette.h"
#include "Rng.h"
#include "characters/Bloater.h"
#include "characters/Bomber.h"
#include "characters/Brute.h"
#include "characters/FrostZombie.h"
#include "characters/Jammer.h"
#include "characters/RockThrower.h"
#include "characters/Runner.h"
#include "characters/Walker.h"

using namespace vex::art;

namespace {

// Every action folder holds frames 0..7 (the longest action, the walk, has eight).
const size_t kFrames = 8;

// The four actions of a zombie kind, each padded to the common frame count.
template <class Kind>
std::vector<SheetAction> Actions() {
    return {{"Idle", PadFrames(Kind::Idle(), kFrames, true)},
            {"Walk", PadFrames(Kind::Walk(), kFrames, true)},
            {"Attack", PadFrames(Kind::Attack(), kFrames, false)},
            {"Dead", PadFrames(Kind::Dead(), kFrames, false)}};
}

// Writes every action of a kind facing left, on one layout that fits them all in a lane.
bool WriteActions(const std::string& dir, const Figure& f, const std::vector<SheetAction>& actions,
                  const OverlayFor& overlayFor) {
    SheetLayout base;
    base.faceLeft = true;
    const SheetLayout layout = FitKind(base, {f}, actions, overlayFor);
    bool ok = true;
    for (const SheetAction& a : actions)
        ok = WriteFrames(dir + "/" + a.name, f, a.poses, layout, overlayFor(a.name, f)) && ok;
    return ok;
}

// A card's portrait: the figure point `focus` (figure units, y up from the feet negative) goes
// to the card's centre line at `scale`, so the whole kind, feet and props included, stands
// inside the card's window.
struct Framing {
    Color frame, back, backDark;
    Vec2 focus{6, -52};
    float scale = 1.05f;
};

bool WriteCards(const std::string& dir, const Figure& f, const Pose& pose, const Framing& fr) {
    CardStyle style{fr.frame, fr.back, fr.backDark, true, fr.focus, fr.scale};
    bool ok = WriteCard(dir + "/Card.png", f, pose, style, false);
    return WriteCard(dir + "/Card_Lock.png", f, pose, style, true) && ok;
}

bool WriteWalker(const std::string& root) {
    const std::string dir = root + "/Textures/Characters/Enemies/Enemy_01";
    Figure f = Walker::Build();
    // Nothing draws over the walker.
    bool ok = WriteActions(dir, f, Actions<Walker>(),
                           [](const std::string&, const Figure&) { return FrameOverlay{}; });
    Framing fr{Color::Hex(0x6b5a7e), Color::Hex(0xb9d79a), Color::Hex(0x5f8a5a)};
    return WriteCards(dir, f, Walker::Idle().front(), fr) && ok;
}

// Every kind class offers Build, Idle/Walk/Attack/Dead and an Overlay per action.
template <class Kind>
bool WriteKind(const std::string& root, const std::string& id, const Framing& fr) {
    const std::string dir = root + "/Textures/Characters/Enemies/Enemy_" + id;
    Figure f = Kind::Build();
    OverlayFor overlayFor = [](const std::string& action, const Figure& fig) -> FrameOverlay {
        return [action, &fig](Canvas& c, const Pose& p, int i, const Affine& place) {
            Kind::Overlay(action, c, fig, p, i, place);
        };
    };
    bool ok = WriteActions(dir, f, Actions<Kind>(), overlayFor);
    return WriteCards(dir, f, Kind::Idle().front(), fr) && ok;
}

// The rock thrower's boulder in flight: six frames tumbling, dust streaming behind (to the
// right, since it flies left).
bool WriteRocks(const std::string& root) {
    bool ok = true;
    const Color rock = Color::Hex(0x8d8a84);
    for (int i = 0; i < 6; ++i) {
        Canvas c(64, 64);
        Ink ink(c);
        for (int s = 0; s < 3; ++s) {
            float y = 24.0f + 8.0f * static_cast<float>(s);
            float x0 = 42.0f + static_cast<float>((i + s) % 3) * 2.0f;
            ink.Line({{x0, y}, {x0 + 16 - 4.0f * static_cast<float>(s % 2), y}}, 2.4f,
                     Color::Hex(0xd8cfbf), 0.8f);
        }
        Affine m = Affine::Translate(30, 32) * Affine::Rotate(-60.0f * static_cast<float>(i));
        Path shape;
        std::vector<Vec2> pts;
        const float r[7] = {15, 12, 14, 11, 15, 13, 12};
        for (int k = 0; k < 7; ++k) {
            float a = Radians(360.0f * static_cast<float>(k) / 7.0f);
            pts.push_back(m.Apply({std::cos(a) * r[k], std::sin(a) * r[k]}));
        }
        shape.AddRoundPolygon(pts, 3.5f);
        ink.Shape(shape, {rock, rock.Darker(0.3f), 3.0f, 4, 1.5f, 0.35f});
        ink.Line({m.Apply({-5, -3}), m.Apply({1, 1}), m.Apply({0, 6})}, 1.4f, kOutline, 0.7f);
        ink.Line({m.Apply({5, -8}), m.Apply({8, -4})}, 1.2f, kOutline, 0.6f);
        ok = c.SavePng(root + "/Textures/Characters/Enemies/Enemy_05/Attack/Rocks/" +
                       std::to_string(i) + ".png") &&
             ok;
    }
    return ok;
}

// The jammer's signal: a dot and three arcs that ripple outwards over ten looping frames.
bool WriteWifi(const std::string& root) {
    bool ok = true;
    const Color hot = Color::Hex(0xff4a3a), dim = Color::Hex(0x9a3a34);
    for (int i = 0; i < 10; ++i) {
        Canvas c(64, 64);
        Ink ink(c);
        Vec2 o{32, 50};
        Path dot;
        dot.AddCircle(o, 5);
        ink.Shape(dot, {hot, hot.Darker(0.3f), 2.5f, 1.5f, 0});
        for (int k = 0; k < 3; ++k) {
            // Each arc lights as the wave passes it, two frames apart.
            float phase = static_cast<float>((i - 2 * k + 10) % 10) / 10.0f;
            float light = std::max(0.0f, 1.0f - phase * 2.0f);
            float r = 14.0f + 10.0f * static_cast<float>(k);
            std::vector<Vec2> arc;
            for (int s = 0; s <= 12; ++s) {
                float a = Radians(-135.0f + 90.0f * static_cast<float>(s) / 12.0f);
                arc.push_back(o + Vec2{std::cos(a), std::sin(a)} * r);
            }
            ink.Line(arc, 8.0f, kOutline);
            ink.Line(arc, 4.8f, dim.Mix(hot, light));
            if (light > 0.5f) ink.Line(arc, 2.0f, Color::Hex(0xffd0c0), light);
        }
        ok = c.SavePng(root + "/Textures/Characters/Enemies/Enemy_09/Wifi/" + std::to_string(i) +
                       ".png") &&
             ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    ArtOutput out;
    if (!out.Open(argc, argv, "gen_enemies")) return 2;
    std::string root = out.Folder();
    bool ok = WriteWalker(root);
    ok = WriteKind<Runner>(
             root, "02",
             {Color::Hex(0xd0662a), Color::Hex(0xf5dcae), Color::Hex(0xc48c5a), {10, -52}}) &&
         ok;
    ok = WriteKind<FrostZombie>(
             root, "03", {Color::Hex(0x3d8fc0), Color::Hex(0xd9f4ff), Color::Hex(0x7cc0e0)}) &&
         ok;
    ok = WriteKind<Brute>(
             root, "04",
             {Color::Hex(0x5d646d), Color::Hex(0xc8d8a8), Color::Hex(0x6f8a5a), {8, -58}, 0.95f}) &&
         ok;
    // The boulder held overhead makes the rock thrower the tallest kind.
    ok = WriteKind<RockThrower>(
             root, "05",
             {Color::Hex(0xe8782a), Color::Hex(0xf7e2a8), Color::Hex(0xc8a060), {6, -62}, 0.9f}) &&
         ok;
    ok = WriteKind<Bomber>(root, "06", {Color::Hex(0xc8302a), Color::Hex(0xf5c8a8),
                                        Color::Hex(0xb86a50)}) &&
         ok;
    ok = WriteKind<Bloater>(
             root, "07",
             {Color::Hex(0x7a5a8e), Color::Hex(0xe0f0a0), Color::Hex(0x8aa850), {6, -48}, 1.0f}) &&
         ok;
    ok = WriteKind<Jammer>(root, "09", {Color::Hex(0x8a2a24), Color::Hex(0xd6d8e8),
                                        Color::Hex(0x7a7f98)}) &&
         ok;
    ok = WriteRocks(root) && ok;
    ok = WriteWifi(root) && ok;
    return ok ? 0 : 1;
}
