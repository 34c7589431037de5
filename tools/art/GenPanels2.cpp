// Writes the pictures of the quest, shop and library panels and their dialogs:
//   <out>/Textures/UI/Menu/quest_item_bg   a quest row's board (500 x 88), drawn light so the
//                                          row's colour tints it
//   <out>/Textures/UI/Menu/icon_plate      the round plate under a quest icon
//   <out>/Textures/UI/Menu/shop_tile       a shop tile's board (220 x 250)
//   <out>/Textures/Quests/quest_icon_01..10  one icon per quest counter
//   <out>/Textures/UI/Menu/ProductsIcon/01..06, Gem_04, Star_04, Gem_NoAD, Star_NoAD
//   <out>/Textures/Characters/Enemies/Card_Lock_10  the library's last card, always locked

#include <cstdio>
#include <string>

#include "ArtOutput.h"
#include "Icons.h"
#include "Palette.h"
#include "UiKit.h"

using namespace vex::art;

namespace {

ArtOutput out("Textures/");

void Boards() {
    {
        Canvas c(500, 88);
        Ink ink(c);
        ui::Panel(ink, {3, 3, 494, 82}, Color::Hex(0xd7dde4), Color::Hex(0xffffff), 18, 6);
        out.Save(c, "UI/Menu/quest_item_bg");
    }
    {
        Canvas c(80, 80);
        Ink ink(c);
        Path plate;
        plate.AddCircle({40, 40}, 35);
        ink.Shape(plate, {palette::kCream, {}, 3.5f, 5, 3, 0.4f});
        out.Save(c, "UI/Menu/icon_plate");
    }
    {
        Canvas c(220, 250);
        Ink ink(c);
        ui::Panel(ink, {4, 4, 212, 242}, palette::kWood, palette::kCream, 20, 10);
        out.Save(c, "UI/Menu/shop_tile");
    }
}

// 80 x 80 icons, light from the top left.
void QuestIcons() {
    auto icon = [](const std::string& id, auto draw) {
        Canvas c(80, 80);
        Ink ink(c);
        draw(ink);
        out.Save(c, "Quests/quest_icon_" + id);
    };
    icon("01", [](Ink& ink) {  // zombie kills: a green head with crossed eyes
        Path head;
        head.AddEllipse({40, 40}, 27, 30);
        ink.Shape(head, {palette::kZombieSkin, {}, 3.5f, 5, 3, 0.35f});
        ink.Line({{26, 32}, {34, 40}}, 4, kOutline);
        ink.Line({{34, 32}, {26, 40}}, 4, kOutline);
        ink.Line({{46, 32}, {54, 40}}, 4, kOutline);
        ink.Line({{54, 32}, {46, 40}}, 4, kOutline);
        ink.Line({{30, 56}, {40, 52}, {50, 56}}, 3.5f, kOutline);
    });
    icon("02", [](Ink& ink) {  // levels completed: a flag on a pole
        Path pole;
        pole.AddRoundRect(18, 10, 8, 62, 3);
        ink.Shape(pole, {palette::kSteel, {}, 3, 2});
        Path flag;
        flag.AddRoundPolygon({{26, 12}, {68, 20}, {56, 30}, {68, 40}, {26, 42}}, 3);
        ink.Shape(flag, {palette::kRed, {}, 3, 4, 2, 0.35f});
        Path base;
        base.AddRoundRect(10, 66, 26, 8, 3);
        ink.Shape(base, {palette::kWoodDark, {}, 3, 1});
    });
    icon("03", [](Ink& ink) {  // mines: a disc with a red light
        Path disc;
        disc.AddEllipse({40, 52}, 30, 14);
        ink.Shape(disc, {palette::kOliveDark, {}, 3.5f, 4});
        Path top;
        top.AddEllipse({40, 44}, 20, 10);
        ink.Shape(top, {palette::kOlive, {}, 3, 3, 2, 0.4f});
        Path light;
        light.AddCircle({40, 38}, 6);
        ink.Shape(light, {palette::kRed, {}, 2.5f, 1, 2, 0.6f});
    });
    icon("04", [](Ink& ink) {  // freezes: a snow crystal
        const Color ice = Color::Hex(0x8fe3ff);
        for (float a : {0.0f, 60.0f, 120.0f}) {
            Path arm;
            arm.AddEllipse({40, 40}, 30, 6, a);
            ink.Shape(arm, {ice, {}, 3, 2, 2, 0.5f});
        }
        Path core;
        core.AddCircle({40, 40}, 9);
        ink.Shape(core, {palette::kWhite, {}, 3, 1});
    });
    icon("05", [](Ink& ink) {  // air strikes: a falling rocket
        Path body;
        body.AddCapsule({24, 22}, {52, 50}, 10);
        ink.Shape(body, {palette::kSteel, {}, 3.5f, 4, 2, 0.4f});
        Path nose;
        nose.AddPolygon({{50, 42}, {66, 66}, {42, 50}});
        ink.Shape(nose, {palette::kRed, {}, 3, 2});
        Path fin;
        fin.AddPolygon({{14, 28}, {22, 12}, {30, 20}});
        ink.Shape(fin, {palette::kRed, {}, 3, 1});
    });
    icon("06", [](Ink& ink) { icons::Star(ink, {40, 42}, 60); });
    icon("07", [](Ink& ink) {  // free rewards: a gift box
        Path box;
        box.AddRoundRect(14, 34, 52, 36, 4);
        ink.Shape(box, {palette::kButtonBlue, {}, 3.5f, 4, 2, 0.35f});
        Path lid;
        lid.AddRoundRect(10, 24, 60, 14, 4);
        ink.Shape(lid, {palette::kButtonBlue.Lighter(0.15f), {}, 3, 2});
        Path ribbon;
        ribbon.AddRect(35, 24, 10, 46);
        ink.Shape(ribbon, {palette::kGold, {}, 2.5f, 2});
        Path bow;
        bow.AddEllipse({30, 18}, 10, 7, -20).AddEllipse({50, 18}, 10, 7, 20);
        ink.Shape(bow, {palette::kGold, {}, 3, 2});
    });
    icon("08", [](Ink& ink) { icons::Gem(ink, {40, 42}, 60); });
    icon("09", [](Ink& ink) {
        icons::Star(ink, {28, 50}, 40);
        icons::Star(ink, {52, 50}, 40);
        icons::Star(ink, {40, 28}, 44);
    });
    icon("10", [](Ink& ink) { icons::Energy(ink, {40, 40}, 64); });
}

// 160 x 140 pictures of a pile of `count` gems or stars; the "NoAD" look is greyed with a
// slash over it.
void ProductPicture(const std::string& name, bool gems, int count, bool noAd, bool video) {
    Canvas c(160, 140);
    Ink ink(c);
    static const Vec2 spots[] = {{80, 76},  {52, 88},   {108, 88}, {66, 56}, {96, 56},
                                 {34, 104}, {126, 104}, {80, 100}, {80, 36}};
    const float size = count > 5 ? 48 : 58;
    for (int i = count - 1; i >= 0; --i) {
        if (gems)
            icons::Gem(ink, spots[i], size);
        else
            icons::Star(ink, spots[i], size);
    }
    if (video) {
        // A play badge in the corner.
        Path badge;
        badge.AddCircle({128, 30}, 22);
        ink.Shape(badge, {noAd ? palette::kDisabled : palette::kButtonRed, {}, 3.5f, 3});
        Path play;
        play.AddRoundPolygon({{121, 19}, {140, 30}, {121, 41}}, 2);
        ink.Shape(play, {palette::kWhite, {}, 0, 0});
    }
    if (noAd) {
        Path veil;
        veil.AddRoundRect(10, 8, 140, 124, 20);
        ink.Flat(veil, Color::Hex(0x5a5a5a), 0.35f);
        icons::Slash(ink, {80, 76}, 90);
    }
    out.Save(c, "UI/Menu/ProductsIcon/" + name);
}

void Products() {
    ProductPicture("01", true, 1, false, false);
    ProductPicture("02", true, 4, false, false);
    ProductPicture("03", true, 9, false, false);
    ProductPicture("04", false, 1, false, false);
    ProductPicture("05", false, 4, false, false);
    ProductPicture("06", false, 9, false, false);
    ProductPicture("Gem_04", true, 3, false, true);
    ProductPicture("Star_04", false, 3, false, true);
    ProductPicture("Gem_NoAD", true, 3, true, true);
    ProductPicture("Star_NoAD", false, 3, true, true);
}

// The card every library ends with: a sealed card with a question mark, 128 x 168 like the
// kinds' cards.
void LockedCard() {
    Canvas c(128, 168);
    Ink ink(c);
    ui::Panel(ink, {3, 3, 122, 162}, Color::Hex(0x4b4452), Color::Hex(0x2f3440), 14, 8);
    Path mark;
    mark.AddRoundRect(50, 40, 28, 14, 6)
        .AddRoundRect(64, 46, 14, 36, 6)
        .AddRoundRect(52, 74, 20, 14, 5);
    mark.AddCircle({62, 106}, 9);
    ink.Shape(mark, {Color::Hex(0x8d8799), {}, 3, 2});
    icons::Lock(ink, {96, 138}, 34);
    out.Save(c, "Characters/Enemies/Card_Lock_10");
}

}  // namespace

int main(int argc, char** argv) {
    if (!out.Open(argc, argv, "gen_panels2")) return 2;
    Boards();
    QuestIcons();
    Products();
    LockedCard();
    return out.ExitCode();
}
