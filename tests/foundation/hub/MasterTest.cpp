/*
 * Covers the hub that other code reaches through static members: its reset between two engines,
 * the search for objects by name, delayed callbacks and a refused setting. Delays run on the hub
 * unless an owner is given, so most of those tests create a hub first. With a fixed step of 0.1 s,
 * frame counts translate directly into seconds.
 */
#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"

namespace vex::test {
namespace {

// The instance slot is static, so it is emptied on both sides of a test. Otherwise a hub from an
// earlier test could stand in for the missing one in WaitAndDoWithoutOwnerOrHubIsDropped.
class Hub : public EngineTest {
protected:
    Hub() : EngineTest(0.1) {
        RegisterFoundationComponents();
        Master::instance.Reset();
    }
    ~Hub() override { Master::instance.Reset(); }
    Master* MakeHub(const char* name = "Master") {
        return world().CreateObject(name)->AddComponent<Master>();
    }
};

// What the launcher does between a driver restart's two engines: the second game begins with
// the hub and its flags as a new process has them.
TEST_F(Hub, AfterTheResetANewEngineStartsFromAFreshHub) {
    // Each row spoils one static flag, so a failure names the flag that the reset left behind.
    struct Case {
        const char* name;
        void (*dirty)();
    } cases[] = {
        {"game started", [] { Master::isGameStart = true; }},
        {"level complete", [] { Master::isLevelComplete = true; }},
        {"a panel chosen", [] { Master::defaultPanelMenu = 4; }},
    };
    for (const Case& c : cases) {
        {
            // The inner block ends the first engine before the reset, the same order as in a
            // restart. Destroying an engine does not by itself restore static flags.
            Engine first(std::make_unique<HeadlessBackend>(0.1));
            first.prefs.Open(":memory:");
            first.world.CreateObject("Master")->AddComponent<Master>();
            c.dirty();
        }
        ResetFoundationState();
        Engine second(std::make_unique<HeadlessBackend>(0.1));
        second.prefs.Open(":memory:");
        Master* hub = second.world.CreateObject("Master")->AddComponent<Master>();
        EXPECT_EQ(Master::instance.Get(), hub) << c.name;
        EXPECT_FALSE(Master::isGameStart) << c.name;
        EXPECT_FALSE(Master::isLevelComplete) << c.name;
        EXPECT_EQ(Master::defaultPanelMenu, 0) << c.name;
    }
}

TEST_F(Hub, GetChildByNameRules) {
    GameObject* parent = world().CreateObject("Panel");
    GameObject* a = world().CreateObject("A", parent);
    GameObject* deep = world().CreateObject("Target", a);
    GameObject* later = world().CreateObject("Target", parent);
    // Inactive objects are searched too: the match expected below lies under this one.
    a->SetActive(false);
    // The search begins with the given object itself, and names are compared with regard to case.
    // A null start gives null.
    EXPECT_EQ(Master::GetChildByName(parent, "Panel"), parent);
    EXPECT_EQ(Master::GetChildByName(parent, "Target"), deep);  // a child's subtree comes first
    EXPECT_EQ(Master::GetChildByName(parent, "target"), nullptr);
    EXPECT_EQ(Master::GetChildByName(later, "Target"), later);
    EXPECT_EQ(Master::GetChildByName(nullptr, "Target"), nullptr);
}

TEST_F(Hub, WaitAndDoBelongsToItsOwnerOrElseToTheHub) {
    MakeHub();
    GameObject* caller = world().CreateObject("Caller");
    Counter* owner = caller->AddComponent<Counter>();
    bool ownedRan = false, hubRan = false;
    // Two seconds are 20 frames. The owner is destroyed after 10, and the 21 frames in total take
    // the hub's callback past its time while the owned one is lost with its owner.
    Master::WaitAndDo(2, [&] { ownedRan = true; }, owner, false);
    Master::WaitAndDo(2, [&] { hubRan = true; }, nullptr, false);
    Frames(10);
    world().Destroy(caller);
    Frames(11);
    EXPECT_FALSE(ownedRan);
    EXPECT_TRUE(hubRan);
}

TEST_F(Hub, WaitAndDoWithoutOwnerOrHubIsDropped) {
    bool ran = false;
    // Even a wait of zero needs something to run on. The callback is dropped without an exception.
    Master::WaitAndDo(0, [&] { ran = true; }, nullptr, false);
    Frames(3);
    EXPECT_FALSE(ran);
}

TEST_F(Hub, RealTimeWaitsIgnoreTheTimeScale) {
    MakeHub();
    // A value of -1 means the callback has not run yet.
    double realAt = -1, scaledAt = -1;
    Master::WaitAndDo(1, [&] { realAt = Time::RealtimeSinceStartup(); }, nullptr, true);
    Master::WaitAndDo(1, [&] { scaledAt = Time::RealtimeSinceStartup(); }, nullptr, false);
    Time::SetTimeScale(0);
    // Two real seconds pass while scaled time stands still, so just the real-time wait ends, at
    // 1.0. The other needs ten more frames at normal scale and ends at 2 + 1 = 3.0.
    Frames(20);
    EXPECT_NEAR(realAt, 1.0, 1e-6);
    EXPECT_LT(scaledAt, 0);
    Time::SetTimeScale(1);
    Frames(10);
    EXPECT_NEAR(scaledAt, 3.0, 1e-6);
}

TEST_F(Hub, ARatingThresholdBelowOneIsRefused) {
    Log::ClearHistory();
    GameObject* o = world().CreateObject("Master");
    // Built by hand and attached afterwards, so that the bad threshold is already in place when
    // the hub starts up. The refused hub must leave the slot empty.
    auto hub = std::make_shared<Master>();
    hub->timesLevelCompleteToShowRatingDialog = 0;
    o->Attach(hub, true);
    EXPECT_TRUE(Log::Contains("must be 1 or more"));
    EXPECT_EQ(Master::instance.Get(), nullptr);
}

}  // namespace
}  // namespace vex::test
