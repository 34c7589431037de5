#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/actors/ActorTimer.h"

namespace vex::test {
namespace {

class Ticker : public Component {
public:
    VEX_COMPONENT(Ticker)
    int calls = 0;
    void Tick() { ++calls; }
};

class ActorTimerTest : public BattleTest {};

// The method runs once, on the frame its wait ends, and never for an actor destroyed or
// deactivated before then.
TEST_F(ActorTimerTest, RunsTheMethodOnceAfterItsWaitAndNeverForAGoneActor) {
    auto* kept = world().CreateObject("Kept")->AddComponent<Ticker>();
    GameObject* gone = world().CreateObject("Gone");
    auto* goneTicker = gone->AddComponent<Ticker>();
    GameObject* asleep = world().CreateObject("Asleep");
    Handle<Ticker> asleepTicker(asleep->AddComponent<Ticker>());
    Frames(1);
    ActorTimer::After(kept, 0.5f, &Ticker::Tick);
    ActorTimer::After(goneTicker, 0.5f, &Ticker::Tick);
    ActorTimer::After(asleepTicker.Get(), 0.5f, &Ticker::Tick);
    world().Destroy(gone);
    asleep->SetActive(false);
    Frames(29);
    EXPECT_EQ(kept->calls, 0);
    Frames(2);
    EXPECT_EQ(kept->calls, 1);
    asleep->SetActive(true);
    Seconds(1);
    EXPECT_EQ(kept->calls, 1);
    EXPECT_EQ(asleepTicker->calls, 0);
}

}  // namespace
}  // namespace vex::test
