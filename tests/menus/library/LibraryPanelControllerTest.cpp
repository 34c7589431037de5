#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/render/Texture.h"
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

// Every kind's card shows it whole: on the locked card (the kind as a dark silhouette) nothing
// of the figure reaches the rows where the card's window meets its frame, so no feet are cut
// off at the bottom and no prop sticks out at the top. Card art is 128x168; the window spans
// rows 11..157.
TEST(EnemyCards, EachKindStandsWithinItsCardsWindow) {
    for (const char* id : {"01", "02", "03", "04", "05", "06", "07", "09"}) {
        SCOPED_TRACE(id);
        auto card = Texture::Load(std::string("Textures/Characters/Enemies/Enemy_") + id + "/Card_Lock");
        ASSERT_TRUE(card && card->Surface());
        SDL_Surface* s = SDL_ConvertSurfaceFormat(card->Surface(), SDL_PIXELFORMAT_ARGB8888, 0);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->w, 128);
        ASSERT_EQ(s->h, 168);
        auto silhouette = [&](int y) {
            int dark = 0;
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 20; x < 108; ++x) {
                const Uint32 p = row[x];
                const int r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
                dark += r < 48 && g < 48 && b < 56;  // the silhouette's #22232a, not the window's grey
            }
            return dark;
        };
        for (int y : {14, 15, 155, 156}) EXPECT_EQ(silhouette(y), 0) << "row " << y;
        SDL_FreeSurface(s);
    }
}

}  // namespace
}  // namespace vex::test
