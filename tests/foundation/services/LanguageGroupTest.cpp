/*
 * Checks how a device language becomes one of three text groups, how a text is picked by group,
 * and which group holds when no AdControl is registered.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/ads/AdControl.h"
#include "foundation/services/LanguageGroup.h"

namespace vex::test {
namespace {

TEST(LanguageGroup, EachDeviceLanguageMapsToItsGroupAndPicksItsText) {
    struct Case {
        DeviceLanguage language;
        LanguageGroup group;
        const char* text;
    } cases[] = {
        {DeviceLanguage::ChineseSimplified, LanguageGroup::CN, "关卡"},
        {DeviceLanguage::ChineseTraditional, LanguageGroup::TW, "關卡"},
        {DeviceLanguage::English, LanguageGroup::EN, "Level"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageGroupOf(c.language), c.group);
        // The texts are passed in the order CN, TW, EN. The std::string makes this compare
        // characters, not pointers.
        EXPECT_EQ(std::string(PickByGroup(c.group, "关卡", "關卡", "Level")), c.text);
    }
}

// Without an advert controller the run's group is the device's.
TEST(LanguageGroup, WithoutAnAdvertControllerTheDeviceLanguageDecides) {
    // The hook is static, so a control left by another test would otherwise decide the group.
    AdControl::control.Reset();
    EXPECT_EQ(CurrentLanguageGroup(), LanguageGroupOf(Application::SystemLanguage()));
}

}  // namespace
}  // namespace vex::test
