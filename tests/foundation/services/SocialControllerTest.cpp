/*
 * Checks that sharing does nothing beyond logging: ShareTwitter writes one line for either flag,
 * ShareFacebook none. The fixture clears the static Master::Social hook around each test.
 */
#include "engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/Master.h"
#include "foundation/services/SocialController.h"

namespace vex::test {
namespace {

class Sharing : public EngineTest {
protected:
    Sharing() : EngineTest(0.1) {
        RegisterFoundationComponents();
        Master::Social.Reset();
    }
    ~Sharing() override { Master::Social.Reset(); }
};

TEST_F(Sharing, SharingOnlyWritesItsLogLine) {
    SocialController* social = world().CreateObject("Social")->AddComponent<SocialController>();
    for (bool flag : {true, false}) {
        // Cleared on each pass, so the count of 1 belongs to this call alone.
        Log::ClearHistory();
        social->ShareTwitter(flag);
        EXPECT_EQ(Log::History().size(), 1u);
        EXPECT_TRUE(Log::Contains("Share Twitter!"));
    }
    Log::ClearHistory();
    social->ShareFacebook(true);
    EXPECT_FALSE(social->CheckShowAskShareDialog());
    EXPECT_TRUE(Log::History().empty());
    // Neither share call has changed the two settings; they still hold the values a new component
    // starts with.
    EXPECT_TRUE(social->isAutoAskShare);
    EXPECT_EQ(social->timesLevelCompleteToAskShare, 3);
}

}  // namespace
}  // namespace vex::test
