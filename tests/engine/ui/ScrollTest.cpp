#include <cmath>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISpringPanel.h"

namespace vex::test {
namespace {

using Scrolling = UITest;

constexpr const char* kMap = R"(<Object name="UI Root"><UIRoot/>
  <Object name="Map">
    <UIScrollView depth="1" clipSize="600 300"/>
    <Object name="Item"><Transform position="100 0 0"/>
      <BoxCollider2D size="80 80"/><UIButton onClick="Map/Item:Tick"/><Counter/>
    </Object>
  </Object>
</Object>)";

TEST_F(Scrolling, SpringConvergesOnRealTimeAndStops) {
    GameObject* root = Build(kMap);
    auto* view = root->Child(0)->GetComponent<UIScrollView>();
    Time::SetTimeScale(0);  // a paused game still glides
    bool finished = false;
    view->SpringTo({-2000, 0, 0}, 8);
    auto* spring = view->gameObject()->GetComponent<UISpringPanel>();
    spring->onFinished = [&] { finished = true; };

    float last = 0;
    int frames = 0;
    while (spring->enabled() && frames < 600) {
        Frames(1);
        ++frames;
        float x = view->transform().LocalPosition().x;
        EXPECT_LE(x, last);  // never overshoots back
        EXPECT_GE(x, -2000);
        last = x;
    }
    EXPECT_FALSE(spring->enabled());
    EXPECT_TRUE(finished);
    EXPECT_EQ(view->transform().LocalPosition(), Vec3(-2000, 0, 0));
    // 2000 px to within 0.05 px at e^(-8t): about 1.3 s of frames.
    EXPECT_GT(frames, 60);
    EXPECT_LT(frames, 120);
    // The clip window stayed on screen: the offset moved against the panel.
    EXPECT_FLOAT_EQ(view->clipOffset.x, 2000);

    Frames(10);  // stopped for good
    EXPECT_EQ(view->transform().LocalPosition(), Vec3(-2000, 0, 0));
    Time::SetTimeScale(1);
}

TEST_F(Scrolling, HalfwayAfterTheSpringsHalfLife) {
    GameObject* root = Build(kMap);
    auto* view = root->Child(0)->GetComponent<UIScrollView>();
    view->SpringTo({-1000, 0, 0}, 10);
    Frames(1);  // the spring's first step runs in the frame it starts
    auto* spring = view->gameObject()->GetComponent<UISpringPanel>();
    // e^(-10 t) = 1/2 after t = ln 2 / 10 ≈ 0.0693 s: check with a hand-driven step.
    view->transform().SetLocalPosition({0, 0, 0});
    spring->Advance(std::log(2.0f) / 10);
    EXPECT_NEAR(view->transform().LocalPosition().x, -500, 0.01);
}

TEST_F(Scrolling, DraggingMovesTheContentAlongItsAxisAndCancelsTheClick) {
    GameObject* root = Build(kMap);
    GameObject* map = root->Child(0);
    auto* view = map->GetComponent<UIScrollView>();
    auto* item = world().Find("UI Root/Map/Item")->GetComponent<Counter>();
    Vec2 itemOnScreen{640 + 100, 360};
    Frames(1);

    Down(itemOnScreen);
    Move(itemOnScreen + Vec2(-30, 25));  // vertical motion is ignored
    Move(itemOnScreen + Vec2(-120, 40));
    EXPECT_TRUE(view->IsDragging());
    EXPECT_NEAR(map->transform.LocalPosition().x, -120, 1e-3);
    EXPECT_FLOAT_EQ(map->transform.LocalPosition().y, 0);
    EXPECT_NEAR(view->clipOffset.x, 120, 1e-3);
    // Release over the item (it moved under the pointer): a drag, no click.
    Up(itemOnScreen + Vec2(-120, 0));
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(item->ticks, 0);

    // A tap that hardly moves still clicks.
    Down(itemOnScreen + Vec2(-120, 0));
    Up(itemOnScreen + Vec2(-116, 0));
    EXPECT_EQ(item->ticks, 1);
}

TEST_F(Scrolling, ClippedContentTakesNoClicks) {
    GameObject* root = Build(kMap);
    GameObject* item = world().Find("UI Root/Map/Item");
    item->transform.SetLocalPosition({400, 0, 0});  // outside the 600 px window (±300)
    Frames(1);
    Tap({640 + 400, 360});
    EXPECT_EQ(item->GetComponent<Counter>()->ticks, 0);
    (void)root;
}

}  // namespace
}  // namespace vex::test
