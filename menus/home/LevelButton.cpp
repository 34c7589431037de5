/*
 * Sets up one level button from the player's progress and leads its click into the battle.
 * SetAttribute must come first: it stores the level and works out isActive, which input,
 * background and stars then depend on. A click passes the energy check, moves the tutorial on and
 * starts a screen transition, whose callback records the chosen level and loads the scene.
 */
#include "menus/home/LevelButton.h"

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/UIController.h"
#include "foundation/shell/Widgets.h"
#include "foundation/tutorial/TutorialController.h"
#include "foundation/wallet/StatsController.h"
#include "menus/screens/UIControllerMenu.h"

namespace {
int LastLevel() {
    LevelDataController* levels = Master::LevelData.Get();
    return levels ? levels->lastLevel : 0;
}

}  // namespace

const vex::MessageTable& LevelButton::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<LevelButton>({{"onClick", &LevelButton::onClick}});
    return table;
}

void LevelButton::SetAttribute(int level) {
    levelIndex = level;
    background = Widgets::Find<vex::UITexture>(gameObject(), "BG");
    starTexture = Widgets::Find<vex::UITexture>(gameObject(), "Star");
    levelIndexLabel = Widgets::Find<vex::UILabel>(gameObject(), "LevelIndex");
    if (vex::UILabel* label = levelIndexLabel.Get()) label->SetText(std::to_string(level));
    // With lastLevel 4, levels 1 to 5 are active and 6 onwards are not. This has to be set before
    // the three calls below, which all read it.
    isActive = level <= LastLevel() + 1;
    DisableInput();
    SetBackground();
    SetStars();
    if (!isActive) gameObject()->SetActive(false);
}

void LevelButton::DisableInput() {
    if (isActive) return;
    vex::World& world = gameObject()->GetWorld();
    // The search includes inactive children, so a collider or button that is switched off at this
    // moment is removed as well.
    for (vex::Collider2D* c : gameObject()->GetComponentsInChildren<vex::Collider2D>(true))
        world.Destroy(c);
    for (vex::UIButton* b : gameObject()->GetComponentsInChildren<vex::UIButton>(true))
        world.Destroy(b);
}

void LevelButton::SetBackground() {
    if (vex::UITexture* bg = background.Get())
        bg->SetTexture(isActive ? "Textures/UI/Menu/Buttons/BG_LevelButton"
                                : "Textures/UI/Menu/Buttons/BG_LevelButton_Inactive");
}

void LevelButton::SetStars() {
    vex::UITexture* stars = starTexture.Get();
    if (!stars) return;
    // The next level is active but not yet completed, so it shows picture 0. A completed level
    // shows at least one star, even when 0 is stored for it.
    if (isActive && levelIndex <= LastLevel()) {
        int stored = LevelDataController::GetStarAtLevel(levelIndex);
        stars->SetTexture("Textures/UI/Menu/Stars/" + std::to_string(stored == 0 ? 1 : stored));
    } else {
        stars->SetTexture("Textures/UI/Menu/Stars/0");
    }
}

void LevelButton::onClick() {
    Master::PlaySoundButtonClick();
    StatsController* stats = Master::Stats.Get();
    // Energy is only tested here, not taken. Without a StatsController the test is passed over and
    // the level can start.
    if (stats && stats->Energy() < 1) {
        if (UIControllerMenu* menu = Master::UIMenu.Get())
            menu->ShowDialog(UIController::DialogStack::DialogName::FillEnergyDialog, 0.3f,
                             {.args = {"GoToLevel", std::to_string(levelIndex)}});
        return;
    }
    if (TutorialController* tutorial = Master::Tutorial.Get())
        tutorial->CheckAndContinueNextStepTutorial(TutorialController::TutorialID::FirstBattle, 1);
    UIController* screen = Master::UI.Get();
    if (!screen) return;
    // The callback runs later, when this button may already have been destroyed, for instance by a
    // rebuild of the map. The handle then yields null and nothing is loaded, where a captured this
    // would dangle.
    vex::Handle<LevelButton> self(this);
    // The doors refuse a second start while they move, so a double tap loads "Play" once.
    screen->Transition([self] {
        if (LevelButton* b = self.Get()) b->GoToLevel();
    }, nullptr, 0.6f, 0.2f);
}

void LevelButton::GoToLevel() {
    // The level is stored before the scene is requested, so that it is already in place when
    // "Play" loads.
    if (LevelDataController* levels = Master::LevelData.Get()) levels->currentLevel = levelIndex;
    gameObject()->GetWorld().LoadScene("Play");
}
