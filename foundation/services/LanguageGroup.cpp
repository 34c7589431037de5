/*
 * Picks the text group, preferring the advert controller's stored group over a fresh look at the
 * device language.
 */
#include "foundation/services/LanguageGroup.h"

#include "foundation/ads/AdControl.h"

LanguageGroup LanguageGroupOf(vex::DeviceLanguage language) {
    switch (language) {
        case vex::DeviceLanguage::ChineseSimplified:
            return LanguageGroup::CN;
        case vex::DeviceLanguage::ChineseTraditional:
            return LanguageGroup::TW;
        default:
            // Languages without their own texts share the English ones.
            return LanguageGroup::EN;
    }
}

LanguageGroup CurrentLanguageGroup() {
    if (AdControl* control = AdControl::control.Get()) return control->Group();
    return LanguageGroupOf(vex::Application::SystemLanguage());
}
