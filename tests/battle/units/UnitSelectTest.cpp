#include <memory>

#include "foundation/tutorial/TutorialController.h"
#include "battle/units/UnitSelect.h"
#include "battle/units/UnitFixture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace vex::test {
namespace {

class UnitBar : public UnitFieldTest {
protected:
    // A unit-bar button for the table's first record, sitting above the field like the game's.
    UnitSelect* Button(bool locked = false) {
        GameObject* object = UITools::AddChild(
            gameplay->gameplayRoot.Get(), Master::GetGameObjectInPrefabs(UnitSelect::PrefabPath));
        object->transform.SetLocalPosition({90, 615, 0});
        auto* button = object->GetComponent<UnitSelect>();
        button->unitData = Master::UnitData->listUnitData.at(0);
        button->isLock = locked;
        button->SetInfo();
        Seconds(0.25);  // the first refresh
        return button;
    }
    // Press on the button, drag to `target` and let go there.
    void Drag(UnitSelect* button, GameObject* target) {
        Down(ScreenOf(button->gameObject()));
        Move(ScreenOf(target));
        Move(ScreenOf(target));
        Up(ScreenOf(target));
    }
    std::vector<UnitController*> Units() const {
        return gameplay->unitsRoot->GetComponentsInChildren<UnitController>();
    }
};

TEST_F(UnitBar, DropOnAFreePositionPlacesPaysAndStartsTheCountdown) {
    UnitRow row;
    row.price = 50;
    row.countdown = 1;
    Build({row}, 120);
    Master::isGameStart = true;
    UnitSelect* button = Button();
    ASSERT_TRUE(button->IsCanSelect());
    GameObject* plate = Positions()[1];

    Drag(button, plate);
    ASSERT_EQ(Units().size(), 1u);
    UnitController* unit = Units()[0];
    EXPECT_TRUE(unit->status.IsActive);
    EXPECT_EQ(unit->status.CurrentLane, 1);
    EXPECT_EQ(lanes->HolderOf(plate), unit->gameObject());
    EXPECT_EQ(lanes->GetCharactersInLaneByTag(1, "Unit").size(), 1u);
    EXPECT_EQ(gameplay->gold, 70);
    EXPECT_TRUE(button->IsCountingDown());
    EXPECT_FALSE(button->IsDragging());
    for (GameObject* p : Positions()) EXPECT_FALSE(p->ActiveSelf());

    Seconds(0.35);  // the glide onto the plate
    EXPECT_FLOAT_EQ(unit->transform().Position().x, plate->transform.Position().x);
    EXPECT_FLOAT_EQ(unit->transform().Position().y, plate->transform.Position().y);
    EXPECT_FALSE(button->IsCanSelect());
    Seconds(1);  // the countdown of 1 s, then a refresh
    EXPECT_FALSE(button->IsCountingDown());
    EXPECT_TRUE(button->IsCanSelect());
}

TEST_F(UnitBar, DropOnAnOccupiedPositionOrAwayFromThePlatesIsFree) {
    UnitRow row;
    Build({row}, 500);
    Master::isGameStart = true;
    UnitController* standing = Place("01", 0);
    UnitSelect* button = Button();

    Drag(button, Positions()[0]);  // hidden while held: the drop finds only the standing unit
    EXPECT_EQ(Units().size(), 1u);
    Frames(1);
    EXPECT_EQ(Units().size(), 1u);
    EXPECT_EQ(Units()[0], standing);
    EXPECT_EQ(gameplay->gold, 500);
    EXPECT_FALSE(button->IsCountingDown());

    Drag(button, button->gameObject());  // let go over the button itself
    Frames(1);
    EXPECT_EQ(Units().size(), 1u);
    EXPECT_EQ(gameplay->gold, 500);
    EXPECT_TRUE(button->IsCanSelect());
}

TEST_F(UnitBar, PressDoesNothingWhenUnaffordableLockedOrBeforeTheMatch) {
    struct Case {
        const char* what;
        int gold;
        bool locked;
        bool started;
    } cases[] = {{"49 gold for 50", 49, false, true},
                 {"locked", 500, true, true},
                 {"before the match", 500, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnitRow row;
        Build({row}, c.gold);
        Master::isGameStart = c.started;
        UnitSelect* button = Button(c.locked);
        Down(ScreenOf(button->gameObject()));
        EXPECT_FALSE(button->IsDragging());
        EXPECT_TRUE(Units().empty());
        Up(ScreenOf(button->gameObject()));
        world().Clear();
        ResetHub();
    }
}

TEST_F(UnitBar, PassiveGoldReachingThePriceFreesTheButtonAtTheNextRefresh) {
    UnitRow row;
    Build({row}, 49);
    UnitSelect* button = Button();
    EXPECT_FALSE(button->IsCanSelect());
    gameplay->gold = 50;
    Seconds(0.2);
    EXPECT_TRUE(button->IsCanSelect());
}

// The tag reads apart by the gold: dark with yellow digits when the player can pay, pale with
// red ones when not; up to four digits keep right of the tag's coin.
TEST_F(UnitBar, ThePriceTagShowsWhetherTheGoldCoversItAndFitsFourDigits) {
    struct Case {
        int price;
        int gold;
        bool affordable;
    } cases[] = {{50, 49, false}, {50, 50, true}, {125, 100, false}, {1250, 2000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.price << " with " << c.gold << " gold");
        UnitRow row;
        row.price = c.price;
        Build({row}, c.gold);
        UnitSelect* button = Button();
        GameObject* tag = Master::GetChildByName(button->gameObject(), "Price");
        auto* label = Master::GetChildByName(tag, "PriceLabel")->GetComponent<UILabel>();
        EXPECT_EQ(label->Text(), std::to_string(c.price));
        EXPECT_EQ(tag->GetComponent<UITexture>()->TexturePath(),
                  c.affordable ? "Textures/UI/Gameplay/price_tag" : "Textures/UI/Gameplay/price_tag_short");
        EXPECT_EQ(label->color == (Color{1, 0, 0, 1}), !c.affordable);
        // The coin takes the tag's left 26 px (of 92); the digits stay in the rest.
        label->UpdateLayout();
        const float left = label->gameObject()->transform.LocalPosition().x - label->size.x / 2;
        EXPECT_GE(left, -46 + 26);
        EXPECT_LE(label->size.x * label->PrintedScale(), 56.0f + 0.5f);
        world().Clear();
        ResetHub();
    }
}

// The first-battle tutorial drags for free; once it is over (ended by another button's drop, as
// happens when two buttons started during it) a press must test gold and the match again.
TEST_F(UnitBar, TutorialModeIsReadAtEveryPress) {
    UnitRow row;
    Build({row}, 0);
    auto tutorial = std::make_shared<TutorialController>();
    world().CreateObject("Tutorial")->Attach(tutorial, false);
    Master::Tutorial = Handle<TutorialController>(tutorial.get());
    tutorial->isDoingTutorial = true;
    tutorial->currentTutorialIndex = TutorialController::TutorialID::FirstBattle;
    UnitSelect* button = Button();

    tutorial->isDoingTutorial = false;
    tutorial->currentTutorialIndex = -1;
    Down(ScreenOf(button->gameObject()));
    EXPECT_FALSE(button->IsDragging());
    EXPECT_TRUE(Units().empty());
}

}  // namespace
}  // namespace vex::test
