// Writes the UI kit under <out>/Textures/UI/: panels, buttons, icons, bars and star rows.

#include <cstdio>
#include <string>

#include "ArtOutput.h"
#include "Icons.h"
#include "Palette.h"
#include "UiKit.h"

using namespace vex::art;

namespace {

// Shared by all the writers below; main opens it before the first of them runs and leaves with 2
// if that fails.
ArtOutput out("Textures/UI/");

// `draw` is called as (Ink&, Vec2 centre, float size), so a plain icon function fits as it is, and
// one with further parameters needs a lambda around it.
template <typename F>
void Icon(const std::string& name, int size, F draw) {
    Canvas c(size, size);
    Ink ink(c);
    // The 0.94 leaves a small margin: a 64 px canvas gives centre (32, 32) and size 60.16, so
    // about 1.9 px stay free on each side.
    draw(ink, Vec2{size * 0.5f, size * 0.5f}, static_cast<float>(size) * 0.94f);
    out.Save(c, name);
}

void Panels() {
    {
        Canvas c(560, 400);
        Ink ink(c);
        // The rectangle is x, y, width, height: 4 + 552 = 556 and 4 + 392 = 396 keep 4 px clear on
        // all sides of the 560 x 400 canvas.
        ui::Panel(ink, {4, 4, 552, 392}, palette::kWood, palette::kCream, 30, 20);
        out.Save(c, "Panels/dialog_frame");
    }
    {
        Canvas c(280, 180);
        Ink ink(c);
        ui::Panel(ink, {4, 4, 272, 172}, palette::kSteelBlue, Color::Hex(0xe6eef5), 20, 12);
        out.Save(c, "Panels/panel_small");
    }
}

// Writes one file per colour and look, 4 x 3 = 12, with names such as
// Buttons/button_green_pressed. All share one canvas and rectangle, so swapping looks does not
// move the button.
void Buttons() {
    struct Kind {
        const char* name;
        Color face;
    } kinds[] = {{"green", palette::kButtonGreen},
                 {"blue", palette::kButtonBlue},
                 {"red", palette::kButtonRed},
                 {"yellow", palette::kButtonYellow}};
    for (const Kind& k : kinds) {
        // Naming std::pair decays the literals to const char*, which gives the three entries one
        // type; the braced list needs that to be deduced.
        for (auto [suffix, look] : {std::pair{"", ui::ButtonLook::Normal},
                                    std::pair{"_pressed", ui::ButtonLook::Pressed},
                                    std::pair{"_disabled", ui::ButtonLook::Disabled}}) {
            Canvas c(232, 88);
            Ink ink(c);
            ui::Button(ink, {6, 4, 220, 80}, k.face, look);
            out.Save(c, std::string("Buttons/button_") + k.name + suffix);
        }
    }
}

// Track and fill use the same 264 x 36 canvas, so they line up when stacked without an offset: the
// fill spans 8..256 inside the track's 4..260.
void Bars() {
    {
        Canvas c(264, 36);
        Ink ink(c);
        Path bg;
        bg.AddRoundRect(4, 4, 256, 28, 14);
        // Outline also paints the inside of the path, so the slate fill has to come after it.
        ink.Outline(bg, 3.5f);
        ink.Flat(bg, palette::kSlate);
        ui::InnerBevel(ink, bg, 5);
        out.Save(c, "Bars/progress_bg");
    }
    {
        Canvas c(264, 36);
        Ink ink(c);
        Path fill;
        fill.AddRoundRect(8, 8, 248, 20, 10);
        // The closing 8 and 28 are the fill's top and bottom (8 + 20); change them along with the
        // rectangle.
        ui::Gradient(ink, fill, Color::Hex(0x9be35a), Color::Hex(0x3f9b2a), 8, 28);
        Path gloss;
        gloss.AddRoundRect(14, 10, 236, 6, 3);
        ink.Flat(gloss, palette::kWhite, 0.35f);
        out.Save(c, "Bars/progress_fill");
    }
    {
        Canvas c(52, 52);
        Ink ink(c);
        Path knob;
        knob.AddCircle({26, 26}, 20);
        ink.Shape(knob, {palette::kCream, palette::kKhaki, 3.5f, 6, 2.5f, 0.6f});
        Path dot;
        dot.AddCircle({26, 26}, 8);
        // The final 0 switches the rim highlight off.
        ink.Shape(dot, {palette::kGold, palette::kGoldShade, 2.5f, 3, 0});
        out.Save(c, "Bars/slider_thumb");
    }
    // Both states use the same pip shape and canvas, so they can replace each other in place.
    for (bool on : {true, false}) {
        Canvas c(32, 40);
        Ink ink(c);
        Path pip;
        pip.AddRoundRect(4, 4, 24, 32, 7);
        if (on) {
            ink.Outline(pip, 3);
            ui::Gradient(ink, pip, Color::Hex(0xb4f06a), Color::Hex(0x48a82e), 4, 36);
            Path gloss;
            gloss.AddRoundRect(8, 7, 16, 9, 4);
            ink.Flat(gloss, palette::kWhite, 0.45f);
        } else {
            ink.Outline(pip, 3);
            ink.Flat(pip, Color::Hex(0x4a4d55));
            ui::InnerBevel(ink, pip, 4);
        }
        out.Save(c, on ? "upgrade_progress_icon_enable" : "upgrade_progress_icon_disable");
    }
}

void StarRows() {
    for (int earned = 0; earned <= 3; ++earned) {
        Canvas c(216, 80);
        Ink ink(c);
        const Vec2 at[3] = {{42, 46}, {108, 36}, {174, 46}};
        const float size[3] = {58, 72, 58};
        // With earned = 2 the flags are true, true, false: stars fill from the left, and the file
        // name is the count.
        for (int i = 0; i < 3; ++i) icons::Star(ink, at[i], size[i], i < earned);
        out.Save(c, "Menu/Stars/" + std::to_string(earned));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!out.Open(argc, argv, "gen_ui")) return 2;
    Panels();
    Buttons();
    Bars();
    StarRows();
    Icon("gem_icon", 64, icons::Gem);
    // Star's default for `earned` is lost when it is passed as a function, hence the lambda.
    Icon("star_icon", 64, [](Ink& i, Vec2 c, float s) { icons::Star(i, c, s); });
    Icon("energy_icon", 64, icons::Energy);
    Icon("coin_icon", 64, icons::Coin);
    Icon("lock_icon", 64, icons::Lock);
    Icon("close_icon", 64, icons::Close);
    Icon("pause_icon", 64, icons::Pause);
    Icon("sound_on", 64, [](Ink& i, Vec2 c, float s) { icons::Speaker(i, c, s, true); });
    Icon("sound_off", 64, [](Ink& i, Vec2 c, float s) { icons::Speaker(i, c, s, false); });
    Icon("music_on", 64, [](Ink& i, Vec2 c, float s) { icons::Note(i, c, s, true); });
    Icon("music_off", 64, [](Ink& i, Vec2 c, float s) { icons::Note(i, c, s, false); });
    Canvas white(8, 8);
    // Filled directly on the canvas, without Ink, so no outline takes up any of the 8 x 8 pixels.
    white.Fill(Path().AddRect(0, 0, 8, 8), palette::kWhite);
    out.Save(white, "white");
    return out.ExitCode();
}
