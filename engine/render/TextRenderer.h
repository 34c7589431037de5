#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>

namespace vex {

class FontLibrary;

enum class TextAlign { Left, Center, Right };

// How a text looks. Sizes and offsets are in surface pixels.
struct TextStyle {
    std::string font;    // a font resource name, see FontLibrary; empty: the default font
    int pixelSize = 24;  // em size
    SDL_Color color{255, 255, 255, 255};
    // Where each line sits within the widest one.
    TextAlign align = TextAlign::Left;
    // Wraps lines so the whole surface (outline and shadow included) stays within this width;
    // 0 never wraps. Latin text breaks at spaces, CJK text between any two characters (but not
    // before closing or after opening punctuation); a word wider than the limit breaks where it
    // must. "\n" always starts a new line.
    int maxWidth = 0;
    int outlineWidth = 0;  // a stroke around every glyph; 0 for none
    SDL_Color outlineColor{0, 0, 0, 255};
    // Thickens every glyph by this much in the text's own colour (a heavier face for fonts
    // without a bold one); less than outlineWidth, so only outlined text takes it and some
    // outline always shows.
    int embolden = 0;
    // A copy of the text (outline included) drawn behind it, shifted by this much; (0, 0) for
    // none. Positive y is down.
    int shadowX = 0;
    int shadowY = 0;
    SDL_Color shadowColor{0, 0, 0, 160};
    // Distance between baselines as a multiple of the font's own line skip.
    float lineSpacing = 1.0f;
};

// The lines a text breaks into and the size of the surface they make.
struct TextLayout {
    std::vector<std::string> lines;  // UTF-8, without the breaking spaces or "\n"
    std::vector<int> lineWidths;     // pixels, glyphs only
    int width = 0;                   // surface width; 0 when no line has anything to draw
    int height = 0;                  // surface height; 0 for empty text
};

struct TextSize {
    int width = 0;
    int height = 0;
};

// Renders UTF-8 text (CJK included) to anti-aliased ARGB8888 surfaces with straight (not
// premultiplied) alpha, ready for SDL_BLENDMODE_BLEND. Fully transparent pixels carry the colour
// of the outermost layer (shadow, outline or text) so filtering a scaled texture adds no dark
// fringe. Results are cached by text and style in a least-recently-used cache bounded by entries
// and by pixel bytes, so a label that draws the same text every frame renders it once, and a
// long run's many passing texts (counters, timers) hold no more than the bound.
//
// FONTS must outlive the renderer. Single-threaded; needs no video subsystem.
class TextRenderer {
public:
    static constexpr std::size_t DefaultCacheCapacity = 256;
    // Pixel bytes the cache holds at most (a surface larger than this alone is still cached,
    // alone). What a label still shows stays with the label after its entry goes.
    static constexpr std::size_t DefaultCacheBytes = 1 << 20;

    explicit TextRenderer(FontLibrary& fonts, std::size_t cacheCapacity = DefaultCacheCapacity,
                          std::size_t cacheBytes = DefaultCacheBytes);

    // TEXT drawn in STYLE. The surface is shared with the cache and with earlier callers: treat
    // it as read-only. It stays valid for as long as someone holds it, eviction included. Null
    // when there is nothing to draw (empty text, only line breaks) or the font cannot be opened.
    std::shared_ptr<SDL_Surface> Render(std::string_view text, const TextStyle& style);

    // The size Render's surface has, without rendering. {0, 0} when the font cannot be opened.
    TextSize MeasureText(std::string_view text, const TextStyle& style);

    // The line breaks and sizes Render uses.
    TextLayout Layout(std::string_view text, const TextStyle& style);

    // Drops least recently used entries down to CAPACITY (at least 1).
    void SetCacheCapacity(std::size_t capacity);
    // Drops least recently used entries until the cached surfaces' pixels take at most BYTES,
    // keeping the most recent entry whatever its size.
    void SetCacheBytes(std::size_t bytes);
    std::size_t CacheSize() const { return cache.size(); }
    // The cached surfaces' pixel bytes (rows times pitch).
    std::size_t CacheBytes() const { return bytesHeld; }
    void ClearCache();

private:
    std::shared_ptr<SDL_Surface> Draw(const TextLayout& layout, const TextStyle& style);
    // Evicts from the least recent end down to the bounds.
    void Trim();

    FontLibrary& fonts;
    std::size_t capacity;
    std::size_t byteCapacity;
    std::size_t bytesHeld = 0;
    // Most recently used first; the map points into the list.
    using Entry = std::pair<std::string, std::shared_ptr<SDL_Surface>>;
    std::list<Entry> recent;
    std::unordered_map<std::string, std::list<Entry>::iterator> cache;
};

}  // namespace vex
