/*
 * Creates the purchase and social components in a test engine and checks what they leave behind:
 * stored actions, the static hooks in Master, and log lines. Master::IAP and Master::Social
 * outlive a test's world, so the fixture clears both before and after each test. Only the scene
 * test runs frames; the others call the components directly.
 */
#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/services/IAPController.h"
#include "foundation/hub/Master.h"
#include "foundation/services/SocialController.h"

namespace vex::test {
namespace {

class Hooks : public EngineTest {
protected:
    Hooks() : EngineTest(0.1) {
        RegisterFoundationComponents();
        Master::IAP.Reset();
        Master::Social.Reset();
    }
    ~Hooks() override {
        Master::IAP.Reset();
        Master::Social.Reset();
    }
};

TEST_F(Hooks, APurchaseKeepsOnlyTheLatestActionsAndRunsNone) {
    IAPController* iap = world().CreateObject("IAP")->AddComponent<IAPController>();
    std::string ran;
    iap->PurchaseProduct(
        "01", [&] { ran += "a"; }, [&] { ran += "b"; });
    // This call passes no fail action, so it must also drop the first call's "b" instead of
    // leaving it paired with "c".
    iap->PurchaseProduct("02", [&] { ran += "c"; });
    EXPECT_EQ(ran, "");
    ASSERT_TRUE(iap->PendingSuccess());
    EXPECT_FALSE(iap->PendingFail());
    iap->PendingSuccess()();
    EXPECT_EQ(ran, "c");
    // Running the success action by hand credits nothing either: the stored gem count still reads
    // 0.
    EXPECT_EQ(engine.prefs.GetInt("Gem"), 0);
}

TEST_F(Hooks, TheFirstHookOfEachKindStaysForTheRun) {
    IAPController* iap = world().CreateObject("IAP")->AddComponent<IAPController>();
    SocialController* social = world().CreateObject("Social")->AddComponent<SocialController>();
    // The load is requested before its builder is set, so the test relies on the scene being built
    // during the frames below, not inside this call.
    world().LoadScene("Next");
    world().sceneBuilder = [](World& w, const std::string&) {
        w.CreateObject("IAP2")->AddComponent<IAPController>();
        w.CreateObject("Social2")->AddComponent<SocialController>();
    };
    Frames(2);
    EXPECT_EQ(Master::IAP.Get(), iap);
    EXPECT_EQ(Master::Social.Get(), social);
    // The later object goes as a whole, not just its component, so looking it up by name finds
    // nothing.
    EXPECT_EQ(world().Find("IAP2"), nullptr);
    EXPECT_EQ(world().Find("Social2"), nullptr);
}

TEST_F(Hooks, SharingOnlyWritesItsLogLine) {
    SocialController* social = world().CreateObject("Social")->AddComponent<SocialController>();
    for (bool flag : {true, false}) {
        Log::ClearHistory();
        social->ShareTwitter(flag);
        EXPECT_EQ(Log::History().size(), 1u);
        EXPECT_TRUE(Log::Contains("Share Twitter!"));
    }
    Log::ClearHistory();
    social->ShareFacebook(true);
    EXPECT_FALSE(social->CheckShowAskShareDialog());
    EXPECT_TRUE(Log::History().empty());
    EXPECT_TRUE(social->isAutoAskShare);
    EXPECT_EQ(social->timesLevelCompleteToAskShare, 3);
}

}  // namespace
}  // namespace vex::test
