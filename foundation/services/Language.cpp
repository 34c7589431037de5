#include "foundation/services/Language.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

AdControl::LanguageGroup CurrentLanguageGroup() {
    if (AdControl* control = AdControl::control.Get()) return control->Group();
    return AdControl::GroupOf(vex::Application::SystemLanguage());
}

namespace {
// What a group picks from three per-group values.
template <class T>
const T& ByGroup(AdControl::LanguageGroup group, const T& cn, const T& tw, const T& en) {
    switch (group) {
        case AdControl::LanguageGroup::CN: return cn;
        case AdControl::LanguageGroup::TW: return tw;
        default: return en;
    }
}

// Font size (one for both Chinese groups) and font, in that order, as every localiser sets them.
void ApplyFont(vex::UILabel& label, AdControl::LanguageGroup group, int sizeCN, int sizeEN,
               const std::string& fontCN, const std::string& fontTW, const std::string& fontEN) {
    label.SetFontSize(group == AdControl::LanguageGroup::EN ? sizeEN : sizeCN);
    // CJK strokes stand close: the Latin outline would fill the gaps between them, and the CJK
    // face has no bold. A thinner outline keeps every stroke apart; large text also gets its
    // glyphs thickened by a pixel, to match the Latin bold's weight.
    if (group != AdControl::LanguageGroup::EN && label.outline >= 2) {
        label.outline = std::max(2, static_cast<int>(std::lround(label.outline * kCjkOutlineShare)));
        if (label.fontSize >= kCjkBoldFromSize) label.bold = 1;
    }
    label.SetFont(ByGroup(group, fontCN, fontTW, fontEN));
}
}  // namespace

void Language::Start() {
    vex::UILabel* label = gameObject()->GetComponent<vex::UILabel>();
    if (!label) return;
    AdControl::LanguageGroup group = CurrentLanguageGroup();
    label->SetText(ByGroup(group, descriptionCN, descriptionTW, descriptionEN));
    ApplyFont(*label, group, FontSizeCN, FontSizeEN, fontCN, fontTW, fontEN);
}

void LanguageFont::Start() {
    vex::UILabel* label = gameObject()->GetComponent<vex::UILabel>();
    if (!label) return;
    ApplyFont(*label, CurrentLanguageGroup(), FontSizeCN, FontSizeEN, fontCN, fontTW, fontEN);
}

void LanguageImage::Start() {
    vex::UITexture* texture = gameObject()->GetComponent<vex::UITexture>();
    if (!texture) return;
    texture->SetTexture(ByGroup(CurrentLanguageGroup(), textureCN, textureTW, textureEN));
}

std::vector<vex::SystemFont> GameFonts() {
    return {{kFontCN, "Noto Sans CJK SC", "zh-cn"},
            {kFontTW, "Noto Sans CJK TC", "zh-tw"},
            {kFontEN, "DejaVu Sans", "en"}};
}
