#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "foundation/shell/UIController.h"

class LoopTween;

// The battle screen: keeps the HUD current every frame (gold, dead units of the allowed number,
// the level number, the zombie progress slider), plays the battle music, shows the level title
// before the match, pulses the dead-units counter when a unit dies, shows the new-enemy button
// and opens the pause dialog.
//
// Always the hub's UIGameplay (and clears UIMenu); the hub's UI too when that slot is free.
// Expects under "UI Root": "TotalGoldValue", "ZombieProgressSlider", "ZombieIcon",
// "UnitsDeadValue" (with a colour and a scale LoopTween), "LevelIndexLabel", "NewEnemy" and the
// five anchors.
class UIControllerGameplay : public UIController {
public:
    enum class ScreenPosition { Left = 0, Top = 1, Right = 2, Bottom = 3, Center = 4 };

    vex::Handle<vex::UILabel> totalGoldLabel;
    // Its value stays within 0 and 1 and only climbs.
    vex::Handle<vex::UISlider> zombieProgressSlider;
    // Moved along the slider: local x 165 at value 0, -165 at value 1.
    vex::Handle<vex::GameObject> zombieIconProgress;
    vex::Handle<vex::UILabel> unitsDeadLabel;
    vex::Handle<vex::UILabel> levelIndexLabel;
    vex::Handle<vex::GameObject> newEnemy;
    std::map<ScreenPosition, vex::Handle<vex::GameObject>> positionsOnScreen;

    static constexpr const char* kLevelTitleTemplate = "UI/LevelTitle";
    // The slider climbs at most this share of its length per second of scaled time.
    static constexpr float kProgressPerSecond = 0.5f;
    // Seconds the new-enemy button stays up by itself.
    static constexpr float kNewEnemySeconds = 10.0f;

    // One showing of the level title; each step starts when the one before has ended. Moves
    // are tweens of the title's world x on scaled time.
    struct LevelTitleShowing {
        vex::Handle<vex::GameObject> title;
        // World units along x past the centre, on the way in and on the way out.
        float overshoot = 0.2f;
        std::function<void()> onComplete;
        vex::Handle<UIControllerGameplay> screen;

        static void SettleTitle(LevelTitleShowing showing);
        static void HoldTitle(LevelTitleShowing showing);
        static void PlayGo(LevelTitleShowing showing);
        static void NudgeTitle(LevelTitleShowing showing);
        static void SlideTitleOut(LevelTitleShowing showing);
        static void FinishTitle(LevelTitleShowing showing);
    };

    static void Fields(vex::FieldTable<UIControllerGameplay>&) {}
    VEX_COMPONENT(UIControllerGameplay)
    const vex::MessageTable& Messages() const override;

    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

    // Shows the level title (1.77 s of scaled time) and runs `action` when it has left.
    void ShowLevelTitle(std::function<void()> action);
    // Pulses the dead-units label for 1 s.
    void HightlightUnitDeadLabel();
    void ResetUnitDeadLabel();
    // Shows the new-enemy button for zombie kind `id` for 10 s and starts the new-enemy
    // tutorial.
    void SetNewEnemy(const std::string& id);
    void HideNewEnemy();
    void NewEnemyButton_OnClick();
    // Time scale 0, then the pause dialog; when that dialog cannot open, the battle goes on.
    void PauseButton_OnClick();

    void RefreshHud();
    void UpdateZombieProgress();

    // "Level " (or the Chinese prefix) and the level, as the level label shows it.
    static std::string LevelLabelText(int level);
    const std::string& NewEnemyID() const { return newEnemyID; }

private:
    void SetPulse(bool on);
    std::string newEnemyID;
};
