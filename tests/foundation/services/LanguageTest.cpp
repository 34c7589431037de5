/*
 * Checks how labels, pictures and the word table follow the current language. A test sets the
 * engine's language, creates an AdControl that takes it over, adds Language or LanguageImage
 * components, and runs a frame in which they write into the label or texture on their own object.
 * The static AdControl::control hook is shared by all of this, so the fixture clears it on both
 * sides of each test.
 */
#include "engine/EngineFixture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "foundation/services/Language.h"
#include "foundation/hub/Master.h"
#include "foundation/ads/AdControl.h"

namespace vex::test {
namespace {

class Localised : public EngineTest {
protected:
    Localised() { AdControl::control.Reset(); }
    ~Localised() override { AdControl::control.Reset(); }
    AdControl* MakeControl(DeviceLanguage language) {
        // Must come before the component is added: the control takes the language over as its
        // AssignLanguage, and a later change of the engine's language does not reach it.
        engine.language = language;
        return world().CreateObject("AdControl")->AddComponent<AdControl>();
    }
    UILabel* MakeLabel() {
        GameObject* o = world().CreateObject("Label");
        UILabel* label = o->AddComponent<UILabel>();
        // The fields are filled in after the component is added, which works because Language
        // applies them only when a frame runs. Callers can still change them until then.
        auto* lang = o->AddComponent<Language>();
        lang->descriptionCN = "开始";
        lang->descriptionTW = "開始";
        lang->descriptionEN = "Start";
        lang->FontSizeCN = 30;
        lang->FontSizeEN = 24;
        return label;
    }
};

TEST_F(Localised, EachGroupGetsItsTextSizeAndFont) {
    struct Case {
        DeviceLanguage language;
        const char* text;
        int size;
        const char* font;
    } cases[] = {
        {DeviceLanguage::ChineseSimplified, "开始", 30, "Fonts/CN"},
        {DeviceLanguage::ChineseTraditional, "開始", 30, "Fonts/TW"},  // CN size for both
        {DeviceLanguage::English, "Start", 24, "Fonts/Millennia1"},
    };
    for (const Case& c : cases) {
        // The first registered control stays, so without this reset every row after the first
        // would be shown in the first row's language.
        AdControl::control.Reset();
        MakeControl(c.language);
        UILabel* label = MakeLabel();
        Frames(1);
        EXPECT_EQ(*label->ShownText(), c.text);
        EXPECT_EQ(label->fontSize, c.size);
        EXPECT_EQ(label->font, c.font);
    }
}

// A button label's outline is thinned for the CJK groups so their close strokes stay apart, and
// large CJK text is thickened to the Latin bold's weight; English keeps the template's look.
TEST_F(Localised, CjkLabelsGetAThinnerOutlineAndLargeOnesAHeavierFace) {
    // Outlines of 3 and 5 become 2 and 3, while 1 stays 1. Bold becomes 1 at size 48 but not at
    // 30, and not where the outline was 1, so size alone does not decide it.
    struct Case {
        DeviceLanguage language;
        int outline;
        int sizeCN;
        int outlineAfter;
        float bold;
    } cases[] = {
        {DeviceLanguage::ChineseSimplified, 3, 48, 2, 1},
        {DeviceLanguage::ChineseTraditional, 5, 48, 3, 1},
        {DeviceLanguage::ChineseSimplified, 3, 30, 2, 0},
        {DeviceLanguage::ChineseSimplified, 1, 48, 1, 0},
        {DeviceLanguage::English, 3, 48, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outline << " at " << c.sizeCN);
        AdControl::control.Reset();
        MakeControl(c.language);
        UILabel* label = MakeLabel();
        // The outline and size have to be in place before the frame below, in which Language reads
        // them.
        label->outline = c.outline;
        label->gameObject()->GetComponent<Language>()->FontSizeCN = c.sizeCN;
        Frames(1);
        EXPECT_EQ(label->outline, c.outlineAfter);
        EXPECT_FLOAT_EQ(label->bold, c.bold);
        world().Clear();
    }
}

TEST_F(Localised, TheWordTable) {
    AdControl* cn = MakeControl(DeviceLanguage::ChineseSimplified);
    EXPECT_EQ(cn->getWording(1), "血量");
    EXPECT_EQ(cn->getWording(6), "关卡");
    EXPECT_EQ(cn->getFont(), "Fonts/CN");
    // Changing the field on the live control is enough, since the words are looked up by its
    // present value. Word 1 is the same in both Chinese groups, so word 7 is the one that shows
    // the switch.
    cn->AssignLanguage = DeviceLanguage::ChineseTraditional;
    EXPECT_EQ(cn->getWording(1), "血量");
    EXPECT_EQ(cn->getWording(7), "獲得");
    cn->AssignLanguage = DeviceLanguage::English;
    EXPECT_EQ(cn->getWording(5), "You can't upgrade this ability");
    // Word 7 exists and 8 does not; an index past either end throws instead of giving back some
    // other text.
    EXPECT_THROW(cn->getWording(8), std::out_of_range);
    EXPECT_THROW(cn->getWording(-1), std::out_of_range);
}

TEST_F(Localised, ImageByGroupAndTheFirstControllerStays) {
    AdControl* first = MakeControl(DeviceLanguage::ChineseTraditional);
    // The second control is created under another language, so if it took over, the check of
    // AssignLanguage below would see English.
    engine.language = DeviceLanguage::English;
    world().CreateObject("Later")->AddComponent<AdControl>();
    Frames(1);
    EXPECT_EQ(AdControl::control.Get(), first);
    EXPECT_EQ(first->AssignLanguage, DeviceLanguage::ChineseTraditional);
    EXPECT_EQ(world().Find("Later"), nullptr);

    GameObject* o = world().CreateObject("Picture");
    auto* texture = o->AddComponent<UITexture>();
    auto* image = o->AddComponent<LanguageImage>();
    image->textureCN = "Textures/UI/gem_icon";
    image->textureTW = "Textures/UI/star_icon";
    image->textureEN = "Textures/UI/coin_icon";
    Frames(1);
    EXPECT_EQ(texture->texturePath, "Textures/UI/star_icon");
}

}  // namespace
}  // namespace vex::test
