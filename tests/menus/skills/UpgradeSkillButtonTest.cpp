#include "engine/prefs/CommitFaults.h"
#include "menus/PanelTapFixture.h"

namespace vex::test {
namespace {

std::string ButtonOf(int skill) {
    return "UI Root/Panels/SkillPanel/Skill_0" + std::to_string(skill) + "/UpgradeButton/Button";
}

using UpgradeSkillButton = PanelTapTest;

// The mine is open from level 5 and the freeze from level 9: a tap on the mine buys; the
// locked freeze takes no tap whatever the gems.
TEST_F(UpgradeSkillButton, ATapSoundsAndBuysOnlyAnOpenSkill) {
    Open(2, 4, 0, 500);
    Tap(ButtonOf(1));
    EXPECT_EQ(engine.prefs.GetInt("UpgradeSkill_01", 0), 1);
    EXPECT_EQ(Master::Stats->Gem(), 480);
    Tap(ButtonOf(2));
    EXPECT_FALSE(engine.prefs.HasKey("UpgradeSkill_02"));
    EXPECT_EQ(Master::Stats->Gem(), 480);
    EXPECT_EQ(OneShots(), std::vector<std::string>{"Audios/Sounds/snd_buy@80"});
}

// The level and its price in gems are one commit.
TEST_F(UpgradeSkillButton, AnUpgradeAndItsPriceAreStoredWholeOrNotAtAll) {
    StoreOnFile file(engine.prefs);
    for (int id = 0; id < 8; ++id) engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
    Open(2, 4, 0, 500);
    const ActionUnderFault r = RunWithFailingCommits(
        engine.prefs, file.path, {"UpgradeSkill_01", "Gem"}, [&] { Tap(ButtonOf(1)); });
    ExpectWholeOrNothing(r, {{"UpgradeSkill_01", "1"}, {"Gem", "480"}});
}

}  // namespace
}  // namespace vex::test
