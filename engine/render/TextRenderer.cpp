/*
 * Turns styled text into ARGB surfaces and keeps the finished ones in a least-recently-used cache.
 * Layout splits the text into lines and measures them; Draw composes the outline, thickened and
 * fill runs in a premultiplied float image, puts the shadow under it, and converts the result to
 * straight alpha. Layout and Draw both take their numbers from Clamped, and must, because Draw
 * derives its offsets from the size Layout computed. In the cache, `recent` holds the surfaces
 * newest first, `cache` maps each key to its place in that list, and `bytesHeld` is the sum Trim
 * checks.
 */
#include "engine/render/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"

namespace vex {

namespace {

// Bounds a single text surface (pixels per side, and in all), so absurd text or sizes fail with
// a log line instead of a huge allocation.
constexpr int MaxSurfaceSide = 16384;
// The side bound alone would allow 16 times this area. At this bound a float image, at 16 bytes
// per pixel, already takes 256 MiB, and the final surface 64 MiB.
constexpr long long MaxSurfaceArea = 16LL * 1024 * 1024;

// Decodes the code point at POS and moves POS past it; a malformed byte reads as U+FFFD and
// advances one byte, so any input terminates.
char32_t NextCodepoint(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // Length 0 is a byte that cannot lead a sequence; the second test catches a sequence cut off
    // by the end of the text, before its missing bytes are read.
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte. For E3 80 80 the length is 3, so E3 & 0F
    // gives 3, and two shifts by six bits make U+3000.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += length;
    return cp;
}

bool IsSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

// Scripts written without spaces between words, where a line may break between any two
// characters.
bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool Contains(std::u32string_view set, char32_t cp) {
    return set.find(cp) != std::u32string_view::npos;
}

// Punctuation that must not start a line, and punctuation that must not end one.
bool NoBreakBefore(char32_t cp) {
    return Contains(
        U"!%),.:;?]}\u00B7\u2019\u201D\u2026\u3001\u3002\u3009\u300B\u300D\u300F"
        U"\u3011\u3015\u30FC\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D"
        U"\uFF5D\uFF5E",
        cp);
}

bool NoBreakAfter(char32_t cp) {
    return Contains(U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B", cp);
}

// Empty text and a failed measurement both give 0, and Draw skips lines of width 0.
int Width(TTF_Font* font, const std::string& text) {
    int width = 0;
    int height = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

std::string TrimEnd(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    // The ideographic space takes three bytes in UTF-8, so it is compared as a string. The
    // recursion then removes ordinary spaces that stood before it.
    if (text.size() >= 3 && text.compare(text.size() - 3, 3, "\u3000") == 0) {
        text.resize(text.size() - 3);
        return TrimEnd(std::move(text));
    }
    return text;
}

// Cuts a paragraph into runs that stay together on a line: a word with the spaces after it,
// or a single CJK character with any punctuation bound to it.
std::vector<std::string> BreakUnits(std::string_view paragraph) {
    std::vector<std::string> units;
    std::string current;
    char32_t previous = 0;
    for (std::size_t pos = 0; pos < paragraph.size();) {
        std::size_t start = pos;
        char32_t cp = NextCodepoint(paragraph, pos);
        bool mayBreak = false;
        if (!current.empty() && !IsSpace(cp)) {
            // After a space a break is allowed whatever follows; the punctuation rules apply only
            // next to a wide character. Two CJK characters and a full-width comma give two units:
            // the first character, then the second with the comma.
            mayBreak = IsSpace(previous) || ((IsWide(previous) || IsWide(cp)) &&
                                             !NoBreakBefore(cp) && !NoBreakAfter(previous));
        }
        if (mayBreak) {
            units.push_back(std::move(current));
            current.clear();
        }
        // Copies the source bytes, not the decoded value, so a malformed byte passes through
        // unchanged.
        current.append(paragraph.substr(start, pos - start));
        previous = cp;
    }
    if (!current.empty()) units.push_back(std::move(current));
    return units;
}

// Greedy filling: each line takes as many units as fit within LIMIT pixels; breaking spaces are
// dropped. A unit too wide for a line of its own is split between code points.
void WrapParagraph(TTF_Font* font, std::string_view paragraph, int limit,
                   std::vector<std::string>& lines) {
    std::string line;
    // Trailing spaces do not count towards the width, so a word is not pushed to the next line
    // merely because of the space after it.
    auto fits = [&](const std::string& candidate) {
        return Width(font, TrimEnd(candidate)) <= limit;
    };
    auto flush = [&] {
        lines.push_back(TrimEnd(std::move(line)));
        // A moved-from string has an unspecified value, so it is cleared before it is filled
        // again.
        line.clear();
    };
    for (const std::string& unit : BreakUnits(paragraph)) {
        if (fits(line + unit)) {
            line += unit;
            continue;
        }
        // A line that holds nothing but spaces is dropped instead of becoming a blank line.
        if (!TrimEnd(line).empty()) flush();
        line.clear();
        if (fits(unit)) {
            line = unit;
            continue;
        }
        for (std::size_t pos = 0; pos < unit.size();) {
            std::size_t start = pos;
            NextCodepoint(unit, pos);
            std::string_view character(unit.data() + start, pos - start);
            std::string candidate = line + std::string(character);
            // A line takes at least one code point even if that alone is wider than the limit.
            // With a limit of 10 and glyphs 4 wide, five glyphs split as 2, 2 and 1, and the last
            // one stays in `line` for the next unit to join.
            if (!TrimEnd(line).empty() && !fits(candidate)) {
                flush();
                candidate = std::string(character);
            }
            line = std::move(candidate);
        }
    }
    // An empty paragraph has no units and still adds one empty line here, which keeps blank lines
    // in the text.
    lines.push_back(std::move(line));
}

// Colour channels already multiplied by alpha, from 0 to 1, so that layers can be combined without
// a division per step.
struct Premultiplied {
    float r, g, b, a;
};

Premultiplied Premultiply(SDL_Color c) {
    float a = c.a / 255.0f;
    return {c.r / 255.0f * a, c.g / 255.0f * a, c.b / 255.0f * a, a};
}

// A premultiplied RGBA image being composed, layer over layer.
struct Canvas {
    int width;
    int height;
    std::vector<Premultiplied> pixels;

    // The vector starts out zeroed, which is fully transparent. The cast comes before the product
    // so that it is not computed in int.
    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

    void Over(int x, int y, Premultiplied src) {
        // Glyph pixels that fall outside the image are dropped, so an overhanging glyph is cut at
        // the edge and does not write out of bounds.
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        Premultiplied& dst = pixels[static_cast<std::size_t>(y) * width + x];
        // Source-over blending: white at alpha 0.5 over opaque black gives 0.5 + 0 * 0.5 = 0.5 per
        // channel, and alpha 0.5 + 1 * 0.5 = 1.
        float keep = 1.0f - src.a;
        dst = {src.r + dst.r * keep, src.g + dst.g * keep, src.b + dst.b * keep,
               src.a + dst.a * keep};
    }
};

// Draws a glyph run rendered in opaque white (its alpha is coverage) at (X, Y) in COLOR.
void DrawMask(Canvas& canvas, SDL_Surface* mask, int x, int y, SDL_Color color) {
    SDL_Surface* argb = mask->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? mask
                            : SDL_ConvertSurfaceFormat(mask, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) return;
    Premultiplied ink = Premultiply(color);
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        // Rows are stepped by pitch in bytes, since a surface row may be padded beyond its visible
        // pixels.
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + row * argb->pitch);
        for (int column = 0; column < argb->w; ++column) {
            float coverage = (pixels[column] >> 24) / 255.0f;
            if (coverage <= 0.0f) continue;
            canvas.Over(x + column, y + row,
                        {ink.r * coverage, ink.g * coverage, ink.b * coverage, ink.a * coverage});
        }
    }
    SDL_UnlockSurface(argb);
    // Frees only a converted copy; the mask itself belongs to DrawLine, which frees it after this
    // call.
    if (argb != mask) SDL_FreeSurface(argb);
}

void DrawLine(Canvas& canvas, TTF_Font* font, const std::string& line, int x, int y,
              SDL_Color color) {
    // Rendered in opaque white so that the alpha byte holds coverage alone; the alpha of the
    // wanted colour is applied once, in DrawMask.
    SDL_Surface* mask = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (mask == nullptr) {
        Log::Error(std::string("Text \"") + line + "\" cannot be rendered: " + TTF_GetError());
        return;
    }
    DrawMask(canvas, mask, x, y, color);
    SDL_FreeSurface(mask);
}

std::shared_ptr<SDL_Surface> ToSurface(const Canvas& canvas, SDL_Color fringe) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.width, canvas.height, 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error(std::string("Text surface cannot be created: ") + SDL_GetError());
        return nullptr;
    }
    // Fully transparent pixels still carry this colour. Under linear filtering their RGB mixes
    // into the edge, and black there would show as a dark rim.
    std::uint32_t fringeRgb = (std::uint32_t{fringe.r} << 16) | (fringe.g << 8) | fringe.b;
    auto channel = [](float value) {
        // Dividing by alpha can land slightly above 1 through rounding; without the clamp the
        // value would spill into the neighbouring channel's bits.
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    SDL_LockSurface(surface);
    for (int row = 0; row < canvas.height; ++row) {
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     row * surface->pitch);
        for (int column = 0; column < canvas.width; ++column) {
            const Premultiplied& p =
                canvas.pixels[static_cast<std::size_t>(row) * canvas.width + column];
            std::uint32_t alpha = channel(p.a);
            // The zero test also guards the division. Otherwise alpha is divided out again: red
            // 0.25 at alpha 0.5 becomes 0.5 and is stored as 128.
            out[column] = alpha == 0 ? fringeRgb
                                     : (alpha << 24) | (channel(p.r / p.a) << 16) |
                                           (channel(p.g / p.a) << 8) | channel(p.b / p.a);
        }
    }
    SDL_UnlockSurface(surface);
    return std::shared_ptr<SDL_Surface>(surface, SDL_FreeSurface);
}

// The style's numbers brought into the ranges the renderer supports.
struct Metrics {
    int outline;
    int shadowX;
    int shadowY;
    int maxWidth;
    float lineSpacing;
};

// Shadow offsets keep their sign, which gives the direction. A negative maxWidth becomes 0,
// meaning no wrapping. Line spacing is tested for finiteness first because std::clamp lets NaN
// through.
Metrics Clamped(const TextStyle& style) {
    int size = std::clamp(style.pixelSize, 1, FontLibrary::MaxPixelSize);
    return {std::clamp(style.outlineWidth, 0, size),
            std::clamp(style.shadowX, -FontLibrary::MaxPixelSize, FontLibrary::MaxPixelSize),
            std::clamp(style.shadowY, -FontLibrary::MaxPixelSize, FontLibrary::MaxPixelSize),
            std::max(style.maxWidth, 0),
            std::isfinite(style.lineSpacing) ? std::clamp(style.lineSpacing, 0.0f, 16.0f) : 1.0f};
}

int LineAdvance(TTF_Font* font, const Metrics& metrics) {
    return static_cast<int>(std::lround(TTF_FontLineSkip(font) * metrics.lineSpacing));
}

void AppendBytes(std::string& key, const void* data, std::size_t size) {
    key.append(static_cast<const char*>(data), size);
}

// A style field that changes the pixels has to be part of this key, or Render would return a
// surface made for another value. The length of the font name is included so that font "a" with
// text "bc" differs from font "ab" with text "c".
std::string CacheKey(std::string_view text, const TextStyle& style) {
    auto rgba = [](SDL_Color c) {
        return (std::uint32_t{c.r} << 24) | (c.g << 16) | (c.b << 8) | c.a;
    };
    std::uint32_t spacing = 0;
    std::memcpy(&spacing, &style.lineSpacing, sizeof spacing);
    const std::uint32_t fields[] = {static_cast<std::uint32_t>(style.pixelSize),
                                    rgba(style.color),
                                    static_cast<std::uint32_t>(style.align),
                                    static_cast<std::uint32_t>(style.maxWidth),
                                    static_cast<std::uint32_t>(style.outlineWidth),
                                    rgba(style.outlineColor),
                                    static_cast<std::uint32_t>(style.embolden),
                                    static_cast<std::uint32_t>(style.shadowX),
                                    static_cast<std::uint32_t>(style.shadowY),
                                    rgba(style.shadowColor),
                                    spacing,
                                    static_cast<std::uint32_t>(style.font.size())};
    std::string key;
    key.reserve(sizeof fields + style.font.size() + text.size());
    AppendBytes(key, fields, sizeof fields);
    key += style.font;
    key += text;
    return key;
}

}  // namespace

namespace {
// Uses pitch, so row padding is counted. Render adds and Trim subtracts through this same
// function, which keeps bytesHeld balanced.
std::size_t PixelBytes(const SDL_Surface& surface) {
    return static_cast<std::size_t>(surface.pitch) * static_cast<std::size_t>(surface.h);
}
}  // namespace

TextRenderer::TextRenderer(FontLibrary& fonts, std::size_t cacheCapacity, std::size_t cacheBytes)
    : fonts(fonts), capacity(std::max<std::size_t>(cacheCapacity, 1)), byteCapacity(cacheBytes) {}

TextLayout TextRenderer::Layout(std::string_view text, const TextStyle& style) {
    TextLayout layout;
    std::shared_ptr<TTF_Font> font = fonts.Open(style.font, style.pixelSize);
    if (!font) return layout;
    // SDL_ttf reads C strings, so text ends at the first NUL.
    text = text.substr(0, text.find('\0'));
    if (text.empty()) return layout;

    Metrics metrics = Clamped(style);
    // The outline on both sides and the shadow come off the allowed width: 200 with outline 2 and
    // shadowX 3 leaves 193. The lower bound of 1 matters because 0 means no wrapping.
    int limit =
        metrics.maxWidth == 0
            ? 0
            : std::max(1, metrics.maxWidth - 2 * metrics.outline - std::abs(metrics.shadowX));
    // The bound is inclusive so that text ending in a newline gets a last empty line: "a\n" makes
    // two lines.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        std::string_view paragraph = text.substr(start, end - start);
        if (limit == 0) {
            layout.lines.emplace_back(paragraph);
        } else {
            WrapParagraph(font.get(), paragraph, limit, layout.lines);
        }
        if (end == text.size()) break;
        // "\r\n" counts as one break; a lone "\r" or "\n" is one each.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }

    int widest = 0;
    for (const std::string& line : layout.lines) {
        layout.lineWidths.push_back(Width(font.get(), line));
        widest = std::max(widest, layout.lineWidths.back());
    }
    if (widest > 0) layout.width = widest + 2 * metrics.outline + std::abs(metrics.shadowX);
    // The loop above adds at least one line, so the subtraction cannot wrap. Three lines with
    // advance 30, font height 28, outline 2 and shadowY 3 give 60 + 28 + 4 + 3 = 95.
    layout.height = static_cast<int>(layout.lines.size() - 1) * LineAdvance(font.get(), metrics) +
                    TTF_FontHeight(font.get()) + 2 * metrics.outline + std::abs(metrics.shadowY);
    return layout;
}

TextSize TextRenderer::MeasureText(std::string_view text, const TextStyle& style) {
    TextLayout layout = Layout(text, style);
    return {layout.width, layout.height};
}

std::shared_ptr<SDL_Surface> TextRenderer::Render(std::string_view text, const TextStyle& style) {
    std::string key = CacheKey(text, style);
    if (auto hit = cache.find(key); hit != cache.end()) {
        // Splicing moves the node to the front without invalidating the iterator that `cache`
        // stores for it.
        recent.splice(recent.begin(), recent, hit->second);
        return hit->second->second;
    }
    std::shared_ptr<SDL_Surface> surface = Draw(Layout(text, style), style);
    // A null result is not cached, so the same text is laid out again on the next call.
    if (!surface) return nullptr;
    // The list entry keeps its own copy of the key, which Trim needs to find the map entry. The
    // surface is shared with the caller, so changing its pixels would change the cached text too.
    recent.emplace_front(key, surface);
    cache.emplace(std::move(key), recent.begin());
    bytesHeld += PixelBytes(*surface);
    Trim();
    return surface;
}

std::shared_ptr<SDL_Surface> TextRenderer::Draw(const TextLayout& layout, const TextStyle& style) {
    if (layout.width == 0 || layout.height == 0) return nullptr;
    if (layout.width > MaxSurfaceSide || layout.height > MaxSurfaceSide ||
        static_cast<long long>(layout.width) * layout.height > MaxSurfaceArea) {
        Log::Error("Text of " + std::to_string(layout.width) + "x" + std::to_string(layout.height) +
                   " pixels is too large to render (" + layout.lines.front().substr(0, 40) +
                   "...)");
        return nullptr;
    }
    Metrics metrics = Clamped(style);
    // One open font serves the fill, the outline and the thickened run: each is asked for
    // just before it draws, which sets the font to it.
    std::shared_ptr<TTF_Font> fill = fonts.Open(style.font, style.pixelSize);
    if (!fill) return nullptr;
    const bool stroke = metrics.outline > 0;
    // The thickened glyphs are an outline run of their own, inside the outline's margin.
    const int heavy = std::clamp(style.embolden, 0, std::max(0, metrics.outline - 1));

    // The text with its outline, before the shadow is put under it.
    int o = metrics.outline;
    // The block is the layout without the shadow's share; taking the outline off both sides then
    // gives back the widest line.
    Canvas block(layout.width - std::abs(metrics.shadowX),
                 layout.height - std::abs(metrics.shadowY));
    int widest = block.width - 2 * o;
    int advance = LineAdvance(fill.get(), metrics);
    auto run = [&](int outline, const std::string& line, int x, int y, SDL_Color color) {
        if (std::shared_ptr<TTF_Font> font = fonts.Open(style.font, style.pixelSize, outline))
            DrawLine(block, font.get(), line, x, y, color);
    };
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string& line = layout.lines[i];
        if (layout.lineWidths[i] == 0) continue;
        int slack = widest - layout.lineWidths[i];
        int x = style.align == TextAlign::Left     ? 0
                : style.align == TextAlign::Center ? slack / 2
                                                   : slack;
        int y = static_cast<int>(i) * advance;
        // An outlined run is 2*o larger and its glyphs sit o further right and down.
        if (stroke) run(o, line, x, y, style.outlineColor);
        // The later runs cover the earlier ones, so the order is outline, thickened, fill. With
        // outline 3 and heavy 2 they start at x, x + 1 and x + 3, and adding each run's own margin
        // puts the glyphs at x + 3 in all three.
        if (heavy > 0) run(heavy, line, x + o - heavy, y + o - heavy, style.color);
        run(0, line, x + o, y + o, style.color);
    }

    SDL_Color fringe = stroke ? style.outlineColor : style.color;
    if (metrics.shadowX == 0 && metrics.shadowY == 0) return ToSurface(block, fringe);

    Canvas full(layout.width, layout.height);
    Premultiplied shade = Premultiply(style.shadowColor);
    // For each axis only one of the two layers moves, so neither offset is negative. With shadowX
    // -4 the shadow starts at 0 and the text at 4; with 4 it is the reverse.
    int shadowLeft = std::max(0, metrics.shadowX);
    int shadowTop = std::max(0, metrics.shadowY);
    int blockLeft = std::max(0, -metrics.shadowX);
    int blockTop = std::max(0, -metrics.shadowY);
    for (int y = 0; y < block.height; ++y) {
        for (int x = 0; x < block.width; ++x) {
            float a = block.pixels[static_cast<std::size_t>(y) * block.width + x].a;
            if (a > 0.0f) {
                full.Over(x + shadowLeft, y + shadowTop,
                          {shade.r * a, shade.g * a, shade.b * a, shade.a * a});
            }
        }
    }
    // A separate pass after the whole shadow is down; in a single pass later shadow pixels would
    // land on top of text already drawn.
    for (int y = 0; y < block.height; ++y) {
        for (int x = 0; x < block.width; ++x) {
            const Premultiplied& p = block.pixels[static_cast<std::size_t>(y) * block.width + x];
            if (p.a > 0.0f) full.Over(x + blockLeft, y + blockTop, p);
        }
    }
    return ToSurface(full, style.shadowColor);
}

void TextRenderer::SetCacheCapacity(std::size_t newCapacity) {
    capacity = std::max<std::size_t>(newCapacity, 1);
    Trim();
}

void TextRenderer::SetCacheBytes(std::size_t bytes) {
    byteCapacity = bytes;
    Trim();
}

void TextRenderer::Trim() {
    // The byte bound spares the newest entry, so a single surface larger than the bound stays
    // until another is added. The count is at least 1, so the list is not empty inside the loop.
    while (recent.size() > capacity || (recent.size() > 1 && bytesHeld > byteCapacity)) {
        bytesHeld -= PixelBytes(*recent.back().second);
        // The map entry goes first, because its key is read from the list node that pop_back
        // destroys.
        cache.erase(recent.back().first);
        recent.pop_back();
    }
}

// Both containers are emptied together, since the map holds iterators into the list. Surfaces that
// callers still hold stay alive through their shared pointers.
void TextRenderer::ClearCache() {
    cache.clear();
    recent.clear();
    bytesHeld = 0;
}

}  // namespace vex
