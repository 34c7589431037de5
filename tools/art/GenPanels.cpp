// Writes the unit and skill panels' pictures under <out>/Textures/: the frames of a stat row,
// a skill row, the unit preview and a unit list slot (UI/Panels/), the five stat icons
// (UI/UnitStats/<stat>, 64 x 64), the locked unit of the list (Characters/Units/unit_lock,
// 96 x 96). The skill icons come from gen_skills.

#include <cmath>
#include <cstdio>
#include <string>

#include "ArtOutput.h"
#include "Icons.h"
#include "Palette.h"
#include "UiKit.h"

using namespace vex::art;

namespace {

// Draws the pictures in code and saves them as it goes. The frames, stat icons and unit lock all
// write through this one shared object, so main has to open it before any of them runs, and its
// exit code becomes the program's. Each picture starts on its own canvas; an ink bound to that
// canvas paints shapes back to front, and the result is saved under a path relative to this
// folder.
ArtOutput out("Textures/");

constexpr float kPi = 3.14159265f;

void Frames() {
    struct Frame {
        const char* name;
        int w, h;
        Color frame, body;
        float radius, band;
    } frames[] = {
        {"UI/Panels/stat_row", 600, 92, palette::kSteelBlue, palette::kSlate, 18, 8},
        {"UI/Panels/skill_row", 1036, 150, palette::kSteelBlue, palette::kSlate, 24, 10},
        {"UI/Panels/unit_preview", 240, 540, palette::kWood, Color::Hex(0x4a3a30), 24, 10},
        {"UI/Panels/unit_slot", 100, 100, palette::kSteelBlue, Color::Hex(0xdfe6ee), 18, 7},
    };
    // One panel per table row, so a new frame needs only a new row.
    for (const Frame& f : frames) {
        Canvas c(f.w, f.h);
        Ink ink(c);
        // The panel is inset by 2 pixels on every side: 600 x 92 gives a 596 x 88 panel at (2, 2).
        // The sizes are ints, and braces don't allow narrowing them to float without the casts.
        ui::Panel(ink, {2, 2, float(f.w - 4), float(f.h - 4)}, f.frame, f.body, f.radius, f.band);
        out.Save(c, f.name);
    }
}

// The callback receives only the ink; the canvas stays here, so each drawing must keep to a 64 x
// 64 square. The stat's text becomes the file name, so renaming it moves the picture.
void StatIcon(const char* stat, auto draw) {
    Canvas c(64, 64);
    Ink ink(c);
    draw(ink);
    out.Save(c, std::string("UI/UnitStats/") + stat);
}

void StatIcons() {
    StatIcon("Damage", [](Ink& ink) {
        // A rifle round, tip up and to the right.
        Path shell;
        shell.AddRoundPolygon({{14, 50}, {36, 28}, {44, 36}, {22, 58}}, 3);
        ink.Shape(shell, {palette::kBrass, {}, 3, 3, 2, 0.4f});
        Path tip;
        tip.AddRoundPolygon({{36, 28}, {52, 12}, {44, 36}}, 4);
        tip.AddRoundPolygon({{34, 26}, {54, 10}, {46, 34}}, 6);
        ink.Shape(tip, {palette::kRed.Darker(0.1f), {}, 3, 2});
    });
    StatIcon("Health", [](Ink& ink) {
        Path heart;
        // The outline runs from the bottom point up the left side to the notch at (32, 22), then
        // down the right. The right half mirrors the left about x = 32 (x becomes 64 - x), so move
        // points in pairs.
        heart.MoveTo({32, 56})
            .CubicTo({8, 40}, {4, 22}, {18, 14})
            .CubicTo({26, 10}, {32, 16}, {32, 22})
            .CubicTo({32, 16}, {38, 10}, {46, 14})
            .CubicTo({60, 22}, {56, 40}, {32, 56})
            .Close();
        ink.Shape(heart, {palette::kRed, {}, 3.5f, 5, 3, 0.45f});
        Path cross;
        cross.AddRoundRect(28, 22, 8, 22, 2).AddRoundRect(21, 29, 22, 8, 2);
        ink.Flat(cross, palette::kWhite, 0.9f);
    });
    StatIcon("AttackSpeed", [](Ink& ink) {
        // A stopwatch.
        Path crown;
        crown.AddRoundRect(27, 4, 10, 10, 2);
        ink.Shape(crown, {palette::kSteel, {}, 3, 2});
        Path face;
        face.AddCircle({32, 36}, 22);
        ink.Shape(face, {palette::kCream, {}, 3.5f, 4, 3, 0.4f});
        ink.Line({{32, 36}, {32, 20}}, 4, kOutline);
        ink.Line({{32, 36}, {44, 42}}, 4, palette::kRed);
        for (int i = 0; i < 3; ++i) {
            // The lines sit at y = 28, 36 and 44 and shrink from 6 to 4 to 2 pixels long. They end
            // by x = 8, left of the face's edge at x = 10.
            float y = 28.0f + 8.0f * float(i);
            ink.Line({{2, y}, {8 - 2.0f * float(i), y}}, 3, palette::kWhite);
        }
    });
    StatIcon("Range", [](Ink& ink) {
        // A crosshair.
        Path ring;
        ring.AddCircle({32, 32}, 22);
        // Turns the circle into a band 7 wide, so the next call shapes a ring and not a filled
        // disc.
        ring = Stroke(ring, 7);
        ink.Shape(ring, {palette::kButtonGreen, {}, 3, 2});
        // Only the first entry spells out its type; the loop deduces the element type from it. The
        // bars run from 28 to 10 pixels from the centre, leaving room for the dot.
        for (auto [a, b] : {std::pair<Vec2, Vec2>{{32, 4}, {32, 22}},
                            {{32, 42}, {32, 60}},
                            {{4, 32}, {22, 32}},
                            {{42, 32}, {60, 32}}}) {
            Path bar;
            bar.AddCapsule(a, b, 3);
            ink.Shape(bar, {palette::kWhite, {}, 2.5f, 1});
        }
        Path dot;
        dot.AddCircle({32, 32}, 4);
        ink.Shape(dot, {palette::kRed, {}, 2.5f, 1});
    });
    StatIcon("Critical", [](Ink& ink) {
        // A burst.
        Path burst;
        burst.AddStar({32, 32}, 28, 14, 8, 22.5f);
        ink.Shape(burst, {Color::Hex(0xff8a2a), {}, 3.5f, 4, 3, 0.45f});
        Path core;
        // Shares its last two arguments with the burst above so the points of both stars line up;
        // change them together.
        core.AddStar({32, 32}, 15, 8, 8, 22.5f);
        ink.Shape(core, {palette::kEnergy, {}, 0, 2});
    });
}

void UnitLock() {
    Canvas c(96, 96);
    Ink ink(c);
    // A grey soldier's bust behind a padlock.
    Path shoulders;
    shoulders.AddRoundRect(16, 58, 64, 34, 16);
    ink.Shape(shoulders, {palette::kSteel, {}, 3, 4});
    Path head;
    head.AddCircle({48, 40}, 18);
    ink.Shape(head, {palette::kSteel.Lighter(0.1f), {}, 3, 4});
    Path helmet;
    helmet.AddEllipse({48, 30}, 22, 14);
    ink.Shape(helmet, {palette::kSteelDark, {}, 3, 3});
    // Comes last so the padlock covers the bust, low and to the right.
    icons::Lock(ink, {64, 64}, 40);
    out.Save(c, "Characters/Units/unit_lock");
}



}  // namespace

int main(int argc, char** argv) {
    if (!out.Open(argc, argv, "gen_panels")) return 2;
    Frames();
    StatIcons();
    UnitLock();
    return out.ExitCode();
}
