#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITexture.h"
#include "foundation/data/EnemyDataController.h"
#include "menus/library/LibraryPanelController.h"
#include "menus/MenuSceneFixture.h"

namespace vex::test {
namespace {

class Library : public MenuSceneTest {
protected:
    Library() {
        for (int id = 0; id < 8; ++id)
            engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
    }
    void OpenLibrary() {
        Master::defaultPanelMenu = 5;
        Load("Menu");
    }
    GameObject* Cards() { return Find("UI Root/Panels/LibraryPanel/ListZombies"); }
    static std::string Picture(GameObject* card) {
        return card->GetComponent<UITexture>()->TexturePath();
    }
    static bool Tappable(GameObject* card) {
        return card->GetComponentInChildren<BoxCollider2D>(true)->enabled();
    }
};

TEST_F(Library, ANewPlayerSeesEveryKindLockedAndTheLastCardAlwaysLocked) {
    OpenLibrary();
    const auto& kinds = Master::EnemyData->listEnemyData;
    ASSERT_FALSE(kinds.empty());
    const auto& cards = Cards()->Children();
    ASSERT_EQ(cards.size(), kinds.size() + 1);
    for (size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->name, "EnemyCard_" + kinds[i]->EnemyID);
        EXPECT_EQ(Picture(cards[i].get()),
                  "Textures/Characters/Enemies/Enemy_" + kinds[i]->EnemyID + "/Card_Lock");
        EXPECT_FALSE(Tappable(cards[i].get()));
    }
    EXPECT_EQ(cards.back()->name, "EnemyCard_10");
    EXPECT_EQ(Picture(cards.back().get()), "Textures/Characters/Enemies/Card_Lock_10");
    EXPECT_FALSE(Tappable(cards.back().get()));
}

// A sighted kind shows its card and a tap opens its info; reopening builds the cards anew.
TEST_F(Library, ASightedKindCanBeTappedForItsInfo) {
    OpenLibrary();
    EnemyDataController::UnlockEnemy("03");
    world().SendMessage(Find("UI Root/Panels/LibraryPanel"), "OnOpen");
    Frames(1);
    const size_t kinds = Master::EnemyData->listEnemyData.size();
    ASSERT_EQ(Cards()->Children().size(), kinds + 1);
    GameObject* card = Master::GetChildByName(Cards(), "EnemyCard_03");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Picture(card), "Textures/Characters/Enemies/Enemy_03/Card");
    EXPECT_TRUE(Tappable(card));
    world().SendMessage(Master::GetChildByName(card, "Tap"), "OnClick");
    Seconds(0.5);
    auto& open = UIController::DialogStack::openDialogs;
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open.back()->name, "EnemyInfoDialog");
    EXPECT_EQ(
        Master::GetChildByName(open.back().Get(), "Card")->GetComponent<UITexture>()->TexturePath(),
        "Textures/Characters/Enemies/Enemy_03/Card");
}

}  // namespace
}  // namespace vex::test
