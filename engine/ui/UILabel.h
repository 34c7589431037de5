#pragma once

#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/ui/UIWidget.h"

namespace vex {

// A widget showing UTF-8 text (CJK included). Sizes are design pixels; the text is rendered at
// the window's pixel density, so it stays sharp when the window is larger than the design.
//
// The widget's size follows the text: its width is maxWidth when the text wraps or shrinks
// into a box, else the text's own width; its height is the text's. Lines are aligned within
// that width; the whole block hangs from the pivot. Shrink scales the text down (never up) so
// its widest line fits maxWidth.
//
// Template fields: text, font (a font resource name, "Fonts/Title"; empty: the game's default
// font), fontSize, color, alignment ("Left" | "Center" | "Right"), overflow ("None" | "Wrap" |
// "Shrink"), maxWidth, outline (stroke width in design px, 0 for none), outlineColor, bold, and
// the widget's.
class UILabel : public UIWidget {
public:
    enum class Overflow { None, Wrap, Shrink };

    std::string font;
    int fontSize = 24;
    TextAlign alignment = TextAlign::Center;
    Overflow overflow = Overflow::None;
    float maxWidth = 0;
    int outline = 0;
    Color outlineColor{0, 0, 0, 1};
    // Design px by which an outlined text's glyphs are thickened (TextStyle::embolden); 0: none.
    float bold = 0;

    static void Fields(FieldTable<UILabel>& t);
    VEX_COMPONENT(UILabel)
    const std::string* ShownText() const override { return &text_; }
    std::string DumpInfo() const override { return "\"" + text_ + "\""; }

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    void SetFont(const std::string& fontName);
    void SetFontSize(int pixels);

    // Lays the text out now (it is otherwise done at the next draw) and updates the size.
    void UpdateLayout();
    // The text's scale under Shrink (1 when it fits or does not shrink).
    float PrintedScale() const { return scale_; }

protected:
    void BeforeDraw() override;
    void DrawWidget(Canvas& canvas, Color tint) override;

private:
    TextStyle StyleAt(float pixelsPerUnit) const;
    static bool SameStyle(const TextStyle& a, const TextStyle& b);

    std::string text_;
    Vec2 textSize_;  // design px, after the shrink
    float scale_ = 1;
    bool dirty_ = true;
    // What the last draw showed.
    std::shared_ptr<SDL_Surface> shown_;
    std::string shownText_;
    TextStyle shownStyle_;
};

}  // namespace vex
