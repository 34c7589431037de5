/*
 * Checks the UI widgets from the outside: most tests build a small object tree from an XML string
 * through the fixture's Build, change a widget and read back what it and its dependants show.
 * Progress bars and sliders are tested for clamping, panels for alpha, depth and ownership, labels
 * for text and shrinking, the root for its pixel scale. Two tests expect a LoadError instead and
 * look for the file position and the allowed values in its message.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "engine/ui/UIFixture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITexture.h"

namespace vex::test {
namespace {

using Widgets = UITest;

// One row of the clamping table: the value handed to SetValue and the one Value must then return.
struct ClampCase {
    float set;
    float expected;
};

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST_F(Widgets, BarValuesAreClampedAndTheForegroundFollows) {
    // The two bars differ in what their foreground is: a UITexture for the plain bar, a UILabel
    // for the slider. The paths start at the bar's own object, not at the root "Bars".
    GameObject* root = Build(R"(<Object name="Bars">
  <Object name="Bar"><UIProgressBar foreground="Bar/Fill" value="0.5"/>
    <Object name="Fill"><UITexture size="200 20" pivot="Left"/></Object>
  </Object>
  <Object name="Slider"><UISlider foreground="Slider/Fill" thumb="Slider/Thumb" value="0.5"/>
    <Object name="Fill"><UILabel text="resized" size="300 20" pivot="Left"/></Object>
    <Object name="Thumb"/>
  </Object>
</Object>)");
    auto* bar = root->Child(0)->GetComponent<UIProgressBar>();
    auto* fill = root->Child(0)->Child(0)->GetComponent<UITexture>();
    auto* slider = root->Child(1)->GetComponent<UISlider>();
    auto* sliderFill = root->Child(1)->Child(0)->GetComponent<UILabel>();
    GameObject* thumb = root->Child(1)->Child(1);
    // Stops here if a component is missing, since the lines below dereference all four.
    ASSERT_TRUE(bar && fill && slider && sliderFill);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);

    // A NaN keeps whatever the value was before (0.5 from the template at first).
    const ClampCase cases[] = {{-0.5f, 0}, {0, 0},     {0.25f, 0.25f}, {1, 1},      {1.5f, 1},
                               {kInf, 1},  {-kInf, 0}, {0.75f, 0.75f}, {NAN, 0.75f}};
    // The order of the rows matters: the NaN row expects 0.75 only because the row before it set
    // that value.
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.set);
        // The cast gives both list entries one type; the slider is driven purely through its
        // UIProgressBar base.
        for (UIProgressBar* b : {bar, static_cast<UIProgressBar*>(slider)}) {
            b->SetValue(c.set);
            EXPECT_FLOAT_EQ(b->Value(), c.expected);
        }
        // A picture fills; any other widget is resized along the bar; the thumb sits at the value.
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.expected);
        // The picture keeps its full width at every value, so only its fill amount may carry the
        // progress.
        EXPECT_FLOAT_EQ(fill->size.x, 200);
        // At 0.25 the label is 300 * 0.25 = 75 wide, and the thumb stands at x = 75 too.
        EXPECT_FLOAT_EQ(sliderFill->size.x, 300 * c.expected);
        EXPECT_NEAR(thumb->transform.LocalPosition().x, 300 * c.expected, 1e-3);
    }

    // Out-of-range template values are clamped too.
    GameObject* loose = Build(R"(<Object name="B"><UIProgressBar value="7"/></Object>)");
    EXPECT_FLOAT_EQ(loose->GetComponent<UIProgressBar>()->Value(), 1);
}

TEST_F(Widgets, PanelAlphaMultipliesThroughNestedPanels) {
    GameObject* root = Build(R"(<Object name="Dialog">
  <UIPanel depth="50" alpha="0.5"/>
  <Object name="Plain"><UITexture color="1 1 1 0.8"/>
    <Object name="Below"><UITexture/></Object>
  </Object>
  <Object name="Inner"><UIPanel alpha="0.4"/>
    <Object name="Deep"><UITexture color="1 0 0 0.5"/></Object>
  </Object>
</Object>)");
    // Looks the widget up anew on each call, so the alpha is read after whatever change came
    // before.
    auto alphaOf = [&](const char* path) {
        return world().Find(path)->GetComponent<UIWidget>()->FinalAlpha();
    };
    // 0.8 of the widget times 0.5 of the panel.
    EXPECT_FLOAT_EQ(alphaOf("Dialog/Plain"), 0.4f);
    // A widget's own alpha does not pass to the widgets below it; only panels' do.
    EXPECT_FLOAT_EQ(alphaOf("Dialog/Plain/Below"), 0.5f);
    // Outer panel, inner panel and the widget's own alpha: 0.1 in all.
    EXPECT_FLOAT_EQ(alphaOf("Dialog/Inner/Deep"), 0.5f * 0.4f * 0.5f);

    // A fade on the outer panel (through Tintable, as tweens do) reaches the nested one.
    Tintable* outer = root->GetComponent<UIPanel>();
    // SetColor replaces the panel's alpha of 0.5 rather than scaling it, which is why full white
    // below gives 1 * 0.4 * 0.5 = 0.2 and not 0.1 again.
    outer->SetColor({1, 1, 1, 0});
    EXPECT_FLOAT_EQ(alphaOf("Dialog/Inner/Deep"), 0);
    outer->SetColor({1, 1, 1, 1});
    EXPECT_FLOAT_EQ(alphaOf("Dialog/Inner/Deep"), 0.2f);
    // Depth, unlike alpha, is not combined: the inner panel sets none, so its widget reports 0
    // although the outer panel has 50.
    EXPECT_EQ(world().Find("Dialog/Inner/Deep")->GetComponent<UIWidget>()->Order().panelDepth, 0);
    EXPECT_EQ(world().Find("Dialog/Plain")->GetComponent<UIWidget>()->Order().panelDepth, 50);
}

TEST_F(Widgets, LabelShowsItsText) {
    GameObject* o = Build(R"(<Object name="Title">
  <UILabel text="Level 3" font="Fonts/CN" fontSize="30" alignment="Left" overflow="Shrink"
           maxWidth="120" outline="2"/>
</Object>)");
    auto* label = o->GetComponent<UILabel>();
    ASSERT_NE(label->ShownText(), nullptr);
    EXPECT_EQ(*label->ShownText(), "Level 3");
    EXPECT_EQ(label->alignment, TextAlign::Left);
    EXPECT_EQ(label->overflow, UILabel::Overflow::Shrink);
    label->SetText("第三关");
    // Read through the Component base, so a caller can get the text without knowing that the
    // object holds a UILabel.
    EXPECT_EQ(*o->GetComponent<Component>()->ShownText(), "第三关");
}

TEST_F(Widgets, LabelShrinksIntoItsWidthButNeverGrows) {
    auto* label = world().CreateObject("L")->AddComponent<UILabel>();
    label->overflow = UILabel::Overflow::Shrink;
    label->maxWidth = 60;
    label->SetText("A rather long line of text");
    // No frame runs in this test, so the layout is brought up to date by hand after each SetText.
    label->UpdateLayout();
    EXPECT_LT(label->PrintedScale(), 1);
    EXPECT_FLOAT_EQ(label->size.x, 60);
    // The short text also proves that the scale recovers: it goes back to 1 and does not keep the
    // shrunken value or stretch towards 60.
    label->SetText("A");
    label->UpdateLayout();
    EXPECT_FLOAT_EQ(label->PrintedScale(), 1);
}

TEST_F(Widgets, RootScalesDesignPixelsToWorldUnits) {
    GameObject* root = Build(R"(<Object name="UI Root"><UIRoot/>
  <Object name="Corner"><Transform position="640 360 0"/></Object>
</Object>)");
    // A design height of 720 pixels spans 2 world units, so the corner at 640, 360 lands at 640 *
    // 2 / 720 = 1.78 and 360 * 2 / 720 = 1.
    EXPECT_FLOAT_EQ(root->transform.LocalScale().x, 2.0f / 720);
    Vec3 corner = root->Child(0)->transform.Position();
    EXPECT_NEAR(corner.x, 640.0f / 360, 1e-5);
    EXPECT_NEAR(corner.y, 1, 1e-5);
}

TEST_F(Widgets, UnknownEnumNamesAreLoadErrorsWithTheLine) {
    // A name, or a number, that is none of the values.
    for (const char* value : {"Middle", "7", "-1", "2147483648"}) {
        try {
            // The label is put on the second line of the text so that the position in the message
            // can be told from a default of 1.
            Build(std::string("<Object name=\"L\">\n  <UILabel alignment=\"") + value +
                  "\"/>\n</Object>");
            FAIL() << "no error for " << value;
        } catch (const LoadError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("fixture.xml:2:"));
            EXPECT_THAT(e.what(), ::testing::HasSubstr("Left, Center, Right"));
        }
    }
    // A number is accepted as long as it matches one of the values.
    EXPECT_NO_THROW(Build("<Object name=\"L\"><UILabel alignment=\"2\"/></Object>"));
}

TEST_F(Widgets, PanelDepthsBeyondWhatQueriesRankAreLoadErrors) {
    try {
        // One past the upper limit is refused here, while the lower limit itself must load below.
        Build("<Object name=\"P\">\n  <UIPanel depth=\"214749\"/>\n</Object>");
        FAIL() << "no error";
    } catch (const LoadError& e) {
        EXPECT_THAT(e.what(),
                    ::testing::HasSubstr(
                        "fixture.xml:2: depth must lie within -214748..214748, not 214749"));
    }
    EXPECT_NO_THROW(Build("<Object name=\"P\"><UIPanel depth=\"-214748\"/></Object>"));
}

// A widget's owning panel follows panels added, destroyed and left behind by a new parent.
TEST_F(UITest, AWidgetsPanelFollowsTheTree) {
    GameObject* outer = world().CreateObject("Outer");
    outer->AddComponent<UIPanel>()->depth = 1;
    GameObject* middle = world().CreateObject("Middle", outer);
    GameObject* elsewhere = world().CreateObject("Elsewhere");
    elsewhere->AddComponent<UIPanel>()->depth = 7;
    auto* widget = world().CreateObject("Widget", middle)->AddComponent<UITexture>();
    // The steps are cumulative: each changes the tree the one before left behind, so they cannot
    // be reordered or run alone.
    struct Step {
        const char* name;
        std::function<void()> change;
        int panelDepth;
    } steps[] = {
        {"as made", [] {}, 1},
        {"a nearer panel added", [&] { middle->AddComponent<UIPanel>()->depth = 4; }, 4},
        {"the nearer panel destroyed", [&] {
             // The frame after Destroy lets the removal take effect before the depth is read; the
             // widget then falls back to the outer panel's 1.
             world().Destroy(middle->GetComponent<UIPanel>());
             Frames(1);
         }, 1},
        {"moved under another panel", [&] { widget->gameObject()->SetParent(elsewhere); }, 7},
        {"out of every panel", [&] { widget->gameObject()->SetParent(nullptr); }, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // Apart from the destroy step no frame runs before this read, so adding a panel or
        // changing the parent must show at once. A widget under no panel reports 0.
        EXPECT_EQ(widget->Order().panelDepth, step.panelDepth);
    }
}

}  // namespace
}  // namespace vex::test
