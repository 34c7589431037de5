#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"

int main(int argc, char** argv) {
    // No display and no sound card in CI: SDL's dummy drivers stand in.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    vex::Log::SetEcho(std::getenv("VEX_TEST_LOG") != nullptr);
    // Fonts named as the game names them, so that widget fixtures can ask for CJK text.
    vex::FontLibrary::SetSystemFonts({{"Fonts/CN", "Noto Sans CJK SC", "zh-cn"},
                                      {"Fonts/TW", "Noto Sans CJK TC", "zh-tw"},
                                      {"Fonts/Millennia1", "DejaVu Sans", "en"}},
                                     "Fonts/Millennia1");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
