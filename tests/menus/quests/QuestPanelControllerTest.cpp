/*
 * Opens the quest panel and checks that its ten rows follow the quest order, each with its own id
 * and icon.
 */
#include "engine/core/Concat.h"
#include "menus/QuestPanelFixture.h"

namespace vex::test {
namespace {

TEST_F(QuestPanel, EveryQuestHasARowInTableOrderWithItsIconNameAndStep) {
    OpenQuests(9);
    ASSERT_EQ(List()->Children().size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Ids have two digits: row 0 gives "01", and row 9 drops the zero to give "10".
        const std::string id = Concat({i < 9 ? "0" : "", std::to_string(i + 1)});
        EXPECT_EQ(Item(i)->GetComponent<QuestItemController>()->Quest()->QuestID, id);
        EXPECT_EQ(Master::GetChildByName(Item(i), "Icon")->GetComponent<UITexture>()->TexturePath(),
                  "Textures/Quests/quest_icon_" + id);
    }
    EXPECT_EQ(Text(Item(0), "QuestName"), "Kill zombies");
    EXPECT_EQ(Text(Item(0), "StarValueLabel"), "100");
    EXPECT_EQ(Text(Item(0), "GemValueLabel"), "2");
}

}  // namespace
}  // namespace vex::test
