/*
 * Turns a font name and pixel size into an open SDL_ttf font. A name is resolved to a face, first
 * among the resource files, then through fontconfig for the configured system fonts, and the
 * answer is cached per name. Open then keeps one TTF_Font per file and face index and resizes it
 * on request. Live libraries register in a shared list, so unused fonts can be marked and closed
 * across them.
 */
#include "engine/render/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>
#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/core/Log.h"

namespace vex {

namespace {

// Every face is asked for in bold, the weight the game's labels are drawn in.
constexpr int kWeight = FC_WEIGHT_BOLD;

// These defaults let a library resolve the default font even when SetSystemFonts was never called.
struct FontSetup {
    std::vector<SystemFont> fonts{{"Fonts/Default", "DejaVu Sans", "en"}};
    std::string defaultFont = "Fonts/Default";
};

FontSetup& Setup() {
    static FontSetup setup;
    return setup;
}

const SystemFont* FindSystemFont(std::string_view name) {
    for (const SystemFont& font : Setup().fonts) {
        if (font.name == name) return &font;
    }
    return nullptr;
}

// Asks fontconfig for a bold, scalable font of the wanted family and language, then checks the
// answer, because matching returns the closest installed font rather than failing when the family
// is absent. Another family is accepted with a log line; a font that lacks the language is
// refused.
std::optional<FontFace> MatchSystemFont(FcConfig* config, const SystemFont& want) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(want.family.c_str()));
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(want.language.c_str()));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    FcLangSetDestroy(languages);
    FcPatternAddInteger(pattern, FC_WEIGHT, kWeight);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must run before FcFontMatch: the first applies the user's configuration
    // rules, the second fills in what the pattern still leaves unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        Log::Error(std::string("Font ") + std::string(want.name) +
                   ": fontconfig matches no installed font");
        return std::nullopt;
    }

    std::optional<FontFace> face;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    FcLangSet* covered = nullptr;
    // Only an exact language match counts: a font that covers the language just for another
    // territory compares as FcLangDifferentTerritory and is refused.
    bool hasCoverage =
        FcPatternGetLangSet(match, FC_LANG, 0, &covered) == FcResultMatch &&
        FcLangSetHasLang(covered, reinterpret_cast<const FcChar8*>(want.language.c_str())) ==
            FcLangEqual;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
        Log::Error(std::string("Font ") + std::string(want.name) +
                   ": fontconfig's match names no file");
    } else if (!hasCoverage) {
        Log::Error(std::string("Font ") + std::string(want.name) + ": no installed font covers " +
                   want.language + " (closest is " + reinterpret_cast<const char*>(file) +
                   "); install a font of family " + want.family);
    } else {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetString(match, FC_FAMILY, 0, &family);
        // file and family point into match, so they are copied into strings here, before the
        // pattern is destroyed below.
        face = FontFace{
            reinterpret_cast<const char*>(file), index,
            std::string("fontconfig ") + (family ? reinterpret_cast<const char*>(family) : "?")};
        if (family == nullptr ||
            strcasecmp(reinterpret_cast<const char*>(family), want.family.c_str()) != 0) {
            Log::Info(std::string("Font ") + std::string(want.name) + ": " + want.family +
                      " is not installed; using " + face->origin + " (" + face->path + ")");
        }
    }
    FcPatternDestroy(match);
    return face;
}

}  // namespace

// Replaces the list and the default together. Names a library has already resolved keep their
// cached face, so call this before fonts are used.
void FontLibrary::SetSystemFonts(std::vector<SystemFont> fonts, std::string defaultFont) {
    Setup() = FontSetup{std::move(fonts), std::move(defaultFont)};
}

const std::string& FontLibrary::DefaultFont() {
    return Setup().defaultFont;
}

std::vector<FontLibrary*>& FontLibrary::Libraries() {
    static std::vector<FontLibrary*> live;
    return live;
}

FontLibrary::FontLibrary(ResourceResolver resolver) : resolver(std::move(resolver)) {
    Libraries().push_back(this);
    // SDL_ttf counts its initialisations, so several libraries and fonts can share it.
    ttfReady = TTF_Init() == 0;
    if (!ttfReady) Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Leaving the list first keeps the sweeps from reaching a dying library. Clearing fonts drops
    // only this library's references; a font held elsewhere stays open until its last holder lets
    // go.
    std::erase(Libraries(), this);
    fonts.clear();
    if (fontConfig) FcConfigDestroy(fontConfig);
    if (ttfReady) TTF_Quit();
}

// The first extension whose resolved path is a regular file wins, so a .ttf hides an .otf of the
// same name. The error code overload keeps a failed file check from throwing; the search just
// moves on.
std::optional<FontFace> FontLibrary::FindInResources(std::string_view name) const {
    if (!resolver) return std::nullopt;
    for (const char* extension : {".ttf", ".otf", ".ttc"}) {
        std::string resource = std::string(name) + extension;
        std::optional<std::string> path = resolver(resource);
        std::error_code error;
        if (path && std::filesystem::is_regular_file(*path, error)) {
            return FontFace{*path, 0, "resource " + resource};
        }
    }
    return std::nullopt;
}

const FontFace* FontLibrary::Resolve(std::string_view name) {
    if (name.empty()) name = DefaultFont();
    if (auto known = faces.find(name); known != faces.end()) {
        // An empty entry is a remembered failure, so a name that cannot be resolved is searched
        // for and logged once.
        return known->second ? &*known->second : nullptr;
    }

    std::optional<FontFace> face = FindInResources(name);
    if (!face) {
        if (const SystemFont* system = FindSystemFont(name)) {
            // Fontconfig is loaded only when a system font is first needed, then kept for later
            // names.
            if (fontConfig == nullptr) fontConfig = FcInitLoadConfigAndFonts();
            if (fontConfig == nullptr) {
                Log::Error("Font " + std::string(name) + ": fontconfig cannot load its setup");
            } else {
                face = MatchSystemFont(fontConfig, *system);
            }
        } else {
            Log::Warning(std::string("Font ") + std::string(name) + " is unknown; using " +
                         DefaultFont());
            // The name check ends the recursion when the default itself is unknown. The fallback
            // face is copied and cached under the requested name too. A configured system font
            // that finds no match does not get this fallback.
            if (name != DefaultFont())
                if (const FontFace* fallback = Resolve(DefaultFont())) face = *fallback;
        }
    }
    if (face) {
        Log::Info(std::string("Font ") + std::string(name) + " is " + face->path + " face " +
                  std::to_string(face->index) + " (" + face->origin + ")");
    }
    auto [entry, inserted] = faces.emplace(std::string(name), std::move(face));
    return entry->second ? &*entry->second : nullptr;
}

// The returned font is shared by every request for the same face, whatever its size. If one caller
// opens a face at 24 and another then at 32, the first caller's pointer is at 32 as well, so call
// Open again before each use that depends on size or outline.
std::shared_ptr<TTF_Font> FontLibrary::Open(std::string_view name, int pixelSize, int outline) {
    if (!ttfReady || pixelSize < 1) return nullptr;
    const FontFace* face = Resolve(name);
    if (face == nullptr) return nullptr;
    pixelSize = std::min(pixelSize, MaxPixelSize);
    // At 12 pixels an outline of 20 becomes 12 and one of -3 becomes 0, so a stored outline of -1
    // can never equal a requested one.
    outline = std::clamp(outline, 0, pixelSize);

    auto key = std::make_pair(face->path, face->index);
    if (auto cached = fonts.find(key); cached != fonts.end()) {
        OpenFont& open = cached->second;
        open.asked = true;
        // A face that failed to open stays in the table with a null font, so the file is not tried
        // again.
        if (!open.font) return nullptr;
        if (open.pixelSize != pixelSize) {
            if (TTF_SetFontSize(open.font.get(), pixelSize) != 0) {
                Log::Error(std::string("Font ") + std::string(name) + ": cannot set " +
                           face->path + " to " + std::to_string(pixelSize) +
                           " pixels: " + TTF_GetError());
                // The size it had may be lost with the failure: set it afresh next time.
                open.pixelSize = 0;
                return nullptr;
            }
            open.pixelSize = pixelSize;
            // Metrics and outline applied again in the order a fresh open applies them.
            open.outline = -1;
        }
        // After a resize from 24 to 32 with outline 2 both times, the stored value is -1 here, so
        // the outline is set again.
        if (open.outline != outline) {
            TTF_SetFontOutline(open.font.get(), outline);
            open.outline = outline;
        }
        return open.font;
    }

    // SDL_ttf's sizes are points at 72 dpi, which makes them pixels.
    std::shared_ptr<TTF_Font> font;
    if (TTF_Font* raw = TTF_OpenFontIndex(face->path.c_str(), pixelSize, face->index)) {
        TTF_SetFontHinting(raw, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(raw, outline);
        // The font keeps SDL_ttf alive until it is closed, even past the library.
        TTF_Init();
        // The close must come before the quit, since this TTF_Quit may be the one that shuts
        // SDL_ttf down.
        font.reset(raw, [](TTF_Font* f) {
            TTF_CloseFont(f);
            TTF_Quit();
        });
    } else {
        Log::Error(std::string("Font ") + std::string(name) + ": cannot open " + face->path +
                   " face " + std::to_string(face->index) + ": " + TTF_GetError());
    }
    fonts.emplace(std::move(key), OpenFont{font, true, pixelSize, outline});
    return font;
}

// Starts a sweep: clear the marks, let whatever is still needed call Open, which sets them again,
// then call CloseUnusedEverywhere.
void FontLibrary::MarkUnusedEverywhere() {
    for (FontLibrary* library : Libraries())
        for (auto& [key, open] : library->fonts) open.asked = false;
}

size_t FontLibrary::CloseUnusedEverywhere() {
    size_t closed = 0;
    for (FontLibrary* library : Libraries())
        closed += std::erase_if(library->fonts, [](const auto& entry) {
            const OpenFont& open = entry.second;
            // A count of 1 means only the table holds the font, so one that a caller still keeps
            // survives even if it was not asked for again. Null entries stay, and the failed open
            // with them.
            return open.font && !open.asked && open.font.use_count() == 1;
        });
    return closed;
}

size_t FontLibrary::OpenCountEverywhere() {
    size_t open = 0;
    for (const FontLibrary* library : Libraries()) open += library->OpenCount();
    return open;
}

size_t FontLibrary::OpenCount() const {
    size_t open = 0;
    // Entries left by failed opens have a null font and add nothing.
    for (const auto& [key, entry] : fonts) open += entry.font != nullptr;
    return open;
}

}  // namespace vex
