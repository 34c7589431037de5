#include "foundation/services/Language.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace {
// Font size (one for both Chinese groups) and font, in that order, as every localiser sets them.
void ApplyFont(vex::UILabel& label, LanguageGroup group, int sizeCN, int sizeEN,
               const std::string& fontCN, const std::string& fontTW, const std::string& fontEN) {
    label.SetFontSize(group == LanguageGroup::EN ? sizeEN : sizeCN);
    // CJK strokes stand close: the Latin outline would fill the gaps between them, and the CJK
    // face has no bold. A thinner outline keeps every stroke apart; large text also gets its
    // glyphs thickened by a pixel, to match the Latin bold's weight.
    if (group != LanguageGroup::EN && label.outline >= 2) {
        label.outline = std::max(2, static_cast<int>(std::lround(label.outline * kCjkOutlineShare)));
        if (label.fontSize >= kCjkBoldFromSize) label.bold = 1;
    }
    label.SetFont(PickByGroup(group, fontCN, fontTW, fontEN));
}
}  // namespace

void Language::Start() {
    vex::UILabel* label = gameObject()->GetComponent<vex::UILabel>();
    if (!label) return;
    LanguageGroup group = CurrentLanguageGroup();
    label->SetText(PickByGroup(group, descriptionCN, descriptionTW, descriptionEN));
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
    texture->SetTexture(PickByGroup(CurrentLanguageGroup(), textureCN, textureTW, textureEN));
}

std::vector<vex::SystemFont> GameFonts() {
    return {{kFontCN, "Noto Sans CJK SC", "zh-cn"},
            {kFontTW, "Noto Sans CJK TC", "zh-tw"},
            {kFontEN, "DejaVu Sans", "en"}};
}
