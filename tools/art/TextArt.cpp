/*
 * Turns a string into a canvas-sized coverage mask and can thicken such a mask for outlines.
 * Render asks FindFont for a font file and face, then tries smaller and smaller sizes until the
 * text fits, and copies the glyph alpha into the mask. Nothing is kept between calls: each Render
 * loads the fontconfig setup and starts and stops SDL_ttf itself. Failures come back as an empty
 * mask.
 */
#include "TextArt.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vex::art {
namespace {

struct Want {
    const char* family;
    const char* language;
};

Want WantFor(TextArt::Script script) {
    switch (script) {
        case TextArt::Script::SimplifiedChinese:
            return {"Noto Sans CJK SC", "zh-cn"};
        case TextArt::Script::TraditionalChinese:
            return {"Noto Sans CJK TC", "zh-tw"};
        case TextArt::Script::English:
            break;
    }
    // English leaves the switch to land here, so this is also the fallback for any other value.
    return {"DejaVu Sans", "en"};
}

// Font file and face index covering the script, or an empty path.
std::string FindFont(TextArt::Script script, int& index) {
    Want want = WantFor(script);
    std::string path;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return path;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(want.family));
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(want.language));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    // The pattern holds its own copy of the language set, so this one can be released.
    FcLangSetDestroy(languages);
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Fontconfig expects both substitution steps before a match, to apply the user's rules and
    // fill in unset properties.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match != nullptr) {
        FcChar8* file = nullptr;
        FcLangSet* covered = nullptr;
        // FcFontMatch returns the closest font even if the family is not installed, so language
        // coverage is tested separately. Only an exact match passes; a font for the same language
        // in another territory does not.
        bool coverage =
            FcPatternGetLangSet(match, FC_LANG, 0, &covered) == FcResultMatch &&
            FcLangSetHasLang(covered, reinterpret_cast<const FcChar8*>(want.language)) ==
                FcLangEqual;
        if (coverage && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The string belongs to the match pattern, so it is copied before the pattern is
            // destroyed.
            path = reinterpret_cast<const char*>(file);
            index = 0;
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
        }
        FcPatternDestroy(match);
    }
    FcConfigDestroy(config);
    if (path.empty())
        std::fprintf(stderr, "text: no installed font covers %s (%s); drawing without words\n",
                     want.language, want.family);
    return path;
}

}  // namespace

Mask TextArt::Render(const std::string& utf8, Script script, int pixels, float maxWidth, float cx,
                     float cy, int canvasW, int canvasH) {
    int index = 0;
    std::string path = FindFont(script, index);
    if (path.empty()) return {};
    if (TTF_Init() != 0) return {};
    Mask out;
    // Setting out ends the loop. Starting at 20, the sizes tried are 20, 18, 16 and so on.
    for (int size = pixels; size >= 8 && out.Empty(); size -= 2) {
        TTF_Font* font = TTF_OpenFontIndex(path.c_str(), size, index);
        if (font == nullptr) break;
        SDL_Surface* raw =
            TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        TTF_CloseFont(font);
        if (raw == nullptr) break;
        // RGBA32 fixes the byte order on every platform, so alpha is at offset 3 of each pixel.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (s == nullptr) break;
        // Size 8 is accepted even when the text is still too wide.
        if (static_cast<float>(s->w) <= maxWidth || size <= 8) {
            int x0 = static_cast<int>(std::lround(cx - static_cast<float>(s->w) * 0.5f));
            int y0 = static_cast<int>(std::lround(cy - static_cast<float>(s->h) * 0.5f));
            Mask m(0, 0, canvasW, canvasH);
            const auto* px = static_cast<const unsigned char*>(s->pixels);
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x) {
                    int tx = x0 + x, ty = y0 + y;
                    // Ref does no bounds check, so text that hangs over the canvas edge must be
                    // skipped here.
                    if (tx < 0 || ty < 0 || tx >= canvasW || ty >= canvasH) continue;
                    m.Ref(tx, ty) = static_cast<float>(px[y * s->pitch + x * 4 + 3]) / 255.0f;
                }
            out = m;
        }
        SDL_FreeSurface(s);
    }
    // The break paths above also arrive here, which keeps TTF_Init and TTF_Quit paired.
    TTF_Quit();
    return out;
}

Mask TextArt::Dilate(const Mask& mask, float radius, int canvasW, int canvasH) {
    Mask out(0, 0, canvasW, canvasH);
    // The result has canvas size even for an empty input, so test the text mask, not this one, to
    // see whether there are words.
    if (mask.Empty()) return out;
    int r = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < canvasH; ++y)
        for (int x = 0; x < canvasW; ++x) {
            float best = 0.0f;
            // Stops scanning rows once the pixel is fully covered, since the maximum can't rise
            // further.
            for (int dy = -r; dy <= r && best < 1.0f; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    // Softens the pen's rim over one pixel: with radius 2, a neighbour at distance
                    // 1 counts fully and one at distance 2 counts half.
                    float edge = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                    if (edge <= 0.0f) continue;
                    best = std::max(best, mask.At(x + dx, y + dy) * edge);
                }
            out.Ref(x, y) = best;
        }
    return out;
}

}  // namespace vex::art
