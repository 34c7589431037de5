#pragma once

#include <string>

#include "Mask.h"

namespace vex::art {

// Text in the fonts the game names, found the way the game finds them (fontconfig: DejaVu Sans
// Bold for English, Noto Sans CJK SC / TC Bold for simplified / traditional Chinese) and
// rasterised by SDL_ttf into coverage masks, so pictures that carry words match the labels.
class TextArt {
public:
    enum class Script { English, SimplifiedChinese, TraditionalChinese };

    // Coverage of `utf8` centred on (cx, cy) of a canvasW x canvasH canvas, at `pixels` size,
    // shrunk until it fits `maxWidth`. Empty when no installed font covers the script (a
    // message goes to stderr); the caller then draws its picture without the words.
    static Mask Render(const std::string& utf8, Script script, int pixels, float maxWidth, float cx,
                       float cy, int canvasW, int canvasH);
    // Grows a mask by `radius` pixels (a round pen), for outlines around text.
    static Mask Dilate(const Mask& mask, float radius, int canvasW, int canvasH);
};

}  // namespace vex::art
