#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/FontLibrary.h"
#include "engine/templates/ComponentRegistry.h"
#include "foundation/ads/AdControl.h"
#include "foundation/services/LanguageGroup.h"

// The font resources of the three groups.
inline constexpr const char* kFontCN = "Fonts/CN";
inline constexpr const char* kFontTW = "Fonts/TW";
inline constexpr const char* kFontEN = "Fonts/Millennia1";
// The share of a label's outline that the CJK groups keep (at least 2 px of it), and the font
// size from which their glyphs are thickened by 1 px.
inline constexpr float kCjkOutlineShare = 0.67f;
inline constexpr int kCjkBoldFromSize = 40;
// The three as installed fonts, for when no resource file has them: the language decides
// coverage; the family picks the face within a CJK collection, where one file holds the SC,
// TC, JP and KR faces with their regional glyph forms.
std::vector<vex::SystemFont> GameFonts();

// Localises the label of its own object once, before its first frame: text, font size and
// font of the current language group. Later writes by other code win.
class Language : public vex::Component {
public:
    std::string descriptionCN;
    std::string descriptionTW;
    std::string descriptionEN;
    int FontSizeCN = 24;
    int FontSizeEN = 24;

    template <class T>
    static void Fields(vex::FieldTable<T>& t) {
        t.Field("descriptionCN", &Language::descriptionCN)
            .Field("descriptionTW", &Language::descriptionTW)
            .Field("descriptionEN", &Language::descriptionEN)
            .Field("FontSizeCN", &Language::FontSizeCN)
            .Field("FontSizeEN", &Language::FontSizeEN);
    }
    VEX_COMPONENT(Language)
    void Start() override;

private:
    std::string fontCN = kFontCN, fontTW = kFontTW, fontEN = kFontEN;
};

// The same for texts of several lines.
class LanguageMultiLine : public Language {
public:
    VEX_COMPONENT(LanguageMultiLine)
};

// Only the font size and the font of its label.
class LanguageFont : public vex::Component {
public:
    int FontSizeCN = 24;
    int FontSizeEN = 24;
    static void Fields(vex::FieldTable<LanguageFont>& t) {
        t.Field("FontSizeCN", &LanguageFont::FontSizeCN).Field("FontSizeEN", &LanguageFont::FontSizeEN);
    }
    VEX_COMPONENT(LanguageFont)
    void Start() override;

private:
    std::string fontCN = kFontCN, fontTW = kFontTW, fontEN = kFontEN;
};

// The picture of its texture widget by group; an empty field leaves no picture.
class LanguageImage : public vex::Component {
public:
    std::string textureCN;
    std::string textureTW;
    std::string textureEN;
    static void Fields(vex::FieldTable<LanguageImage>& t) {
        t.Field("textureCN", &LanguageImage::textureCN)
            .Field("textureTW", &LanguageImage::textureTW)
            .Field("textureEN", &LanguageImage::textureEN);
    }
    VEX_COMPONENT(LanguageImage)
    void Start() override;
};
