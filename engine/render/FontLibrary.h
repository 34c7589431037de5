#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

struct _FcConfig;

namespace vex {

// One face in a font file. Collections (.ttc) hold several faces; `index` picks one.
struct FontFace {
    std::string path;
    long index = 0;
    // Where the face came from, for log lines: "resource Fonts/Title.ttf" or the fontconfig family.
    std::string origin;
};

// What fontconfig is asked for a font name ("Fonts/Title") when no resource root has a file of
// that name: a family, which picks the face within a collection, and a language the face must
// cover (a match that lacks it is refused), as fontconfig writes it ("en", "zh-cn").
struct SystemFont {
    std::string name;
    std::string family;
    std::string language;
};

// Maps font resource names to font files and opens them at a pixel size. A file in a resource
// root (Fonts/<name>.ttf, .otf or .ttc) wins; otherwise fontconfig picks an installed font for
// the name as the game's font setup says (SetSystemFonts). Unknown names, and the empty name,
// fall back to the setup's default font, unknown ones with one warning per name.
//
// Holds a reference on SDL_ttf from construction to destruction, and every font it hands out
// holds one of its own, so fonts may outlive the library. Needs no video subsystem.
// Single-threaded.
class FontLibrary {
public:
    // Maps a resource path ("Fonts/Title.ttf") to an existing file, or nullopt when no resource
    // root has it.
    using ResourceResolver = std::function<std::optional<std::string>(std::string_view)>;

    // The game's font names; takes effect for names not yet resolved. Until it is called,
    // one font, "Fonts/Default" (DejaVu Sans), is known and is the default.
    static void SetSystemFonts(std::vector<SystemFont> fonts, std::string defaultFont);
    static const std::string& DefaultFont();

    // Largest pixel size Open accepts; bigger requests are clamped (a label that asks for more
    // is a data error, and the surfaces would be huge).
    static constexpr int MaxPixelSize = 512;

    explicit FontLibrary(ResourceResolver resolver = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face NAME resolves to, looked up once and remembered. Null only when neither the
    // name nor the English fallback finds any font (an error is logged once).
    const FontFace* Resolve(std::string_view name);

    // NAME's face at PIXELSIZE (the em size in pixels), with glyphs stroked OUTLINE pixels wide
    // when OUTLINE > 0. A face is open once, whatever the sizes asked of it (each open face
    // costs FreeType and HarfBuzz their tables): the font returned is set to this size and
    // outline now, and the next Open of the same face at another size or outline sets it
    // again, so use it before the next Open. Null when the name cannot be resolved, the file
    // cannot be opened (logged once) or PIXELSIZE < 1. Change none of its settings (style,
    // outline, hinting, size) but through Open.
    std::shared_ptr<TTF_Font> Open(std::string_view name, int pixelSize, int outline = 0);

    // Every library's fonts that no one holds and no Open has asked for since the last
    // MarkUnusedEverywhere are closed (reopened when asked again): a scene's fonts go with it
    // while the next one's, opened as it draws its first frames, stay. Returns how many closed.
    static void MarkUnusedEverywhere();
    static size_t CloseUnusedEverywhere();
    // The fonts open now, in this library and in all of them.
    size_t OpenCount() const;
    static size_t OpenCountEverywhere();

private:
    std::optional<FontFace> FindInResources(std::string_view name) const;
    // The libraries alive now, for the ...Everywhere calls.
    static std::vector<FontLibrary*>& Libraries();

    ResourceResolver resolver;
    bool ttfReady = false;
    // A fontconfig configuration of our own, loaded on the first system lookup and destroyed
    // with the library, so nothing of fontconfig's stays behind (its process-wide default
    // would, until exit).
    _FcConfig* fontConfig = nullptr;
    std::map<std::string, std::optional<FontFace>, std::less<>> faces;
    struct OpenFont {
        std::shared_ptr<TTF_Font> font;
        bool asked = true;  // by an Open since the last MarkUnusedEverywhere
        // What the font is set to now.
        int pixelSize = 0;
        int outline = 0;
    };
    // By face file and index. A null font remembers a file that failed to open, so the error
    // is logged once.
    std::map<std::pair<std::string, long>, OpenFont> fonts;
};

}  // namespace vex
