/*
 * Draws text through FontLibrary and TextRenderer and checks the pixels, sizes, line breaks and
 * cache contents that come back. The font tests resolve a name to a face and open it at a size and
 * outline, while the renderer tests go on from a TextStyle to a layout, a measurement or an ARGB
 * surface. A few pixel helpers turn those surfaces into counts, comparisons and mean positions, so
 * most expectations compare two drawings instead of relying on stored images. The system font
 * setup, the log history and the marking of unused fonts are static and outlast one library, so
 * the tests that touch them reset them or allow for other users.
 */
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextRenderer.h"

namespace vex {
namespace {

namespace fs = std::filesystem;

// The font names the test binaries are set up with (see TestMain), as the game names them.
constexpr std::string_view kCN = "Fonts/CN";
constexpr std::string_view kTW = "Fonts/TW";
// Names the font that unknown names fall back to, so several tests compare against it.
constexpr std::string_view kEN = "Fonts/Millennia1";

// Takes a surface with four bytes a pixel and coordinates inside it; neither is checked here. The
// pitch counts bytes and may include row padding, so the row offset is added to a byte pointer
// before the cast to 32-bit pixels.
std::uint32_t PixelAt(const SDL_Surface& surface, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                  y * surface.pitch)[x];
}

// Takes the top byte of an ARGB8888 value: 0x80FFC828 gives 0x80, which is 128.
int Alpha(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 24);
}

// Counts pixels more than half opaque. The test is strict, so alpha 128 is left out and 129 is
// counted, which drops the faint half of antialiased edges.
int CountVisible(const SDL_Surface& surface) {
    int count = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) count += Alpha(PixelAt(surface, x, y)) > 128;
    }
    return count;
}

// Compares sizes first, so the loops stay within both surfaces. Pixels must match exactly,
// including the colour stored under a fully transparent one; padding at the end of rows is never
// looked at, so the two pitches may differ.
bool SameImage(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            if (PixelAt(a, x, y) != PixelAt(b, x, y)) return false;
        }
    }
    return true;
}

// Mean x of the visible pixels in rows [top, bottom).
double MeanInkX(const SDL_Surface& surface, int top, int bottom) {
    double sum = 0;
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (Alpha(PixelAt(surface, x, y)) > 128) sum += x, ++count;
        }
    }
    // With no visible pixel there is no mean, and -1 lies outside the valid columns.
    return count ? sum / count : -1;
}

// Sets only the font and the pixel size and leaves the rest at the TextStyle defaults, so a test
// that changes one more field shows the effect of that field alone.
TextStyle Style(std::string_view font, int size = 32) {
    TextStyle style;
    style.font = std::string(font);
    style.pixelSize = size;
    return style;
}

class TextRendererTest : public ::testing::Test {
protected:
    // Must be declared before the renderer, which is built from it: members are constructed in
    // this order and destroyed in reverse, so the library is there for the renderer's whole life.
    // GoogleTest makes a new fixture for each test, so no cached surface passes from one to the
    // next.
    FontLibrary fonts;
    TextRenderer text{fonts};
};

TEST(FontLibraryTest, GameFontsResolveToInstalledFacesWithTheirScripts) {
    struct Case {
        std::string_view name;
        const char* family;
        const char* sample;  // must be covered by the face
    };
    const Case cases[] = {
        {kCN, "Noto Sans CJK SC", "开始游戏设置商店"},
        {kTW, "Noto Sans CJK TC", "開始遊戲設置商店"},
        {kEN, "DejaVu Sans", "Start Game 0123"},
    };
    FontLibrary fonts;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const FontFace* face = fonts.Resolve(c.name);
        // An ASSERT where the pointer is dereferenced next, since a failed EXPECT would carry on
        // into a null pointer.
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(fs::is_regular_file(face->path)) << face->path;
        std::shared_ptr<TTF_Font> font = fonts.Open(c.name, 32);
        ASSERT_NE(font, nullptr);
        EXPECT_STREQ(TTF_FontFaceFamilyName(font.get()), c.family);
        EXPECT_EQ(TTF_FontFaceIsFixedWidth(font.get()), 0);
        std::string_view sample = c.sample;
        // The step depends on the lead byte, so the position moves inside the body. The three
        // bytes E5 BC 80 give (5 << 12) | (0x3C << 6) | 0 = 0x5F00, which is 开.
        for (std::size_t pos = 0; pos < sample.size();) {
            // Decodes the sample by hand: each character is 1 (ASCII) or 3 (CJK) bytes here.
            auto lead = static_cast<unsigned char>(sample[pos]);
            Uint32 cp = lead;
            if (lead >= 0xE0) {
                cp = ((lead & 0x0F) << 12) | ((sample[pos + 1] & 0x3F) << 6) |
                     (sample[pos + 2] & 0x3F);
                pos += 3;
            } else {
                ++pos;
            }
            // SDL_ttf returns 0 when the face has no glyph for the code point; anything else means
            // it is covered.
            EXPECT_NE(TTF_GlyphIsProvided32(font.get(), cp), 0) << "U+" << std::hex << cp;
        }
    }
}

TEST(FontLibraryTest, ChineseFacesAreDistinctFacesOfTheirFiles) {
    FontLibrary fonts;
    const FontFace* cn = fonts.Resolve(kCN);
    const FontFace* tw = fonts.Resolve(kTW);
    ASSERT_TRUE(cn && tw);
    // The two faces may share one collection file, so equal paths are fine as long as the face
    // index differs. What must not happen is that both path and index match.
    EXPECT_FALSE(cn->path == tw->path && cn->index == tw->index);
}

TEST(FontLibraryTest, TheGamesSetupNamesTheFontsAndTheDefault) {
    // The setup is static and not tied to one library, so it is set before the library below is
    // made.
    FontLibrary::SetSystemFonts({{"Fonts/Body", "DejaVu Sans", "en"}}, "Fonts/Body");
    {
        FontLibrary fonts;
        const FontFace* body = fonts.Resolve("Fonts/Body");
        ASSERT_NE(body, nullptr);
        // An empty name resolves to the default as well, just as a name missing from the setup
        // does.
        EXPECT_EQ(fonts.Resolve("")->path, body->path);
        EXPECT_EQ(fonts.Resolve(kCN)->path, body->path);  // not in this setup: the default
    }
    // Puts back the names the rest of the suite resolves, with English as the default again,
    // because the static setup would otherwise stay in force for the tests run after this one.
    FontLibrary::SetSystemFonts({{std::string(kCN), "Noto Sans CJK SC", "zh-cn"},
                                 {std::string(kTW), "Noto Sans CJK TC", "zh-tw"},
                                 {std::string(kEN), "DejaVu Sans", "en"}},
                                std::string(kEN));
}

TEST(FontLibraryTest, FileInResourceRootWins) {
    FontLibrary system;
    const std::string english = system.Resolve(kEN)->path;
    // A folder of this process's own: several runs of the suite may share one temporary folder.
    fs::path root = fs::path(testing::TempDir()) /
                    ("vex-font-resources-" + std::to_string(::getpid()));
    // The folder is emptied on every pass, so just one extension exists at a time and a file left
    // from the pass before cannot answer for it.
    for (const char* extension : {".ttf", ".otf", ".ttc"}) {
        SCOPED_TRACE(extension);
        fs::remove_all(root);
        fs::create_directories(root / "Fonts");
        fs::path file = root / "Fonts" / (std::string("CN") + extension);
        // Copies the English font under the Chinese name. It is a real font, so it can be opened
        // below, and its path in the folder tells it apart from the system face.
        fs::copy_file(english, file);
        // Maps a resource name to a file path and returns nullopt when nothing is there, which
        // lets the library go on to its system fonts. The files carry an extension, so a lookup
        // succeeds only for a name that includes it.
        FontLibrary fonts([&](std::string_view resource) -> std::optional<std::string> {
            fs::path candidate = root / resource;
            if (!fs::exists(candidate)) return std::nullopt;
            return candidate.string();
        });
        const FontFace* face = fonts.Resolve(kCN);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->path, file.string());
        EXPECT_EQ(face->index, 0);
        // Only the overridden name moves.
        EXPECT_NE(fonts.Resolve(kTW)->path, file.string());
        EXPECT_NE(fonts.Open(kCN, 20), nullptr);
    }
    fs::remove_all(root);
}

TEST(FontLibraryTest, UnknownNameFallsBackToEnglishWithOneWarning) {
    FontLibrary fonts;
    // Clears what earlier tests logged, so the count below covers this test's own lookups.
    Log::ClearHistory();
    const FontFace* english = fonts.Resolve(kEN);
    const FontFace* first = fonts.Resolve("Fonts/Gothic");
    const FontFace* second = fonts.Resolve("Fonts/Gothic");
    ASSERT_TRUE(english && first && second);
    EXPECT_EQ(first->path, english->path);
    // The same pointer is expected, not just an equal path: the second lookup must end at the same
    // face record.
    EXPECT_EQ(first, second);
    int warnings = 0;
    for (const std::string& line : Log::History()) {
        // The comparison is a bool and adds 0 or 1. Two lookups of the unknown name must add up to
        // one warning.
        warnings += line.find("Fonts/Gothic is unknown") != std::string::npos;
    }
    EXPECT_EQ(warnings, 1);
    // Falling back shares the English font itself, not a second copy.
    EXPECT_EQ(fonts.Open("Fonts/Gothic", 30), fonts.Open(kEN, 30));
}

// A face is open once whatever the sizes and outlines asked of it, and a font stays usable
// past its library.
TEST(FontLibraryTest, OneFontAFaceSetToEachAskAndOutlivingTheLibrary) {
    // Lives outside the block so that it still holds the font after the library is destroyed.
    std::shared_ptr<TTF_Font> kept;
    {
        FontLibrary fonts;
        std::shared_ptr<TTF_Font> font = fonts.Open(kCN, 24);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(fonts.Open(kCN, 24), font);
        // Saved as a number because the next Open resizes this same font; asking the pointer later
        // would give the height at the new size.
        int height24 = TTF_FontHeight(font.get());
        // Asking for 40 returns the font already held and changes it in place. Whoever keeps a
        // pointer must therefore Open again with the wanted size before drawing, or they draw at
        // the size of the latest ask.
        EXPECT_EQ(fonts.Open(kCN, 40), font);
        EXPECT_GT(TTF_FontHeight(font.get()), height24);
        std::shared_ptr<TTF_Font> outlined = fonts.Open(kCN, 24, 2);
        EXPECT_EQ(outlined, font);
        EXPECT_EQ(TTF_GetFontOutline(font.get()), 2);
        // The height is that of size 24 again even with an outline of 2, so the outline adds
        // nothing to the font's own height.
        EXPECT_EQ(TTF_FontHeight(font.get()), height24);
        // Leaving the outline out asks for 0, which has to clear the 2 set before instead of
        // keeping it.
        fonts.Open(kCN, 24);
        EXPECT_EQ(TTF_GetFontOutline(font.get()), 0);
        EXPECT_NE(fonts.Open(kEN, 24), font);  // another face, another font
        EXPECT_EQ(fonts.OpenCount(), 2u);
        // Zero and negative sizes give null, although the face itself is already open.
        EXPECT_EQ(fonts.Open(kCN, 0), nullptr);
        EXPECT_EQ(fonts.Open(kCN, -5), nullptr);
        kept = fonts.Open(kCN, 24);
    }
    // The font can draw only while SDL_ttf is initialised, so destroying the library must not have
    // shut it down under a font still held.
    EXPECT_GT(TTF_WasInit(), 0);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(kept.get(), "开始", SDL_Color{255, 255, 255, 255});
    ASSERT_NE(surface, nullptr);
    SDL_FreeSurface(surface);
}

// The shared font set to a size and outline draws exactly what a font opened at that size and
// outline alone draws, whatever it was set to before (asked in an order that moves size and
// outline up and down, each twice).
TEST(FontLibraryTest, ASharedFontDrawsAsAFontOpenedForTheSizeAlone) {
    struct Case {
        std::string_view font;
        int size;
        int outline;
    };
    const Case cases[] = {{kEN, 24, 0}, {kEN, 48, 3}, {kEN, 24, 2}, {kEN, 13, 0},
                          {kCN, 30, 0}, {kCN, 30, 2}, {kCN, 18, 1}, {kCN, 64, 0},
                          {kEN, 48, 3}, {kEN, 24, 0}, {kCN, 30, 2}, {kCN, 18, 1}};
    FontLibrary fonts;
    const char* sample = "Wave 12 开始 Ag";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + std::to_string(c.size) + " outline " +
                     std::to_string(c.outline));
        std::shared_ptr<TTF_Font> shared = fonts.Open(c.font, c.size, c.outline);
        ASSERT_NE(shared, nullptr);
        const FontFace* face = fonts.Resolve(c.font);
        ASSERT_NE(face, nullptr);
        // Opens the same file and face index separately, as a reference that has never been set to
        // another size.
        TTF_Font* alone = TTF_OpenFontIndex(face->path.c_str(), c.size, face->index);
        ASSERT_NE(alone, nullptr);
        // Hinting and outline both change the glyph shapes, so the reference needs them set before
        // it is measured or drawn, or the pixels could not match.
        TTF_SetFontHinting(alone, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(alone, c.outline);
        EXPECT_EQ(TTF_FontHeight(shared.get()), TTF_FontHeight(alone));
        EXPECT_EQ(TTF_FontLineSkip(shared.get()), TTF_FontLineSkip(alone));
        SDL_Surface* a = TTF_RenderUTF8_Blended(shared.get(), sample, {255, 255, 255, 255});
        SDL_Surface* b = TTF_RenderUTF8_Blended(alone, sample, {255, 255, 255, 255});
        ASSERT_TRUE(a && b);
        // SameImage reads 32-bit pixels, so both drawings are brought to ARGB8888 first.
        SDL_Surface* a32 = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Surface* b32 = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0);
        ASSERT_TRUE(a32 && b32);
        EXPECT_TRUE(SameImage(*a32, *b32));
        for (SDL_Surface* s : {a, b, a32, b32}) SDL_FreeSurface(s);
        // This font was opened directly and belongs to the test, unlike the shared one, whose
        // pointer looks after it.
        TTF_CloseFont(alone);
    }
    // Twelve asks at different sizes and outlines went to two faces, so two fonts are open.
    EXPECT_EQ(fonts.OpenCount(), 2u);
}

// A scene change marks every font; those the next scene asks for stay open, the others close
// (one a caller still holds stays too) and open again, working, when asked for later.
TEST(FontLibraryTest, FontsNoOneAskedForSinceTheMarkClose) {
    FontLibrary fonts;
    std::shared_ptr<TTF_Font> asked = fonts.Open(kCN, 24);
    // A weak pointer shows whether the font has closed without being a holder that keeps it open.
    std::weak_ptr<TTF_Font> dropped = fonts.Open(kEN, 30);
    std::shared_ptr<TTF_Font> held = fonts.Open(kTW, 36, 2);
    ASSERT_TRUE(asked && !dropped.expired() && held);
    FontLibrary::CloseUnusedEverywhere();  // all asked for since they opened: none closes
    EXPECT_EQ(fonts.OpenCount(), 3u);
    FontLibrary::MarkUnusedEverywhere();
    EXPECT_EQ(fonts.Open(kCN, 24), asked);
    // Lets go of the test's own reference, so the font can stay open only because it was asked for
    // after the mark.
    asked.reset();
    // The call covers more than this library, so at least one is expected instead of exactly one.
    EXPECT_GE(FontLibrary::CloseUnusedEverywhere(), 1u);
    EXPECT_TRUE(dropped.expired());
    // The simplified Chinese font stays because it was asked for, the Taiwan one because it is
    // still held; the English one had neither.
    EXPECT_EQ(fonts.OpenCount(), 2u);
    std::shared_ptr<TTF_Font> again = fonts.Open(kEN, 30);
    ASSERT_NE(again, nullptr);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(again.get(), "Start", SDL_Color{255, 255, 255, 255});
    ASSERT_NE(surface, nullptr);
    EXPECT_GT(surface->w, 0);
    SDL_FreeSurface(surface);
}

// Text drawn with its fonts closed and opened again between, and with other sizes and outlines
// drawn in between, is the text a fresh renderer draws: outline, thickening, shadow, several
// lines.
TEST(TextRendererFontsTest, TextDrawsTheSameThroughCloseReopenAndOtherSizes) {
    TextStyle fancy = Style(kEN, 28);
    fancy.outlineWidth = 3;
    fancy.embolden = 1;
    fancy.shadowY = 2;
    fancy.maxWidth = 150;
    fancy.align = TextAlign::Center;
    TextStyle plain = Style(kCN, 22);
    const char* fancyText = "Wave 12 of 30 incoming";
    const char* plainText = "开始游戏 第一关";

    std::shared_ptr<SDL_Surface> fancyFresh, plainFresh;
    {
        FontLibrary fonts;
        TextRenderer text(fonts);
        fancyFresh = text.Render(fancyText, fancy);
        plainFresh = text.Render(plainText, plain);
    }
    ASSERT_TRUE(fancyFresh && plainFresh);
    FontLibrary fonts;
    TextRenderer text(fonts);
    // Uses the same face as the fancy text at another size and outline, so that font has to be set
    // back before the fancy text is drawn.
    TextStyle other = Style(kEN, 61);
    other.outlineWidth = 5;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Without this the second and third rounds would return cached surfaces and never draw
        // with the reopened fonts.
        text.ClearCache();
        ASSERT_NE(text.Render("Gold 1234", other), nullptr);
        std::shared_ptr<SDL_Surface> a = text.Render(plainText, plain);
        std::shared_ptr<SDL_Surface> b = text.Render(fancyText, fancy);
        ASSERT_TRUE(a && b);
        EXPECT_TRUE(SameImage(*a, *plainFresh));
        EXPECT_TRUE(SameImage(*b, *fancyFresh));
        // The next round opens every font afresh.
        FontLibrary::MarkUnusedEverywhere();
        FontLibrary::CloseUnusedEverywhere();
        // A font still held would stay open, so zero also shows that the renderer keeps no font
        // between draws.
        EXPECT_EQ(fonts.OpenCount(), 0u);
    }
}

TEST_F(TextRendererTest, ChineseRendersRealGlyphsNotTheMissingGlyphBox) {
    struct Case {
        std::string_view font;
        std::vector<const char*> glyphs;
    };
    const Case cases[] = {
        {kCN, {"开", "始", "游", "戏"}},
        {kTW, {"開", "始", "遊", "戲"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.font));
        TextStyle style = Style(c.font, 40);
        std::string word;
        for (const char* glyph : c.glyphs) word += glyph;
        std::shared_ptr<SDL_Surface> surface = text.Render(word, style);
        ASSERT_NE(surface, nullptr);
        // The pixel helpers take alpha from the top byte, which holds for this format.
        EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_GT(CountVisible(*surface), 200);
        std::shared_ptr<SDL_Surface> one = text.Render(c.glyphs[0], style);
        ASSERT_NE(one, nullptr);
        // Four full-width characters must be wider than three times the first one, so none was
        // dropped.
        EXPECT_GT(surface->w, 3 * one->w);

        // U+E000 is a private-use code point these fonts leave empty: it draws the notdef box.
        std::shared_ptr<SDL_Surface> missing = text.Render("\uE000", style);
        ASSERT_NE(missing, nullptr);
        // A face without one of these glyphs would draw the same box as the missing code point,
        // pixel for pixel.
        for (const char* glyph : c.glyphs) {
            std::shared_ptr<SDL_Surface> drawn = text.Render(glyph, style);
            ASSERT_NE(drawn, nullptr);
            EXPECT_FALSE(SameImage(*drawn, *missing)) << glyph;
        }
    }
}

// Emboldened text covers more of its surface in its own colour, within the same surface; it
// stays inside the outline, which keeps at least a pixel, and plain text takes none of it.
TEST_F(TextRendererTest, EmboldenThickensOutlinedGlyphsInsideTheirOutline) {
    auto textPixels = [](const SDL_Surface& s) {
        int n = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                std::uint32_t p = PixelAt(s, x, y);
                n += Alpha(p) > 200 && ((p >> 16) & 0xff) > 200;  // white text, black outline
            }
        return n;
    };
    TextStyle style = Style(kCN, 48);
    style.color = {255, 255, 255, 255};
    style.outlineWidth = 2;
    std::shared_ptr<SDL_Surface> plain = text.Render("开始", style);
    style.embolden = 1;
    std::shared_ptr<SDL_Surface> bold = text.Render("开始", style);
    ASSERT_TRUE(plain && bold);
    EXPECT_EQ(bold->w, plain->w);
    EXPECT_EQ(bold->h, plain->h);
    // Multiplies before dividing to keep the integer threshold exact: 1000 plain pixels ask for
    // more than 1100 bold ones.
    EXPECT_GT(textPixels(*bold), textPixels(*plain) * 11 / 10);
    EXPECT_EQ(CountVisible(*bold), CountVisible(*plain)) << "the outline's reach is the same";
    // As thick as the outline would hide it: clamped to leave a pixel of outline.
    style.embolden = 2;
    // With an outline of 2, one pixel must remain, so a thickening of 2 is cut to 1 and the image
    // equals the bold one above.
    EXPECT_TRUE(SameImage(*text.Render("开始", style), *bold));
    // Without an outline there is nothing to thicken into.
    TextStyle flat = Style(kCN, 48);
    std::shared_ptr<SDL_Surface> unstyled = text.Render("开始", flat);
    flat.embolden = 1;
    EXPECT_TRUE(SameImage(*text.Render("开始", flat), *unstyled));
}

TEST_F(TextRendererTest, RegionalFacesDrawSharedCharactersDifferently) {
    // 骨 has distinct mainland and Taiwan forms; the faces must not collapse into one.
    std::shared_ptr<SDL_Surface> cn = text.Render("骨", Style(kCN));
    std::shared_ptr<SDL_Surface> tw = text.Render("骨", Style(kTW));
    ASSERT_TRUE(cn && tw);
    // Size and colour are the same in both styles, so a difference can only come from the face.
    EXPECT_FALSE(SameImage(*cn, *tw));
}

TEST_F(TextRendererTest, EnglishWrapsAtWordBoundaries) {
    const std::string sentence = "Defend the lane until the last wave falls";
    TextStyle style = Style(kEN, 24);
    // The limit is measured from the font instead of written as a number. The 2 extra pixels leave
    // slack for the three words but no room for the next one.
    style.maxWidth = text.MeasureText("Defend the lane", style).width + 2;
    TextLayout layout = text.Layout(sentence, style);
    ASSERT_GT(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0], "Defend the lane");
    std::string joined;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string& line = layout.lines[i];
        EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ') << line;
        EXPECT_LE(layout.lineWidths[i], style.maxWidth);
        // The space at a break belongs to neither line, so joining the lines with one space must
        // give the sentence back with nothing lost or doubled.
        joined += (i ? " " : "") + line;
    }
    EXPECT_EQ(joined, sentence);
    std::shared_ptr<SDL_Surface> surface = text.Render(sentence, style);
    ASSERT_NE(surface, nullptr);
    EXPECT_LE(surface->w, style.maxWidth);
}

TEST_F(TextRendererTest, LineBreakCases) {
    TextStyle chinese = Style(kCN, 20);
    TextStyle english = Style(kEN, 20);
    // Limits are built from measured widths, so the expected breaks do not depend on the installed
    // font's exact metrics.
    const int glyph = text.MeasureText("开", chinese).width;
    const int super = text.MeasureText("Super", english).width;
    ASSERT_GT(glyph, 0);
    struct Case {
        const char* text;
        const TextStyle& style;
        int maxWidth;
        std::vector<std::string> lines;
    };
    // A maxWidth of 0 turns wrapping off and leaves only the line ends in the text. "\r\n" counts
    // as one break and a final newline opens an empty last line, so "a\r\n\nb\n" gives "a", "",
    // "b", "". At two characters wide, "你好" would fit, but the comma would then start the next
    // line, so 好 moves down with it. An empty list of lines marks the case checked by its
    // properties.
    const Case cases[] = {
        {"开始游戏开始", chinese, 3 * glyph + 2, {"开始游", "戏开始"}},
        // A comma never starts a line: it takes the character before it along.
        {"你好，世界", chinese, 2 * glyph + 2, {"你", "好，", "世界"}},
        {"「开始」游戏", chinese, 2 * glyph + 2, {"「开", "始」", "游戏"}},
        {"Start 游戏", chinese, 0, {"Start 游戏"}},
        {"Play\nQuit", english, 0, {"Play", "Quit"}},
        {"a\r\n\nb\n", english, 0, {"a", "", "b", ""}},
        // A word wider than the line splits where it must; where depends on glyph widths.
        {"Super Supercalifragilistic", english, super + 2, {}},
        {"Play\n\nQuit now", english, super, {"Play", "", "Quit", "now"}},
        {"   ", english, super, {"   "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A copy, because the cases refer to two shared styles and the width set next must not
        // reach the other cases.
        TextStyle style = c.style;
        style.maxWidth = c.maxWidth;
        TextLayout layout = text.Layout(c.text, style);
        if (c.lines.empty()) {
            // "Super" takes the first line, and the long word is wider than the limit, so it needs
            // at least two more.
            ASSERT_GE(layout.lines.size(), 3u);
            EXPECT_EQ(layout.lines[0], "Super");
            std::string rest;
            for (std::size_t i = 1; i < layout.lines.size(); ++i) {
                EXPECT_LE(layout.lineWidths[i], style.maxWidth);
                rest += layout.lines[i];
            }
            // The pieces must join without a gap: splitting a word adds no hyphen and loses no
            // letter.
            EXPECT_EQ(rest, "Supercalifragilistic");
        } else {
            EXPECT_EQ(layout.lines, c.lines);
        }
    }
}

TEST_F(TextRendererTest, AlignmentPlacesShortLinesWithinTheWidest) {
    TextStyle style = Style(kEN, 24);
    const char* twoLines = "A much wider first line\nShort";
    double meanX[3];
    int width = 0;
    const TextAlign aligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    for (int i = 0; i < 3; ++i) {
        style.align = aligns[i];
        std::shared_ptr<SDL_Surface> surface = text.Render(twoLines, style);
        ASSERT_NE(surface, nullptr);
        if (i == 0) width = surface->w;
        // The widest line sets the surface width, so alignment moves the short line but never
        // resizes the surface.
        EXPECT_EQ(surface->w, width);
        // The two lines are equally high, so the lower half holds the ink of the short one alone.
        meanX[i] = MeanInkX(*surface, surface->h / 2, surface->h);
    }
    const int shortWidth = text.MeasureText("Short", style).width;
    // Left keeps the mean within the short line's own width, right puts it within that distance of
    // the right edge, and centre must land within a tenth of the width from the middle.
    EXPECT_LT(meanX[0], shortWidth);
    EXPECT_NEAR(meanX[1], width / 2.0, 0.1 * width);
    EXPECT_GT(meanX[2], width - shortWidth);
}

TEST_F(TextRendererTest, MeasureEqualsRenderedSize) {
    // Takes the style by value and returns the changed copy, so base stays the same for the cases
    // after it.
    auto with = [](TextStyle style, auto change) {
        change(style);
        return style;
    };
    TextStyle base = Style(kEN, 28);
    const std::pair<const char*, TextStyle> cases[] = {
        {"Start Game", base},
        {"Start Game", with(base, [](TextStyle& s) { s.outlineWidth = 3; })},
        {"Start Game", with(base, [](TextStyle& s) { s.shadowX = -3, s.shadowY = 4; })},
        {"One\nTwo\nThree", with(base, [](TextStyle& s) { s.lineSpacing = 1.5f; })},
        {"Defend the lane until the last wave",
         with(base, [](TextStyle& s) { s.maxWidth = 150, s.outlineWidth = 2, s.shadowX = 2; })},
        {"开始游戏，选择关卡", with(Style(kCN, 30), [](TextStyle& s) { s.maxWidth = 100; })},
    };
    for (const auto& [string, style] : cases) {
        SCOPED_TRACE(string);
        TextSize size = text.MeasureText(string, style);
        std::shared_ptr<SDL_Surface> surface = text.Render(string, style);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(size.width, surface->w);
        EXPECT_EQ(size.height, surface->h);
        if (style.maxWidth > 0) {
            // The limit covers the whole surface, so with a width of 150, an outline of 2 and a
            // shadow shift of 2, wrapping has to leave room for both effects.
            EXPECT_LE(surface->w, style.maxWidth);
        }
    }
}

TEST_F(TextRendererTest, AlphaIsStraightAndOutlineIsDark) {
    TextStyle style = Style(kEN, 32);
    style.color = SDL_Color{255, 200, 40, 255};
    std::shared_ptr<SDL_Surface> plain = text.Render("Gold", style);
    ASSERT_NE(plain, nullptr);
    int partial = 0;
    for (int y = 0; y < plain->h; ++y) {
        for (int x = 0; x < plain->w; ++x) {
            std::uint32_t p = PixelAt(*plain, x, y);
            partial += Alpha(p) > 0 && Alpha(p) < 255;
            // Edge pixels keep the full colour; only alpha fades.
            EXPECT_EQ(p & 0xFFFFFF, 0xFFC828u) << x << "," << y;
        }
    }
    EXPECT_GT(partial, 0);

    style.outlineWidth = 3;
    std::shared_ptr<SDL_Surface> outlined = text.Render("Gold", style);
    ASSERT_NE(outlined, nullptr);
    // An outline of 3 adds 3 pixels on the left and 3 on the right.
    EXPECT_EQ(outlined->w, plain->w + 6);
    int dark = 0;
    int bright = 0;
    // Ink extents of the whole text and of its fill: the stroke must surround the fill evenly.
    int inkLeft = outlined->w, inkRight = 0, fillLeft = outlined->w, fillRight = 0;
    // Minimums start at the surface size and maximums at 0, so the first solid pixel replaces
    // both.
    int inkTop = outlined->h, inkBottom = 0, fillTop = outlined->h, fillBottom = 0;
    for (int y = 0; y < outlined->h; ++y) {
        for (int x = 0; x < outlined->w; ++x) {
            std::uint32_t p = PixelAt(*outlined, x, y);
            // Skips soft edge pixels, whose colour may be a mix of fill and outline, so the exact
            // colour tests below see solid ones.
            if (Alpha(p) < 250) continue;
            dark += (p & 0xFFFFFF) == 0;
            bright += (p & 0xFFFFFF) == 0xFFC828u;
            inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
            inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y);
            if ((p & 0xFFFFFF) == 0xFFC828u) {
                fillLeft = std::min(fillLeft, x), fillRight = std::max(fillRight, x);
                fillTop = std::min(fillTop, y), fillBottom = std::max(fillBottom, y);
            }
        }
    }
    EXPECT_GT(dark, CountVisible(*plain) / 2);
    EXPECT_GT(bright, CountVisible(*plain) / 4);
    // The margins on opposite sides may differ by one pixel, which leaves room for rounding at the
    // edges.
    EXPECT_NEAR(fillLeft - inkLeft, inkRight - fillRight, 1);
    EXPECT_NEAR(fillTop - inkTop, inkBottom - fillBottom, 1);
    EXPECT_NEAR(fillLeft - inkLeft, 3, 1);
}

TEST_F(TextRendererTest, CacheSharesSurfacesAndEvictsLeastRecentlyUsed) {
    TextStyle style = Style(kEN, 20);
    std::shared_ptr<SDL_Surface> a = text.Render("Alpha", style);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(text.Render("Alpha", style), a);
    TextStyle red = style;
    red.color = SDL_Color{255, 0, 0, 255};
    // The colour is part of what identifies a cached text, so the same words in red must not
    // return the first surface.
    EXPECT_NE(text.Render("Alpha", red), a);

    text.ClearCache();
    // With room for two, Alpha and Beta fill the cache. Asking for Alpha again makes Beta the
    // oldest, so Gamma pushes Beta out and Alpha stays.
    text.SetCacheCapacity(2);
    a = text.Render("Alpha", style);
    std::shared_ptr<SDL_Surface> b = text.Render("Beta", style);
    EXPECT_EQ(text.Render("Alpha", style), a);  // Alpha is now the most recent
    std::shared_ptr<SDL_Surface> c = text.Render("Gamma", style);
    EXPECT_EQ(text.CacheSize(), 2u);
    EXPECT_EQ(text.Render("Alpha", style), a);
    // The old surface is still held by b, so its address cannot be used again and a different
    // pointer proves a new drawing.
    EXPECT_NE(text.Render("Beta", style), b);
    // An evicted surface stays usable for whoever holds it.
    EXPECT_GT(CountVisible(*b), 0);
}

// A run's passing texts (a counter's every value) keep the cache under its byte bound; a text
// that dropped out draws again exactly as it was, and a surface larger than the whole bound is
// still cached, alone.
TEST_F(TextRendererTest, CacheStaysUnderItsByteBoundAndRedrawsTheSame) {
    // 262144 bytes, or 65536 pixels at four bytes each.
    const std::size_t bound = 256 * 1024;
    text.SetCacheBytes(bound);
    TextStyle style = Style(kEN, 24);
    style.outlineWidth = 2;
    std::shared_ptr<SDL_Surface> first = text.Render("Gold 0", style);
    ASSERT_NE(first, nullptr);
    for (int gold = 1; gold <= 300; ++gold) {
        std::shared_ptr<SDL_Surface> shown = text.Render("Gold " + std::to_string(gold), style);
        ASSERT_NE(shown, nullptr);
        ASSERT_LE(text.CacheBytes(), bound) << gold;
        // The text just drawn is the most recent entry: asked again, it is the same surface.
        ASSERT_EQ(text.Render("Gold " + std::to_string(gold), style), shown);
    }
    EXPECT_LT(text.CacheSize(), 300u);
    // The lower limit shows that the cache still keeps a number of texts and does not simply empty
    // itself to stay under the bound.
    EXPECT_GT(text.CacheSize(), 10u);
    std::shared_ptr<SDL_Surface> again = text.Render("Gold 0", style);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);  // dropped and drawn afresh
    EXPECT_TRUE(SameImage(*again, *first));

    TextStyle huge = Style(kEN, 200);
    std::shared_ptr<SDL_Surface> banner = text.Render("Victory", huge);
    ASSERT_NE(banner, nullptr);
    // The cache counts a surface as pitch times height, so row padding is included. The cast comes
    // first so the product is computed in size_t.
    EXPECT_GT(std::size_t(banner->pitch) * banner->h, bound);
    // Everything older was dropped for the banner, and the banner itself was kept although it is
    // over the bound.
    EXPECT_EQ(text.CacheSize(), 1u);
    EXPECT_EQ(text.Render("Victory", huge), banner);
    EXPECT_EQ(text.CacheBytes(), std::size_t(banner->pitch) * banner->h);
    text.Render("Gold 1", style);
    EXPECT_EQ(text.CacheSize(), 1u);  // the banner alone is over the bound: it goes
    text.ClearCache();
    EXPECT_EQ(text.CacheBytes(), 0u);
}

TEST_F(TextRendererTest, EmptyAndMalformedInputDoNotFail) {
    TextStyle style = Style(kEN, 20);
    EXPECT_EQ(text.Render("", style), nullptr);
    EXPECT_EQ(text.MeasureText("", style).width, 0);
    EXPECT_EQ(text.MeasureText("", style).height, 0);
    // Line breaks alone leave nothing to draw, so there is no surface, yet the lines still take up
    // height when measured.
    EXPECT_EQ(text.Render("\n\n", style), nullptr);
    EXPECT_GT(text.MeasureText("\n\n", style).height, 0);
    // Holds two bytes that are never valid in UTF-8 and a three-byte character cut off after its
    // second byte; the rest must still be drawn.
    EXPECT_NE(text.Render("\xFF\xFE ok \xE5\xBC", style), nullptr);
    Log::ClearHistory();
    EXPECT_NE(text.Render("   ", style), nullptr);
    // Spaces have no ink, but they are ordinary text and must not be logged as a failure.
    EXPECT_FALSE(Log::Contains("cannot be rendered"));
    style.maxWidth = 1;
    // At a width of 1 each character gets its own line, even though it is wider than that. The
    // first three bytes are 开 and the stray FF counts as one more, which makes two.
    EXPECT_EQ(text.Layout("\xE5\xBC\x80\xFF", style).lines.size(), 2u);
    style.pixelSize = 0;
    // The library gives no font for size 0, and the renderer passes that on as null.
    EXPECT_EQ(text.Render("Zero", style), nullptr);
    TextStyle unknown = Style("Fonts/Nowhere", 20);
    EXPECT_NE(text.Render("Fallback", unknown), nullptr);
}

// Writes the three game fonts side by side to the PNG named by VEX_TEXT_SAMPLE, for a person
// to look at.
TEST_F(TextRendererTest, SampleSheet) {
    struct Line {
        const char* string;
        TextStyle style;
    };
    TextStyle cn = Style(kCN, 40);
    TextStyle tw = Style(kTW, 40);
    TextStyle en = Style(kEN, 40);
    TextStyle small = Style(kCN, 18);
    for (TextStyle* style : {&cn, &tw, &en}) style->outlineWidth = 3;
    en.color = SDL_Color{255, 210, 60, 255};
    en.shadowX = 3;
    en.shadowY = 3;
    small.maxWidth = 300;
    small.align = TextAlign::Center;
    const Line lines[] = {
        {"开始游戏 商店 设置", cn},
        {"開始遊戲 商店 設置", tw},
        {"Start Game  Shop  Wave 3/10", en},
        {"第三关：僵尸从右侧的五条道路进攻，请布置防线。", small},
    };
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 720, 300, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(sheet, nullptr);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 70, 110, 80));
    int y = 10;
    for (const Line& line : lines) {
        std::shared_ptr<SDL_Surface> surface = text.Render(line.string, line.style);
        ASSERT_NE(surface, nullptr);
        // Blending lets the background show through the transparent pixels instead of being
        // overwritten by them.
        SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect place{20, y, surface->w, surface->h};
        SDL_BlitSurface(surface.get(), nullptr, sheet, &place);
        // Advances by the surface's own height, because SDL_BlitSurface writes the clipped
        // rectangle back into place.
        y += surface->h + 8;
    }
    // Without the variable no file is written, and the test still checks that all four lines
    // render.
    if (const char* path = std::getenv("VEX_TEXT_SAMPLE")) {
        EXPECT_EQ(IMG_SavePNG(sheet, path), 0) << IMG_GetError();
    }
    SDL_FreeSurface(sheet);
}

}  // namespace
}  // namespace vex
