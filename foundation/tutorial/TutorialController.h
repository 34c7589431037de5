#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"

// The game's eight step tutorials: the overlay "Prefabs/Tutorials/Tutorial Root", the done flags
// "isTutorialDone_<id>" in the preference store, and the operations that start, advance and
// finish a tutorial. At most one runs at a time; one that is done never starts again.
//
// One instance for the whole run (its object carries DontDestroyOnLoad, and so does the overlay
// template, whose instance must outlive the load of "Play" during the first battle). Registers
// in Master::Tutorial at wake when the slot is empty; no start or frame work.
//
// The tutorials the battle starts (reload, follow-up, upgrade in battle, new enemy, return to
// menu) belong to the scene that showed them: starting one also makes a BattleTutorialScope
// object in that scene, and when the scene goes (replay, next level, menu, however it is left)
// the scope finishes whichever of them still runs, flag stored, so no battle hint hangs over
// the next scene and no tutorial waits for a unit that no longer exists. The first-battle
// tutorial runs from the menu into the battle on purpose and is left alone.
class TutorialController : public vex::Component {
public:
    struct TutorialID {
        static constexpr int FirstBattle = 0;
        static constexpr int Reload = 1;
        static constexpr int FollowUp = 2;
        static constexpr int UpgradeInBattle = 3;
        static constexpr int UpgradeUnit = 4;
        static constexpr int FreeReward = 5;
        static constexpr int NewEnemy = 6;
        static constexpr int ReturnToMenu = 7;
    };
    static constexpr const char* kDoneKeyPrefix = "isTutorialDone_";
    static constexpr const char* kOverlayPath = "Tutorials/Tutorial Root";
    // The first battle's last hint stays readable after the drop that ends the tutorial: a
    // copy of the overlay named kFarewellName shows that hint alone for kFarewellSeconds of
    // real time, fading over the last kFarewellFade of them; the overlay goes at once.
    static constexpr const char* kFarewellName = "Tutorial Farewell";
    static constexpr float kFarewellSeconds = 2.0f;
    static constexpr float kFarewellFade = 0.6f;

    std::shared_ptr<const vex::Template> pf_tutorialRoot;
    vex::Handle<vex::GameObject> tutorialRoot;
    std::vector<vex::Handle<vex::GameObject>> listTutorialsGO;
    vex::Handle<vex::GameObject> currentTutorialGO;
    int currentTutorialIndex = -1;
    std::vector<vex::Handle<vex::GameObject>> steps;
    vex::Handle<vex::GameObject> currentStepGO;
    int currentStepIndex = 0;
    bool isDoingTutorial = false;

    // The delayed finish of a tutorial started with auto-finish.
    struct AutoFinishClosure {
        int tutorialID = -1;
        vex::Handle<TutorialController> controller;
        void Finish() const;
    };
    // Puts the first battle's arrow back where its animation began.
    struct ArrowReturnClosure {
        vex::Handle<vex::GameObject> arrow;
        vex::Vec3 startPosition;
        void ReturnArrow() const;
    };

    static void Fields(vex::FieldTable<TutorialController>&) {}
    VEX_COMPONENT(TutorialController)
    std::string DumpInfo() const override;
    void Awake() override;

    // The stored flag of `id` is not 0.
    static bool IsTutorialDone(int id);
    // False while a tutorial runs or when `id` is done; else starts it and returns true.
    bool CheckAndStartTutorial(int id);
    // As above; then, unless `arrowPosition` is zero, puts the first step's "Arrows" there
    // (world position), and with `autoFinish` finishes the tutorial `delay` seconds of scaled
    // time later (owned by this controller).
    bool CheckAndStartTutorial(int id, vex::Vec3 arrowPosition, bool autoFinish, float delay);
    // When `id` runs: shows `step` (-1: the next one) and returns true.
    bool CheckAndContinueNextStepTutorial(int id, int step);
    // When `id` (-1: whichever runs) runs: stores its flag, removes the overlay, returns true.
    bool CheckAndFinishTutorial(int id);
    // `step` -1: the current one + 1 (or - 1). Nothing when no tutorial runs or the step does
    // not exist.
    void GoToNextStep(int step);
    void GoToPreviousStep(int step);
    // Starts `id` without the tests of the checks above.
    void StartTutorial(int id);
    void SetListTutorials();
    void SetActiveStep(int step);
    void SetVisibleTutorial(bool visible, int id);

    // The scene of a battle tutorial is going: finishes the running tutorial when it is one that
    // a battle starts; false (and nothing) otherwise.
    bool FinishBattleTutorials();
    // Whether `id` is one of the tutorials a battle starts and owns.
    static bool IsBattleTutorial(int id);

private:
    void AnimateArrowToBuildPosition();
    // Shows the farewell of the first battle's STEP.
    void LetLastHintLinger(int step);
    bool StepExists(int step) const;
    void ShowStep(int step);
};
