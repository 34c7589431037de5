// Writes the defender sprites under <out>/Textures/Characters/Units/: per kind, the Normal and
// Upgrade looks with Idle, Shoot, Reload and Dead frames, plus its icons and card.

#include <cstdio>
#include <string>

#include "Effects.h"
#include "Palette.h"
#include "characters/Soldier.h"

using namespace vex::art;

namespace {

bool WriteSoldier(const std::string& root) {
    const std::string dir = root + "/Textures/Characters/Units/Unit_01";
    SheetLayout layout;
    layout.scale = 1.12f;
    bool ok = true;
    for (bool upgraded : {false, true}) {
        Figure f = Soldier::Build(upgraded);
        std::string look = dir + (upgraded ? "/Upgrade" : "/Normal");
        ok = WriteFrames(look + "/Idle", f, Soldier::Idle(), layout) && ok;
        ok = WriteFrames(look + "/Reload", f, Soldier::Reload(), layout) && ok;
        ok = WriteFrames(look + "/Dead", f, Soldier::Dead(), layout) && ok;
        ok = WriteFrames(look + "/Shoot", f, Soldier::Shoot(), layout,
                         [&](Canvas& c, const Pose& p, int i, const Affine& place) {
                             float size = Soldier::FlashSize(i);
                             if (size <= 0) return;
                             Vec2 m = f.Socket(p, place, "prop", Soldier::Muzzle());
                             Vec2 ahead = f.Socket(p, place, "prop", Soldier::Muzzle() + Vec2{1, 0});
                             float angle = std::atan2(ahead.y - m.y, ahead.x - m.x) * 180.0f / kPi;
                             Ink ink(c);
                             effects::MuzzleFlash(ink, m, angle, size, 11u + static_cast<unsigned>(i));
                         }) && ok;
    }
    CardStyle style{palette::kOlive, Color::Hex(0xf0d98f), Color::Hex(0xc99a4a), false, {4, -68},
                    1.45f};
    Figure normal = Soldier::Build(false), upgraded = Soldier::Build(true);
    Pose pose = Soldier::Idle().front();
    ok = WriteCard(dir + "/Card.png", normal, pose, style, false) && ok;
    CardStyle iconStyle = style;
    iconStyle.focus = {5, -78};
    iconStyle.scale = 1.6f;
    ok = WriteIcon(dir + "/Icon.png", normal, pose, iconStyle, palette::kOlive, false) && ok;
    ok = WriteIcon(dir + "/Icon_Upgrade.png", upgraded, pose, iconStyle, palette::kBrass, true) && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_units OUTPUT_DIR\n");
        return 2;
    }
    return WriteSoldier(argv[1]) ? 0 : 1;
}
