// Writes the zombie sprites under <out>/Textures/Characters/Enemies/: per kind, Idle, Walk,
// Attack and Dead frames facing left, plus its card and locked card.

#include <cstdio>
#include <string>

#include "Palette.h"
#include "characters/Walker.h"

using namespace vex::art;

namespace {

bool WriteWalker(const std::string& root) {
    const std::string dir = root + "/Textures/Characters/Enemies/Enemy_01";
    SheetLayout layout;
    layout.faceLeft = true;
    layout.scale = 1.12f;
    Figure f = Walker::Build();
    bool ok = WriteFrames(dir + "/Idle", f, Walker::Idle(), layout);
    ok = WriteFrames(dir + "/Walk", f, Walker::Walk(), layout) && ok;
    ok = WriteFrames(dir + "/Attack", f, Walker::Attack(), layout) && ok;
    ok = WriteFrames(dir + "/Dead", f, Walker::Dead(), layout) && ok;
    CardStyle style{Color::Hex(0x6b5a7e), Color::Hex(0xb9d79a), Color::Hex(0x5f8a5a), true,
                    {6, -66}, 1.45f};
    Pose pose = Walker::Idle().front();
    ok = WriteCard(dir + "/Card.png", f, pose, style, false) && ok;
    ok = WriteCard(dir + "/Card_Lock.png", f, pose, style, true) && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_enemies OUTPUT_DIR\n");
        return 2;
    }
    return WriteWalker(argv[1]) ? 0 : 1;
}
