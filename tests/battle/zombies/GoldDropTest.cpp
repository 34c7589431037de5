/*
 * Follows a coin from its drop to the wallet: launched on the field, moved under the screen's UI
 * root, resting until tapped, then flying to the gold label and paying the match on arrival. The
 * fixture supplies both ends of that path, the screen with its root and label and the match whose
 * gold is read. A null body marks a coin at rest. Payment is tied to the 0.7 s flight, so the
 * tests look at the gold shortly before and after that time has passed.
 */
#include <climits>
#include <cmath>
#include <set>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/match/GameplayController.h"
#include "battle/screen/UIControllerGameplay.h"
#include "battle/zombies/GoldDrop.h"
#include "engine/device/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITools.h"
#include "foundation/wallet/StatsController.h"

namespace vex::test {
namespace {

// The 0.1 box is more than a touch area: the resting test below derives from it how far a coin
// must keep from buttons and screen edges.
const char* kCoin = R"(<Object name="GoldDrop">
  <BoxCollider2D size="0.1 0.1" isTrigger="true"/>
  <Rigidbody2D mass="0.5"/>
  <GoldDrop/>
</Object>)";

// A coin dropped on the field of a battle whose screen has its UI root and gold label (the
// label 1 world unit up and 1 left of the drop point).
class Coins : public BattleTest {
protected:
    Coins() {
        match = Dormant("Match", Master::Gameplay);
        screen = Dormant("Screen", Master::UIGameplay);
        GameObject* uiRoot = world().CreateObject("UI Root");
        uiRoot->AddComponent<UIRoot>();
        screen->uiRoot = uiRoot;
        GameObject* label = world().CreateObject("TotalGoldValue", uiRoot);
        label->transform.SetPosition({-1, 1, 0});
        screen->totalGoldLabel = label->AddComponent<UILabel>();
        field = world().CreateObject("Gameplay Root");
        coinTemplate = Template::Parse(kCoin, "coin");
    }
    // The position is set before the coin's first frame, because its start reads the height there
    // and later comes to rest relative to it.
    GoldDrop* Drop(Vec3 at = {0, 0, 0}) {
        GameObject* coin = UITools::AddChild(field, coinTemplate);
        coin->transform.SetPosition(at);
        return coin->GetComponent<GoldDrop>();
    }
    // Delivers the touch message straight to the coin without any hit test, so a tap reaches it in
    // flight or under a button too. Whether a real touch could reach it is checked by geometry
    // instead.
    void Tap(GoldDrop* coin) { world().SendMessage(coin->gameObject(), "OnTouchIn"); }

    GameplayController* match = nullptr;
    UIControllerGameplay* screen = nullptr;
    GameObject* field = nullptr;
    std::shared_ptr<const Template> coinTemplate;
};

TEST_F(Coins, StartMovesTheCoinUnderTheScreenOnTheUILayerWhereItWas) {
    GoldDrop* coin = Drop({0.5f, 0.25f, 0});
    Frames(1);
    EXPECT_EQ(coin->gameObject()->Parent(), screen->uiRoot.Get());
    EXPECT_EQ(coin->gameObject()->layer, Layers::UI);
    EXPECT_FLOAT_EQ(coin->startHeight, 0.25f);
    // The start also launches the coin, so after one frame it may already have moved a little
    // sideways.
    EXPECT_NEAR(coin->gameObject()->transform.Position().x, 0.5f, 0.02f);
}

TEST_F(Coins, EveryLaunchJumpsUpAndToOneSideThenRestsJustBelowItsStart) {
    std::set<bool> sides;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Random::Seed(seed);
        // Dropped after seeding, so the seed decides this launch. Twelve fixed seeds are enough
        // for both sides to come up, which the set confirms at the end.
        GoldDrop* coin = Drop();
        Handle<GoldDrop> handle(coin);
        Seconds(0.15);
        const Vec3 rising = coin->gameObject()->transform.Position();
        EXPECT_GT(rising.y, 0.02f) << seed;
        EXPECT_GT(std::abs(rising.x), 0.005f) << "never straight up, seed " << seed;
        sides.insert(rising.x > 0);
        Seconds(2);
        ASSERT_NE(handle, nullptr) << "coins never expire";
        EXPECT_EQ(coin->body, nullptr) << seed;
        const Vec3 rest = coin->gameObject()->transform.Position();
        EXPECT_LT(rest.y, 0) << seed;
        EXPECT_GT(rest.y, -0.1f) << "a little below where it started, seed " << seed;
        Seconds(0.5);
        // Compared exactly, since a coin without a body must not sink any further.
        EXPECT_EQ(coin->gameObject()->transform.Position().y, rest.y) << "resting, seed " << seed;
        world().Destroy(coin->gameObject());
        Frames(1);
    }
    EXPECT_EQ(sides.size(), 2u) << "both sides are drawn";
}

TEST_F(Coins, ATappedCoinFliesToTheGoldLabelAndPaysFifteenOnce) {
    GoldDrop* coin = Drop();
    Handle<GameObject> handle(coin->gameObject());
    Seconds(1);
    Tap(coin);
    Seconds(0.3);
    // At 0.6 s after the first tap nothing is paid, at 0.75 s exactly 15. A second tap that
    // restarted the flight would delay the payment to 1 s, and one that started another would pay
    // 30.
    Tap(coin);  // again while it flies
    EXPECT_EQ(match->gold, 0);
    Seconds(0.3);
    EXPECT_EQ(match->gold, 0) << "paid when it arrives, after 0.7 s";
    Seconds(0.15);
    EXPECT_EQ(match->gold, StatsController::GoldPerCoin);
    EXPECT_EQ(match->gold, 15);
    EXPECT_EQ(handle, nullptr);
}

// A coin comes to rest where a tap reaches it: clear of the screen's buttons (the new-enemy
// button at the right of the top lane also while hidden, the pause button), below the unit and
// skill bars and inside the screen; a coin resting in the open field stays where it fell.
TEST_F(Coins, ACoinRestsWhereATapReachesItAndNotUnderAButton) {
    GameObject* uiRoot = screen->uiRoot.Get();
    auto button = [&](const char* name, Vec2 at, Vec2 size, bool active) {
        GameObject* b = world().CreateObject(name, uiRoot);
        b->transform.SetLocalPosition({at.x, at.y, 0});
        b->AddComponent<UIButton>();
        b->AddComponent<BoxCollider2D>()->size = size;
        b->SetActive(active);
        return b;
    };
    button("NewEnemy", {560, 124}, {104, 104}, false);
    button("Button_Pause", {592, 318}, {80, 72}, true);
    struct Case {
        const char* what;
        Vec2 drop;  // design pixels from the centre, y up
        bool moves;
    } cases[] = {{"under the new-enemy button", {556, 150}, true},
                 {"under the bars", {-200, 300}, true},
                 {"past the right edge", {700, -100}, true},
                 {"in the open field", {0, -100}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One world unit is 360 design pixels, so the drop at (556, 150) becomes about (1.54,
        // 0.42). It lies inside the hidden button's box, which reaches from 508 to 612 across and
        // from 72 to 176 up.
        GoldDrop* coin = Drop({c.drop.x / 360, c.drop.y / 360, 0});
        Handle<GameObject> handle(coin->gameObject());
        Seconds(2);
        ASSERT_NE(handle, nullptr);
        ASSERT_EQ(coin->body, nullptr) << "at rest";
        const Vec3 at = coin->gameObject()->transform.LocalPosition();
        // Half the coin's edge in design pixels: its box is in the coin's own units, and its scale
        // under the UI root converts them.
        const float half = 0.5f * 0.1f * coin->gameObject()->transform.LocalScale().x;
        EXPECT_LE(at.y, 360 - GoldDrop::kFieldTop - half + 0.01f);
        EXPECT_LE(std::abs(at.x), 640 - half + 0.01f);
        // The argument true includes inactive objects; without it the hidden new-enemy button
        // would be left out of the check.
        for (UIButton* b : uiRoot->GetComponentsInChildren<UIButton>(true)) {
            const Vec3 p = b->transform().LocalPosition();
            const Vec2 size = b->gameObject()->GetComponent<BoxCollider2D>()->size;
            // Two boxes are clear of each other once their centres are at least the sum of the
            // half sizes apart on one axis; the other axis may overlap. The 0.01 absorbs rounding
            // when a coin rests right against a button.
            const bool apart = std::abs(at.x - p.x) >= size.x / 2 + half - 0.01f ||
                               std::abs(at.y - p.y) >= size.y / 2 + half - 0.01f;
            EXPECT_TRUE(apart) << b->gameObject()->name << " over the coin at " << at.x << ","
                               << at.y;
        }
        // The launch carries a coin about 100 px aside; nothing else moves one in the open.
        if (!c.moves) {
            EXPECT_NEAR(at.x, c.drop.x, 110.0f);
        }
        world().Destroy(coin->gameObject());
        Frames(1);
    }
}

// Three below the limit, a plain addition of 15 would overflow the int. The sum is held at INT_MAX
// instead.
TEST_F(Coins, ACoinIntoGoldAtTheTopOfTheIntStaysThere) {
    GoldDrop* coin = Drop();
    match->gold = INT_MAX - 3;
    Seconds(1);
    Tap(coin);
    Seconds(1);
    EXPECT_EQ(match->gold, INT_MAX);
}

// The coins are tapped 0.1 s after the drop, long before they rest. Three taps on two coins pay 2
// x 15 = 30, and the untouched third stays available and brings the total to 45.
TEST_F(Coins, ACoinTappedWhileFallingFliesAtOnceAndEachCoinPaysItsOwn) {
    GoldDrop* first = Drop();
    GoldDrop* second = Drop();
    GoldDrop* third = Drop();
    Seconds(0.1);
    Tap(first);
    Tap(second);
    Tap(second);
    Seconds(0.8);
    EXPECT_EQ(match->gold, 30);
    Tap(third);
    Seconds(0.8);
    EXPECT_EQ(match->gold, 45);
}

// The flight counts scaled time. After 0.3 s of it 0.4 s remain, the 2 s at scale zero use up
// none, and the final 0.45 s are just enough to arrive.
TEST_F(Coins, AtTimeScaleZeroAFlyingCoinStopsAndArrivesAfterThePause) {
    GoldDrop* coin = Drop();
    Seconds(1);
    Tap(coin);
    Seconds(0.3);
    Time::SetTimeScale(0);
    const Vec3 paused = coin->gameObject()->transform.Position();
    Seconds(2);
    EXPECT_EQ(coin->gameObject()->transform.Position(), paused);
    EXPECT_EQ(match->gold, 0);
    Time::SetTimeScale(1);
    Seconds(0.45);
    EXPECT_EQ(match->gold, 15);
}

}  // namespace
}  // namespace vex::test
