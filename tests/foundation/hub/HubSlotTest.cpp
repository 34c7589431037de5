/*
 * Runs one scenario over every controller listed at the end, to check who holds its static slot. A
 * first and a second copy are made in one scene, then a further copy arrives with a new scene, and
 * finally an empty scene is loaded. The rule given for the controller decides which copies live
 * on, which are kept alive across scenes and who holds the slot after each step.
 */
#include "engine/EngineFixture.h"
#include "foundation/ads/AdControl.h"
#include "foundation/data/EnemyDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/ProductDataController.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/data/UnitDataController.h"
#include "foundation/hub/FoundationComponents.h"
#include "foundation/hub/HubSlot.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/services/IAPController.h"
#include "foundation/services/PushNotificationController.h"
#include "foundation/services/SocialController.h"
#include "foundation/shell/BackgroundController.h"
#include "foundation/shell/EffectController.h"
#include "foundation/shell/TouchController.h"
#include "foundation/wallet/StatsController.h"

namespace vex::test {
namespace {

using Rule = HubSlot::Rule;

// Plain function pointers hide the controller's type, so controllers of unrelated classes fit into
// one list of parameters.
struct SlotCase {
    const char* name;
    Rule rule;
    Component* (*make)(GameObject&);
    Component* (*holder)();
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SlotCase. Without it a failure would print the raw bytes of the struct.
inline void PrintTo(const SlotCase& c, std::ostream* os) {
    *os << c.name;
}

// The slot's address is a template argument, not a function argument. That leaves the lambdas
// without captures, which they need to convert to the function pointers in SlotCase.
template <class T, auto Slot>
SlotCase Controller(const char* name, Rule rule) {
    return {name, rule, [](GameObject& o) -> Component* { return o.AddComponent<T>(); },
            []() -> Component* { return Slot->Get(); }};
}

class Slots : public EngineTest, public ::testing::WithParamInterface<SlotCase> {
protected:
    // The slots are static, so leftovers of an earlier case must go before the first copy is made,
    // or that copy would count as a second one.
    Slots() : EngineTest(0.1) {
        RegisterFoundationComponents();
        ResetFoundationState();
    }
    ~Slots() override { ResetFoundationState(); }
    Component* Make(const char* name) { return GetParam().make(*world().CreateObject(name)); }
};

// Every controller takes an empty slot; a second copy never takes it, and lives on or goes by
// the controller's rule; a slot whose controller went with its scene is empty again.
TEST_P(Slots, TheFirstCopyHoldsTheSlotAndASecondFollowsTheRule) {
    const SlotCase& c = GetParam();
    Component* first = Make("First");
    // The second copy may destroy itself, so it is held by a Handle, which compares equal to null
    // once the component is gone.
    Handle<Component> second(Make("Second"));
    EXPECT_EQ(c.holder(), first);
    // Gives a copy that removes itself a frame to disappear before the checks below.
    Frames(1);
    EXPECT_EQ(c.holder(), first);
    EXPECT_EQ(second == nullptr, c.rule == Rule::KeptAliveCopyDestroyed);
    // The holder is kept alive under both KeptAlive rules. A surviving second copy is kept alive
    // just under KeptAliveCopyStays.
    EXPECT_EQ(first->gameObject()->IsKeptAlive(), c.rule != Rule::SceneCopyStays);
    if (second) {
        EXPECT_EQ(second->gameObject()->IsKeptAlive(), c.rule == Rule::KeptAliveCopyStays);
    }

    Component* next = nullptr;
    world().sceneBuilder = [&](World& w, const std::string&) {
        // The new copy sits below a root object, so the last check can tell whether keeping the
        // copy alive carried its whole scene tree along.
        next = c.make(*w.CreateObject("Next", w.CreateObject("Scene Root")));
    };
    world().LoadScene("Next");
    Frames(2);
    // From here on next serves as an address to compare and is not read through, because under
    // KeptAliveCopyDestroyed its object is already gone.
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(world().Find("Next") == nullptr, c.rule == Rule::KeptAliveCopyDestroyed);
    // Under SceneCopyStays the first copy went with its scene and the slot was free for the new
    // one. Otherwise the first copy outlived the load and still holds it.
    EXPECT_EQ(c.holder(), c.rule == Rule::SceneCopyStays ? next : first);
    // A copy that destroyed itself kept nothing of its scene alive.
    world().sceneBuilder = nullptr;
    // The builder was cleared first, or this load would create yet another copy and another root.
    world().LoadScene("Empty");
    Frames(1);
    // The root survives in one case: a copy that stays and is kept alive, together with the tree
    // it belongs to. A scene copy goes with its scene.
    EXPECT_EQ(world().Find("Scene Root") != nullptr, c.rule == Rule::KeptAliveCopyStays);
}

// A new controller is covered by adding a line with its slot and rule. The name becomes part of
// the test name, so it must be unique and made of letters, digits or underscores. Audio is the
// sole entry with KeptAliveCopyStays, so the branches for that rule depend on it.
INSTANTIATE_TEST_SUITE_P(
    Controllers, Slots,
    ::testing::Values(
        Controller<Master, &Master::instance>("Hub", Rule::KeptAliveCopyDestroyed),
        Controller<EffectController, &Master::Effect>("Effect", Rule::KeptAliveCopyDestroyed),
        Controller<EnemyDataController, &Master::EnemyData>("EnemyData",
                                                            Rule::KeptAliveCopyDestroyed),
        Controller<SkillDataController, &Master::SkillData>("SkillData",
                                                            Rule::KeptAliveCopyDestroyed),
        Controller<ProductDataController, &Master::ProductData>("ProductData",
                                                                Rule::KeptAliveCopyDestroyed),
        Controller<SocialController, &Master::Social>("Social", Rule::KeptAliveCopyDestroyed),
        Controller<IAPController, &Master::IAP>("IAP", Rule::KeptAliveCopyDestroyed),
        Controller<AdControl, &AdControl::control>("Ads", Rule::KeptAliveCopyDestroyed),
        Controller<AudioController, &Master::Audio>("Audio", Rule::KeptAliveCopyStays),
        Controller<TouchController, &Master::Touch>("Touch", Rule::SceneCopyStays),
        Controller<BackgroundController, &Master::Background>("Background", Rule::SceneCopyStays),
        Controller<StatsController, &Master::Stats>("Stats", Rule::SceneCopyStays),
        Controller<UnitDataController, &Master::UnitData>("UnitData", Rule::SceneCopyStays),
        Controller<LevelDataController, &Master::LevelData>("LevelData", Rule::SceneCopyStays),
        Controller<QuestDataController, &Master::QuestData>("QuestData", Rule::SceneCopyStays),
        Controller<PushNotificationController, &Master::PushNotification>("PushNotification",
                                                                          Rule::SceneCopyStays)),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vex::test
