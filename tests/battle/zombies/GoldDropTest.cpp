#include <climits>
#include <set>
#include <string>

#include "battle/match/GameplayController.h"
#include "battle/screen/UIControllerGameplay.h"
#include "battle/zombies/BattleFixture.h"
#include "battle/zombies/GoldDrop.h"
#include "engine/device/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITools.h"
#include "foundation/wallet/StatsController.h"

namespace vex::test {
namespace {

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
    GoldDrop* Drop(Vec3 at = {0, 0, 0}) {
        GameObject* coin = UITools::AddChild(field, coinTemplate);
        coin->transform.SetPosition(at);
        return coin->GetComponent<GoldDrop>();
    }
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
    EXPECT_NEAR(coin->gameObject()->transform.Position().x, 0.5f, 0.02f);
}

TEST_F(Coins, EveryLaunchJumpsUpAndToOneSideThenRestsJustBelowItsStart) {
    std::set<bool> sides;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Random::Seed(seed);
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
    Tap(coin);  // again while it flies
    EXPECT_EQ(match->gold, 0);
    Seconds(0.3);
    EXPECT_EQ(match->gold, 0) << "paid when it arrives, after 0.7 s";
    Seconds(0.15);
    EXPECT_EQ(match->gold, StatsController::GoldPerCoin);
    EXPECT_EQ(match->gold, 15);
    EXPECT_EQ(handle, nullptr);
}

TEST_F(Coins, ACoinIntoGoldAtTheTopOfTheIntStaysThere) {
    GoldDrop* coin = Drop();
    match->gold = INT_MAX - 3;
    Seconds(1);
    Tap(coin);
    Seconds(1);
    EXPECT_EQ(match->gold, INT_MAX);
}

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
