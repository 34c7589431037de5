/*
 * Shows one tutorial at a time as a row of step objects inside an overlay instance. The Check
 * methods guard on isDoingTutorial, currentTutorialIndex and the stored flag; StartTutorial then
 * builds the overlay, collects the steps and shows step 0. Later moves go through ShowStep, which
 * ignores steps that do not exist. CheckAndFinishTutorial stores the flag, destroys the overlay
 * and resets the state, so that the next start builds a new one.
 */
#include "foundation/tutorial/TutorialController.h"

#include "foundation/tutorial/BattleTutorialScope.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlayer.h"
#include "foundation/hub/HubSlot.h"
#include "foundation/hub/Master.h"

namespace {

std::string DoneKey(int id) {
    return TutorialController::kDoneKeyPrefix + std::to_string(id);
}

}  // namespace

void TutorialController::AutoFinishClosure::Finish() const {
    // The id is checked again when the delay ends: if tutorial 1 was finished early and tutorial 2
    // runs by then, the call returns false and leaves 2 alone.
    if (TutorialController* c = controller.Get()) c->CheckAndFinishTutorial(tutorialID);
}

void TutorialController::ArrowReturnClosure::ReturnArrow() const {
    if (vex::GameObject* a = arrow.Get()) a->transform.SetPosition(startPosition);
}

std::string TutorialController::DumpInfo() const {
    return "tutorial=" + std::to_string(currentTutorialIndex) +
           " step=" + std::to_string(currentStepIndex);
}

void TutorialController::Awake() {
    HubSlot::Claim(Master::Tutorial, this, HubSlot::Rule::KeptAliveCopyDestroyed);
    pf_tutorialRoot = Master::GetGameObjectInPrefabs(kOverlayPath);
}

bool TutorialController::IsTutorialDone(int id) {
    // A flag that was never stored reads as 0, so the tutorial counts as not done.
    return vex::PrefStore::Current().GetInt(DoneKey(id), 0) != 0;
}

bool TutorialController::CheckAndStartTutorial(int id) {
    if (isDoingTutorial || IsTutorialDone(id)) return false;
    StartTutorial(id);
    return true;
}

bool TutorialController::CheckAndStartTutorial(int id, vex::Vec3 arrowPosition, bool autoFinish,
                                               float delay) {
    if (isDoingTutorial || IsTutorialDone(id)) return false;
    StartTutorial(id);
    // StartTutorial has already made step 0 the current step, so the arrow moved here is the first
    // step's. A zero vector keeps the arrow where the template put it.
    if (!(arrowPosition == vex::Vec3{})) {
        if (vex::GameObject* step = currentStepGO.Get())
            if (vex::GameObject* arrow = Master::GetChildByName(step, "Arrows"))
                arrow->transform.SetPosition(arrowPosition);
    }
    if (autoFinish) {
        AutoFinishClosure closure{id, vex::Handle<TutorialController>(this)};
        Master::WaitAndDo(
            delay, [closure] { closure.Finish(); }, this, false);
    }
    return true;
}

bool TutorialController::CheckAndContinueNextStepTutorial(int id, int step) {
    if (!isDoingTutorial || id != currentTutorialIndex) return false;
    GoToNextStep(step);
    return true;
}

bool TutorialController::CheckAndFinishTutorial(int id) {
    // With no tutorial running, -1 resolves to -1 and the isDoingTutorial test below still returns
    // false.
    if (id == -1) id = currentTutorialIndex;
    if (!isDoingTutorial || id != currentTutorialIndex) return false;
    vex::PrefStore& store = vex::PrefStore::Current();
    store.SetInt(DoneKey(id), 1);
    store.Save();
    // Has to run before the resets below: currentStepIndex still names the step on screen here,
    // and would be 0 afterwards.
    if (id == TutorialID::FirstBattle && currentStepGO.Get()) LetLastHintLinger(currentStepIndex);
    if (vex::GameObject* root = tutorialRoot.Get()) root->GetWorld().Destroy(root);
    isDoingTutorial = false;
    tutorialRoot = nullptr;
    currentStepGO = nullptr;
    currentTutorialGO = nullptr;
    currentStepIndex = 0;
    currentTutorialIndex = -1;
    return true;
}

void TutorialController::LetLastHintLinger(int step) {
    if (!pf_tutorialRoot) return;
    // A copy of the overlay holding only that step's hint: the overlay itself goes at once.
    vex::GameObject* farewell = vex::Instantiate(gameObject()->GetWorld(), pf_tutorialRoot);
    farewell->name = kFarewellName;
    vex::GameObject* tutorials = Master::GetChildByName(farewell, "Tutorials");
    vex::GameObject* first = Master::GetChildByName(farewell, "Tutorial_0");
    if (!tutorials || !first) {
        farewell->GetWorld().Destroy(farewell);
        return;
    }
    for (const auto& tutorial : tutorials->Children()) tutorial->SetActive(tutorial.get() == first);
    int index = 0;
    for (const auto& shown : first->Children()) {
        // Counts children in the same order as StartTutorial fills `steps`, so `step` picks the
        // matching object in the copy. With step 3, the fourth child is shown and the others are
        // hidden.
        shown->SetActive(index++ == step);
        for (const auto& part : shown->Children()) part->SetActive(part->name == "Hint");
    }
    auto* fade = tutorials->AddComponent<vex::TweenPlayer>();
    fade->property = "Alpha";
    fade->to = {0, 0, 0};
    fade->duration = kFarewellFade;
    // The fade starts at 2.0 - 0.6 = 1.4 seconds and ends at 2.0, just when the wait below
    // destroys the copy. Both run on real time, so a changed time scale cannot pull them apart.
    fade->delay = kFarewellSeconds - kFarewellFade;
    fade->realTime = true;
    // The copy may be gone before the wait ends; the handle then gives none and nothing is
    // destroyed twice.
    vex::Handle<vex::GameObject> handle(farewell);
    StartWait(kFarewellSeconds, true, [handle] {
        if (vex::GameObject* o = handle.Get()) o->GetWorld().Destroy(o);
    });
}

void TutorialController::GoToNextStep(int step) {
    // Going on from the last step does not finish the tutorial: with three steps, index 2 asks for
    // 3, which ShowStep ignores.
    ShowStep(step == -1 ? currentStepIndex + 1 : step);
}

void TutorialController::GoToPreviousStep(int step) {
    // From step 0 this asks for -1, which does not exist, so step 0 stays.
    ShowStep(step == -1 ? currentStepIndex - 1 : step);
}

void TutorialController::ShowStep(int step) {
    if (!isDoingTutorial || !StepExists(step)) return;
    // Set before SetActiveStep, which reads currentStepIndex to decide whether the arrow animation
    // starts.
    currentStepIndex = step;
    SetActiveStep(step);
}

bool TutorialController::StepExists(int step) const {
    return step >= 0 && step < int(steps.size()) && steps[size_t(step)] != nullptr;
}

void TutorialController::StartTutorial(int id) {
    currentTutorialIndex = id;
    isDoingTutorial = true;
    currentStepIndex = 0;
    if (tutorialRoot == nullptr) {
        vex::GameObject* root = vex::Instantiate(gameObject()->GetWorld(), pf_tutorialRoot);
        root->transform.SetLocalPosition({});
        root->transform.SetLocalRotation(0);
        root->name = "Tutorial Root";
        tutorialRoot = root;
    }
    // Switches every tutorial off, so it must come before the chosen one is activated below.
    SetListTutorials();
    vex::GameObject* tutorial =
        Master::GetChildByName(tutorialRoot.Get(), "Tutorial_" + std::to_string(id));
    if (!tutorial)
        throw std::runtime_error("TutorialController: the overlay has no Tutorial_" +
                                 std::to_string(id));
    currentTutorialGO = tutorial;
    tutorial->SetActive(true);
    steps.clear();
    // A step's number is its place among the tutorial's children, so reordering them in the
    // template renumbers the steps.
    for (const auto& child : tutorial->Children()) steps.emplace_back(child.get());
    SetActiveStep(0);
    if (IsBattleTutorial(id)) {
        vex::World& world = gameObject()->GetWorld();
        // Several battle tutorials in one scene share a single scope object, because it finishes
        // whichever one runs when it goes.
        if (!world.Find(BattleTutorialScope::kObjectName))
            world.CreateObject(BattleTutorialScope::kObjectName)
                ->AddComponent<BattleTutorialScope>();
    }
}

void TutorialController::SetListTutorials() {
    listTutorialsGO.clear();
    vex::GameObject* root = tutorialRoot.Get();
    vex::GameObject* tutorials = nullptr;
    if (root)
        for (const auto& child : root->Children())
            if (child->name == "Tutorials") {
                tutorials = child.get();
                break;
            }
    if (!tutorials)
        throw std::runtime_error("TutorialController: the overlay has no \"Tutorials\"");
    for (const auto& child : tutorials->Children()) {
        listTutorialsGO.emplace_back(child.get());
        child->SetActive(false);
    }
}

void TutorialController::SetActiveStep(int step) {
    if (step < 0 || step >= int(steps.size())) return;
    // Leaves currentStepIndex alone; ShowStep and StartTutorial set it before they call this.
    currentStepGO = steps[size_t(step)];
    for (const auto& s : steps)
        if (vex::GameObject* o = s.Get()) o->SetActive(false);
    if (vex::GameObject* shown = currentStepGO.Get()) shown->SetActive(true);
    if (currentTutorialIndex == TutorialID::FirstBattle && currentStepIndex == 3)
        AnimateArrowToBuildPosition();
}

void TutorialController::AnimateArrowToBuildPosition() {
    vex::GameObject* step = currentStepGO.Get();
    if (!step) return;
    vex::GameObject* arrow = Master::GetChildByName(step, "Arrows");
    vex::GameObject* target = Master::GetChildByName(step, "ToUnitBuildPos");
    if (!arrow || !target) return;
    // Takes the arrow's position before the tween moves it, so that after 0.8 seconds it can jump
    // back to where it began.
    ArrowReturnClosure closure{vex::Handle<vex::GameObject>(arrow), arrow->transform.Position()};
    vex::Tween::MoveTo(arrow, target->transform.Position(), 0.8f).SetOnComplete([closure] {
        closure.ReturnArrow();
    });
}

void TutorialController::SetVisibleTutorial(bool visible, int id) {
    if (id == -1) id = currentTutorialIndex;
    if (!tutorialRoot) return;
    // Only the object's visibility changes; the tutorial keeps running at its current step while
    // hidden.
    if (vex::GameObject* t =
            Master::GetChildByName(tutorialRoot.Get(), "Tutorial_" + std::to_string(id)))
        t->SetActive(visible);
}

bool TutorialController::IsBattleTutorial(int id) {
    return id == TutorialID::Reload || id == TutorialID::FollowUp ||
           id == TutorialID::UpgradeInBattle || id == TutorialID::NewEnemy ||
           id == TutorialID::ReturnToMenu;
}

bool TutorialController::FinishBattleTutorials() {
    // FirstBattle is not in the battle list, so a scene change leaves it running.
    if (!isDoingTutorial || !IsBattleTutorial(currentTutorialIndex)) return false;
    vex::Log::Info("Tutorial " + std::to_string(currentTutorialIndex) + " ends with its battle");
    return CheckAndFinishTutorial(currentTutorialIndex);
}
