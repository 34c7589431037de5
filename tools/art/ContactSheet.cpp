// Lays every generated PNG under a folder out on one sheet for review (not loaded by the game):
//   gen_contact_sheet GENERATED_DIR SHEET.png [PREFIX] [CELL_PX] [MAX_ZOOM]

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"

using namespace vex::art;
namespace fs = std::filesystem;

// Exits with 2 on too few arguments, 1 when nothing matches or the sheet can't be saved, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: gen_contact_sheet GENERATED_DIR SHEET.png [PREFIX] [CELL]\n");
        return 2;
    }
    fs::path root = argv[1];
    std::string prefix = argc > 3 ? argv[3] : "";
    // Text that isn't a number reads as 0, so the minimum of 32 also keeps the cell size usable
    // then.
    int cell = argc > 4 ? std::max(32, std::atoi(argv[4])) : 128;
    // Small images are enlarged up to this factor so details can be judged.
    float zoom = argc > 5 ? static_cast<float>(std::atof(argv[5])) : 1.0f;
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".png") continue;
        std::string rel = fs::relative(e.path(), root).generic_string();
        // Skips earlier sheets saved under the root with this name, which would otherwise appear
        // inside the new one.
        if (rel.rfind("contact_sheet", 0) == 0) continue;
        // A match at position 0 means "starts with"; an empty prefix lets every path through.
        if (rel.rfind(prefix, 0) != 0) continue;
        files.push_back(rel);
    }
    // Directory iteration has no fixed order; sorting keeps the cells in the same places between
    // runs.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "%s: no images under prefix '%s'\n", root.c_str(), prefix.c_str());
        return 1;
    }
    // Aims for more columns than rows: 40 files give sqrt(64) = 8 columns and 5 rows. Past 16
    // columns only the row count grows.
    int cols = std::clamp(static_cast<int>(std::ceil(std::sqrt(files.size() * 1.6))), 1, 16);
    int rows = static_cast<int>((files.size() + cols - 1) / cols);
    int pad = 4;
    Canvas sheet(cols * (cell + pad) + pad, rows * (cell + pad) + pad);
    sheet.Fill(Path().AddRect(0, 0, static_cast<float>(sheet.Width()),
                              static_cast<float>(sheet.Height())),
               Color::Hex(0x404048));
    for (size_t i = 0; i < files.size(); ++i) {
        Canvas img(1, 1);
        // An image that fails to load leaves its cell blank, and the others keep their places.
        if (!Canvas::LoadPng((root / files[i]).string(), img)) continue;
        float x = static_cast<float>(pad + static_cast<int>(i % cols) * (cell + pad));
        float y = static_cast<float>(pad + static_cast<int>(i / cols) * (cell + pad));
        // Checker behind each image so transparency shows.
        for (int cy = 0; cy < cell; cy += 8)
            for (int cx = 0; cx < cell; cx += 8)
                sheet.Fill(Path().AddRect(x + cx, y + cy, 8, 8),
                           ((cx + cy) / 8) % 2 ? Color::Hex(0x9a9aa0) : Color::Hex(0xb8b8be));
        // Shrinks to fit but enlarges no further than `zoom`: in a 128 cell, a 240 x 150 image
        // gets 0.53, and a 32 x 32 one gets 2 with zoom 2, though 4 would fit.
        float s = std::min(zoom, static_cast<float>(cell) /
                                     static_cast<float>(std::max(img.Width(), img.Height())));
        float ox = x + (cell - img.Width() * s) * 0.5f, oy = y + (cell - img.Height() * s) * 0.5f;
        sheet.Draw(img, Affine::Translate(ox, oy) * Affine::ScaleBy(s, s));
    }
    return sheet.SavePng(argv[2]) ? 0 : 1;
}
