/*
 * Sends pointer presses and releases to a small UI scene and checks which objects hear them, in
 * what order, and what a button then does and looks like. The scene is parsed from text and
 * instantiated before each screen test, and a ClickSink on an object keeps a list of the messages
 * that reached it. A tap is hit-tested against the colliders, its messages go to the object that
 * answers for the collider hit, and a button passes its click on to the handlers named in its
 * onClick text. The final test builds its own objects to check how a template is added under a
 * parent.
 */
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITools.h"

namespace vex::test {
namespace {

// Remembers the object its handler was given.
class ClickSink : public Component {
public:
    // Messages in the order they arrived. Tests compare the whole list, so a surplus or missing
    // message fails as well.
    std::vector<std::string> seen;
    static void Fields(FieldTable<ClickSink>&) {}
    VEX_COMPONENT(ClickSink)
    void Clicked(GameObject* o) { seen.push_back(o ? o->name : "none"); }
    void OnPress(float down) { seen.push_back(down != 0 ? "press" : "unpress"); }
    void OnClick() { seen.push_back("OnClick"); }
    const MessageTable& Messages() const override {
        // Messages are looked up by these strings, so "Clicked" has to match the name written in
        // the scene's onClick text.
        static const MessageTable table =
            MessageTable::Of<ClickSink>({{"Clicked", &ClickSink::Clicked},
                                         {"OnPress", &ClickSink::OnPress},
                                         {"OnClick", &ClickSink::OnClick}});
        return table;
    }
};

class Clicks : public UITest {
protected:
    // The scene text names ClickSink as an element, so the type is registered first. This
    // constructor runs before the one of ClickScreen, which instantiates that text.
    Clicks() { ComponentRegistry::Register<ClickSink>(); }
    std::vector<std::string>& Seen(const char* path) {
        GameObject* o = world().Find(path);
        // Reports a mistyped path by name instead of going on with a null object.
        if (!o) throw std::runtime_error(std::string("no object ") + path);
        return o->GetComponent<ClickSink>()->seen;
    }
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two overlapping buttons in a menu panel, and a dialog whose blocker covers the screen.
constexpr const char* kScreen = R"(<Scene>
<Object name="UI Root" layer="UI"><UIRoot/>
  <Object name="Menu"><UIPanel depth="1"/>
    <Object name="Low"><BoxCollider2D size="200 100"/><UITexture depth="1"/><ClickSink/></Object>
    <Object name="High"><BoxCollider2D size="100 100"/><UITexture depth="5"/><ClickSink/></Object>
    <Object name="Play"><Transform position="400 0 0"/>
      <UIButton onClick="Sink:Clicked(object);Sink:Tick"/>
      <UITexture size="120 60" color="0.2 0.6 1 1"/><ClickSink/>
      <Object name="Hit"><BoxCollider2D size="120 60"/></Object>
    </Object>
  </Object>
  <Object name="Dialog" active="false"><UIPanel depth="60"/>
    <Object name="BlockTouch"><BoxCollider2D size="1280 720"/><UITexture color="0 0 0 0.5"/>
      <ClickSink/></Object>
  </Object>
  <Object name="Sink"><ClickSink/><Counter/></Object>
</Object>
</Scene>)";

class ClickScreen : public Clicks {
protected:
    ClickScreen() {
        Template::Parse(kScreen, "screen.xml")->InstantiateAll(world());
        // Gives the new objects one frame before the first tap.
        Frames(1);
    }
};

TEST_F(ClickScreen, TheTopMostColliderGetsPressAndClick) {
    Tap({640, 360});  // both buttons lie under the centre; High has the higher depth
    EXPECT_THAT(Seen("UI Root/Menu/High"), ElementsAre("press", "unpress", "OnClick"));
    EXPECT_THAT(Seen("UI Root/Menu/Low"), IsEmpty());

    // Low spans x from 540 to 740 and High from 590 to 690, so 560 hits Low alone.
    Tap({640 - 80, 360});  // only Low
    EXPECT_THAT(Seen("UI Root/Menu/Low"), ElementsAre("press", "unpress", "OnClick"));

    // Equal depths: the later in tree order is drawn on top and wins.
    world().Find("UI Root/Menu/High")->GetComponent<UITexture>()->depth = 1;
    // Forgets the tap that Low received above, so an empty list afterwards means that High took
    // this one.
    Seen("UI Root/Menu/Low").clear();
    Tap({640, 360});
    EXPECT_THAT(Seen("UI Root/Menu/Low"), IsEmpty());
}

TEST_F(ClickScreen, ReleasingElsewhereIsNoClick) {
    Down({640, 360});
    // The release is reported to the object that was pressed, not to the one now under the
    // pointer, and no OnClick follows.
    Up({640 - 80, 360});
    EXPECT_THAT(Seen("UI Root/Menu/High"), ElementsAre("press", "unpress"));
    EXPECT_THAT(Seen("UI Root/Menu/Low"), IsEmpty());
}

TEST_F(ClickScreen, ADialogsBlockerSwallowsWhatLiesBehind) {
    // The dialog starts inactive, so it is looked up with the call that also finds inactive
    // objects.
    world().FindIncludingInactive("UI Root/Dialog")->SetActive(true);
    Frames(1);
    Tap({640, 360});
    Tap({640 + 400, 360});
    EXPECT_THAT(Seen("UI Root/Menu/High"), IsEmpty());
    EXPECT_THAT(Seen("UI Root/Menu/Play"), IsEmpty());
    // Two taps of three messages each: press, unpress and OnClick. The blocker wins because its
    // panel depth of 60 is above the menu's 1.
    EXPECT_EQ(Seen("UI Root/Dialog/BlockTouch").size(), 6u);
    EXPECT_EQ(world().Find("UI Root/Sink")->GetComponent<Counter>()->ticks, 0);
}

TEST_F(ClickScreen, ButtonClicksComeFromTheColliderBelowAndCallEveryHandler) {
    Tap({640 + 400, 360});
    // The button's own object hears the messages though the collider is on its child.
    EXPECT_THAT(Seen("UI Root/Menu/Play"), ElementsAre("press", "unpress", "OnClick"));
    // The argument "object" in the onClick text hands over the button's own object, so the sink
    // records "Play". The second handler after the semicolon, Tick, reaches the Counter on the
    // same target.
    EXPECT_THAT(Seen("UI Root/Sink"), ElementsAre("Play"));
    EXPECT_EQ(world().Find("UI Root/Sink")->GetComponent<Counter>()->ticks, 1);

    // Where the driver taps: the collider's centre on screen.
    auto point = engine.screenPointOf(*world().Find("UI Root/Menu/Play"));
    ASSERT_TRUE(point.has_value());
    EXPECT_NEAR(point->x, 1040, 1e-3);
    EXPECT_NEAR(point->y, 360, 1e-3);
    // The sink has no collider and therefore no point to tap.
    EXPECT_FALSE(engine.screenPointOf(*world().Find("UI Root/Sink")).has_value());
}

TEST_F(ClickScreen, DisabledButtonShowsItsLookAtOnceAndTakesNoClicks) {
    GameObject* play = world().Find("UI Root/Menu/Play");
    auto* button = play->GetComponent<UIButton>();
    auto* look = play->GetComponent<UITexture>();
    button->disabledColor = {0.5f, 0.5f, 0.5f, 1};

    // Turns off the collider on the child as well as changing the look, so neither the button nor
    // its sink hears the next tap.
    button->SetIsEnabled(false);
    EXPECT_EQ(look->color, (Color{0.5f, 0.5f, 0.5f, 1}));  // no fade: this very call
    EXPECT_EQ(button->GetState(), UIButton::State::Disabled);
    Tap({640 + 400, 360});
    EXPECT_THAT(Seen("UI Root/Sink"), IsEmpty());
    EXPECT_THAT(Seen("UI Root/Menu/Play"), IsEmpty());
    EXPECT_FALSE(engine.screenPointOf(*play).has_value());  // its collider is off

    // The colour from the scene text comes back within the call. A frame is then run before the
    // tap.
    button->SetIsEnabled(true);
    EXPECT_EQ(look->color, (Color{0.2f, 0.6f, 1, 1}));
    Frames(1);
    Tap({640 + 400, 360});
    EXPECT_THAT(Seen("UI Root/Sink"), ElementsAre("Play"));

    // The look alone: SetState(Disabled, true) applies now and leaves clicks on.
    button->SetState(UIButton::State::Disabled, true);
    EXPECT_EQ(look->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    // SetState changes only the look and the reported state. The button still counts as enabled,
    // unlike after SetIsEnabled(false).
    EXPECT_TRUE(button->IsEnabled());
}

TEST_F(ClickScreen, PressedLookWhileThePointerIsDown) {
    GameObject* play = world().Find("UI Root/Menu/Play");
    auto* button = play->GetComponent<UIButton>();
    auto* look = play->GetComponent<UITexture>();
    Down({640 + 400, 360});
    EXPECT_EQ(button->GetState(), UIButton::State::Pressed);
    // The pressed look fades in, unlike the disabled one, so enough frames are run for it to
    // arrive at exactly pressedColor.
    Frames(30);  // the colour fades in over 0.2 s of real time
    EXPECT_EQ(look->color, button->pressedColor);
    Up({640 + 400, 360});
    Frames(30);
    EXPECT_EQ(look->color, (Color{0.2f, 0.6f, 1, 1}));
}

TEST_F(Clicks, AddChildResetsTheLocalTransformAndTakesTheParentsLayer) {
    GameObject* parent = world().CreateObject("Slot");
    parent->layer = Layers::UI;
    parent->transform.SetLocalPosition({5, 5, 0});
    // None of the three objects is on the UI layer, so the checks below show that the parent's
    // layer is passed down to each depth. Position, rotation and scale all differ from the
    // defaults and have to be reset.
    auto tmpl = Template::Parse(R"(<Object name="LevelButton" layer="Gameplay">
  <Transform position="30 40 1" rotation="45" scale="2 3 1"/>
  <Object name="BG" layer="Default"><Object name="Star" layer="Ignore Raycast"/></Object>
</Object>)",
                                "button.xml");
    GameObject* child = UITools::AddChild(parent, tmpl);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(child->transform.LocalPosition(), Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(child->transform.LocalRotation(), 0);
    EXPECT_EQ(child->transform.LocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(child->layer, Layers::UI);
    EXPECT_EQ(child->Child(0)->layer, Layers::UI);
    EXPECT_EQ(child->Child(0)->Child(0)->layer, Layers::UI);

    // A missing template throws before anything is attached: the parent still has just the one
    // child.
    EXPECT_THROW(UITools::AddChild(parent, std::shared_ptr<const Template>()), std::runtime_error);
    EXPECT_EQ(parent->ChildCount(), 1u);
    UITools::Destroy(child);  // off the parent at once
    EXPECT_EQ(parent->ChildCount(), 0u);
}

}  // namespace
}  // namespace vex::test
