// Writes the defender sprites under <out>/Textures/Characters/Units/: per kind, the Normal and
// Upgrade looks with Idle, Shoot, Reload and Dead frames, plus its icons and card, and the
// unit bar's locked icon.

#include <cstdio>
#include <string>

#include "ArtOutput.h"
#include "Effects.h"
#include "Icons.h"
#include "Palette.h"
#include "UiKit.h"
#include "characters/Cannoneer.h"
#include "characters/Flamethrower.h"
#include "characters/Grenadier.h"
#include "characters/Rocketeer.h"
#include "characters/ShieldGuard.h"
#include "characters/Sniper.h"
#include "characters/Soldier.h"
#include "characters/TeslaTrooper.h"

using namespace vex::art;

namespace {

// Every action folder holds frames 0..6 (the longest action, the fall, has seven).
const size_t kFrames = 7;

// The four actions of a unit kind, each padded to the common frame count.
template <class Kind>
std::vector<SheetAction> Actions() {
    return {{"Idle", PadFrames(Kind::Idle(), kFrames, true)},
            {"Shoot", PadFrames(Kind::Shoot(), kFrames, false)},
            {"Reload", PadFrames(Kind::Reload(), kFrames, false)},
            {"Dead", PadFrames(Kind::Dead(), kFrames, false)}};
}

// Writes both looks of a kind, every action, on one layout that fits them all in a lane.
bool WriteLooks(const std::string& dir, const std::vector<SheetAction>& actions,
                const OverlayFor& overlayFor, Figure normal, Figure upgraded) {
    const std::vector<Figure> looks{std::move(normal), std::move(upgraded)};
    const SheetLayout layout = FitKind(SheetLayout{}, looks, actions, overlayFor);
    bool ok = true;
    for (size_t k = 0; k < looks.size(); ++k) {
        const std::string look = dir + (k == 0 ? "/Normal" : "/Upgrade");
        for (const SheetAction& a : actions)
            ok = WriteFrames(look + "/" + a.name, looks[k], a.poses, layout,
                             overlayFor(a.name, looks[k])) &&
                 ok;
    }
    return ok;
}

// Card and icon framing of one kind.
struct Framing {
    Color frame, back, backDark;
    Vec2 cardFocus{4, -68};
    Vec2 iconFocus{5, -78};
    Color trim = palette::kBrass;
};

bool WriteLookless(const std::string& dir, const Figure& normal, const Figure& upgraded,
                   const Pose& pose, const Framing& fr) {
    CardStyle style{fr.frame, fr.back, fr.backDark, false, fr.cardFocus, 1.45f};
    bool ok = WriteCard(dir + "/Card.png", normal, pose, style, false);
    CardStyle iconStyle = style;
    iconStyle.focus = fr.iconFocus;
    iconStyle.scale = 1.6f;
    ok = WriteIcon(dir + "/Icon.png", normal, pose, iconStyle, fr.frame, false) && ok;
    ok = WriteIcon(dir + "/Icon_Upgrade.png", upgraded, pose, iconStyle, fr.trim, true) && ok;
    return ok;
}

// Every kind class offers Build(upgraded), Idle/Shoot/Reload/Dead and an Overlay per action.
template <class Kind>
bool WriteKind(const std::string& root, const std::string& id, const Framing& fr) {
    const std::string dir = root + "/Textures/Characters/Units/Unit_" + id;
    OverlayFor overlayFor = [](const std::string& action, const Figure& f) -> FrameOverlay {
        return [action, &f](Canvas& c, const Pose& p, int i, const Affine& place) {
            Kind::Overlay(action, c, f, p, i, place);
        };
    };
    bool ok = WriteLooks(dir, Actions<Kind>(), overlayFor, Kind::Build(false), Kind::Build(true));
    return WriteLookless(dir, Kind::Build(false), Kind::Build(true), Kind::Idle().front(), fr) &&
           ok;
}

bool WriteSoldier(const std::string& root) {
    const std::string dir = root + "/Textures/Characters/Units/Unit_01";
    // Only the shot draws over the rifleman: the muzzle flash.
    OverlayFor overlayFor = [](const std::string& action, const Figure& f) -> FrameOverlay {
        if (action != "Shoot") return {};
        return [&f](Canvas& c, const Pose& p, int i, const Affine& place) {
            float size = Soldier::FlashSize(i);
            if (size <= 0) return;
            Vec2 m = f.Socket(p, place, "prop", Soldier::Muzzle());
            Vec2 ahead = f.Socket(p, place, "prop", Soldier::Muzzle() + Vec2{1, 0});
            float angle = std::atan2(ahead.y - m.y, ahead.x - m.x) * 180.0f / kPi;
            Ink ink(c);
            effects::MuzzleFlash(ink, m, angle, size, 11u + static_cast<unsigned>(i));
        };
    };
    bool ok = WriteLooks(dir, Actions<Soldier>(), overlayFor, Soldier::Build(false),
                         Soldier::Build(true));
    Framing fr{palette::kOlive, Color::Hex(0xf0d98f), Color::Hex(0xc99a4a)};
    return WriteLookless(dir, Soldier::Build(false), Soldier::Build(true), Soldier::Idle().front(),
                         fr) &&
           ok;
}

// The unit bar's icon for a kind not yet unlocked: the badge ring in grey with a padlock.
bool WriteLockedIcon(const std::string& root) {
    Canvas c(96, 96);
    Ink ink(c);
    Path ring;
    ring.AddCircle({48, 48}, 43);
    Color grey = palette::kDisabled;
    ink.Shape(ring, {grey, grey.Darker(0.3f), 3.5f, 4, 2, 0.4f});
    Path inner;
    inner.AddCircle({48, 48}, 35);
    ink.Flat(Stroke(inner, 3.0f), kOutline, 0.9f);
    ui::Gradient(ink, inner, Color::Hex(0x6a6c73), Color::Hex(0x43454c), 13, 83);
    ui::InnerBevel(ink, inner, 5);
    icons::Lock(ink, {48, 50}, 46);
    return c.SavePng(root + "/Textures/Characters/Units/UnitIconLock.png");
}

}  // namespace

int main(int argc, char** argv) {
    ArtOutput out;
    if (!out.Open(argc, argv, "gen_units")) return 2;
    std::string root = out.Folder();
    bool ok = WriteSoldier(root);
    ok = WriteKind<ShieldGuard>(
             root, "02", {Color::Hex(0x4f6d8c), Color::Hex(0xc6dcef), Color::Hex(0x6f8fb0)}) &&
         ok;
    Framing sniper{Color::Hex(0x5f7d3a), Color::Hex(0xdfe8b0), Color::Hex(0x8fa35a)};
    sniper.cardFocus = {8, -52};
    sniper.iconFocus = {10, -62};
    ok = WriteKind<Sniper>(root, "03", sniper) && ok;
    ok = WriteKind<Grenadier>(root, "04", {Color::Hex(0x8e2f35), Color::Hex(0xf2d6a8),
                                           Color::Hex(0xc48a5a)}) &&
         ok;
    Framing cannon{Color::Hex(0x7d5b3b), Color::Hex(0xf0d9b0), Color::Hex(0xb08050)};
    cannon.cardFocus = {8, -40};
    cannon.iconFocus = {-8, -76};
    ok = WriteKind<Cannoneer>(root, "05", cannon) && ok;
    ok = WriteKind<Flamethrower>(
             root, "06", {Color::Hex(0xc8402e), Color::Hex(0xffd9a0), Color::Hex(0xe0804a)}) &&
         ok;
    Framing rocket{Color::Hex(0x5e6a3f), Color::Hex(0xe9e2b0), Color::Hex(0x9aa060)};
    rocket.iconFocus = {2, -86};  // the face, with the tube on the shoulder below it
    ok = WriteKind<Rocketeer>(root, "07", rocket) && ok;
    ok = WriteKind<TeslaTrooper>(
             root, "08", {Color::Hex(0x3d7fa8), Color::Hex(0xc8f2ff), Color::Hex(0x4f8fc0)}) &&
         ok;
    ok = WriteLockedIcon(root) && ok;
    return ok ? 0 : 1;
}
