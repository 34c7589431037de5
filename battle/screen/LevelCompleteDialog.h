#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "foundation/shell/DialogController.h"

// The battle's result ("Prefabs/UI/Dialogs/LevelCompleteDialog"), opened by the match driver
// 2 s after the end test with no arguments and no close action.
//
// OnOpen stops the battle's time (scale 0), takes victory or defeat and the stars from
// MatchResult (the one judge of the end, battle/match/), and for a victory counts the won
// level, pays the gem and star rewards, raises the last level and stores the level's stars; all of
// it before anything is shown, so a scene change in the middle of the display loses only the
// display. The display then runs in stages on unscaled time (stars one by one, rewards, the
// new-unit / new-skill / rating chain, the buttons). The buttons (next level after a victory,
// replay, menu, share) accept one tap in all: the first one that closes the dialog disarms
// them, so a double tap loads one scene and spends one energy point.
class LevelCompleteDialog : public DialogController {
public:
    struct Pictures {
        static constexpr const char* VictoryCN = "Textures/UI/Dialog/LevelComplete/victory_cn";
        static constexpr const char* VictoryTW = "Textures/UI/Dialog/LevelComplete/victory_tw";
        static constexpr const char* Victory = "Textures/UI/Dialog/LevelComplete/victory";
        static constexpr const char* DefeatCN = "Textures/UI/Dialog/LevelComplete/defeat_cn";
        static constexpr const char* DefeatTW = "Textures/UI/Dialog/LevelComplete/defeat_tw";
        static constexpr const char* Defeat = "Textures/UI/Dialog/LevelComplete/defeat";
    };
    // Seconds of unscaled time.
    static constexpr float kStarInterval = 0.5f;
    static constexpr float kFirstStarDelay = 0.1f;
    static constexpr float kRewardDelay = 0.7f;
    // Local y of the button row out of sight and in place.
    static constexpr float kButtonsHiddenY = -500;
    static constexpr float kButtonsShownY = -240;
    // Stars in the wallet from which the result dialog teaches the menu button.
    static constexpr int kStarsForUpgradeHint = 150;

    vex::Handle<vex::UITexture> completeStatus;
    std::array<vex::Handle<vex::GameObject>, 3> stars;
    vex::Handle<vex::UILabel> starRewardLabel;
    vex::Handle<vex::UILabel> gemRewardLabel;
    vex::Handle<vex::GameObject> allButtons;
    vex::Handle<vex::UIGrid> buttonsGrid;
    vex::Handle<vex::GameObject> nextButton;
    vex::Handle<vex::GameObject> shareButtons;
    bool isVictory = true;
    bool isLevelPassedBefore = false;
    bool isButtonsReady = false;
    int numberOfStars = 1;
    int gemRewardValue = 0;
    int starRewardValue = 0;

    // A star's pop: its index (from 0) and the dialog.
    struct StarPop {
        int index = 0;
        vex::Handle<LevelCompleteDialog> dialog;
        void Pop() const;
        void SettleStar() const;
    };
    // The star sequence: what follows it, the dialog, the interval between two stars.
    struct StarSequence {
        std::function<void()> onDone;
        vex::Handle<LevelCompleteDialog> dialog;
        float interval = kStarInterval;
    };

    static void Fields(vex::FieldTable<LevelCompleteDialog>& t) { DialogFields(t); }
    VEX_COMPONENT(LevelCompleteDialog)
    const vex::MessageTable& Messages() const override;
    std::string DumpInfo() const override;

    void AssignObjects() override;
    void OnShowComplete() override;
    void OnOpen(const std::vector<std::string>& args, std::function<void()> onClose) override;

    // The victory or defeat picture of the language setting.
    static const char* PictureFor(bool victory);

    void ShowStars(std::function<void()> onDone);
    void PopStar(int index);
    void ShowRewardsAfterDelay();
    void ShowRewards();
    void AfterRewards();
    void ShowButtons();
    void OnButtonsShown();

    void NextButton_OnClick();
    void ReplayButton_OnClick();
    void MenuButton_OnClick();
    void ShareTwitterButton_OnClick();
    void ShareFacebookButton_OnClick();

private:
    // Takes the one tap the buttons accept; false when they are not ready or already used.
    bool TakeButtonTap();
    vex::Handle<vex::GameObject> starReward;
    vex::Handle<vex::GameObject> gemReward;
};
