/*
 * Drives the battle screen: the counters and progress bar, the new-enemy button, the pause button
 * and the level title that runs before the battle. OnAwake registers the screen in the hub and
 * finds the widgets, which the later methods reach through handles; OnUpdate then copies the state
 * of the match driver and the level into them every frame. The level title is a chain of static
 * steps, each starting a tween or a wait whose end calls the next, with one LevelTitleShowing
 * passed along by value as their shared state.
 */
#include "battle/screen/UIControllerGameplay.h"

#include <cmath>
#include <stdexcept>

#include "battle/match/GameplayController.h"
#include "battle/match/LevelController.h"
#include "engine/device/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITools.h"
#include "foundation/ads/AdControl.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/UnitDataController.h"
#include "foundation/hub/HubSlot.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/services/Language.h"
#include "foundation/services/LanguageGroup.h"
#include "foundation/shell/LoopTween.h"
#include "foundation/shell/TouchController.h"
#include "foundation/tutorial/TutorialController.h"

namespace {

using Showing = UIControllerGameplay::LevelTitleShowing;
using ScreenPosition = UIControllerGameplay::ScreenPosition;

// A null root ends in the same exception as a missing child, so callers can use the result
// unchecked.
vex::GameObject* NeedUnder(vex::GameObject* root, const std::string& name) {
    vex::GameObject* found = root ? Master::GetChildByName(root, name) : nullptr;
    if (!found) throw std::runtime_error("the battle screen has no \"" + name + "\"");
    return found;
}

// Reads the object without a null check, so it is fed from NeedUnder, which never returns null.
template <class T>
T* NeedComponent(vex::GameObject* object) {
    T* component = object->GetComponent<T>();
    if (!component) throw std::runtime_error("\"" + object->name + "\" lacks its widget");
    return component;
}

void Play(const std::string& sound, float volume) {
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound(sound, volume);
}

// The ad control's font takes precedence over the language group's. The three names are static
// because a reference to one of them is returned and must outlive the call.
const std::string& FontOfGroup() {
    if (AdControl* ads = AdControl::control.Get()) return ads->getFont();
    static const std::string cn = kFontCN, tw = kFontTW, en = kFontEN;
    return *PickByGroup(CurrentLanguageGroup(), &cn, &tw, &en);
}

// Falls back to level 1 when the hub holds no level data.
int CurrentLevel() {
    LevelDataController* levels = Master::LevelData.Get();
    return levels ? levels->currentLevel : 1;
}

// The HUD is refreshed every frame; comparing first avoids setting a label again when its text is
// the same.
void SetTextIfChanged(vex::UILabel* label, const std::string& text) {
    if (label && label->Text() != text) label->SetText(text);
}

// The world x of one of the screen's anchors; none when the screen or the anchor is gone.
vex::GameObject* AnchorOf(const Showing& showing, ScreenPosition where) {
    UIControllerGameplay* screen = showing.screen.Get();
    if (!screen) return nullptr;
    auto it = screen->positionsOnScreen.find(where);
    return it == screen->positionsOnScreen.end() ? nullptr : it->second.Get();
}

// Moves the title's world x over `seconds`, then runs `next` with the showing.
void MoveTitle(const Showing& showing, float x, float seconds, void (*next)(Showing)) {
    vex::GameObject* title = showing.title.Get();
    if (!title) return;
    // The callback holds its own copy of the showing, so handles and the final action live as long
    // as the tween does. If the title is already gone, the chain ends here and onComplete is not
    // run.
    vex::Tween::MoveX(title, x, seconds).SetOnComplete([showing, next] { next(showing); });
}

}  // namespace

const vex::MessageTable& UIControllerGameplay::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<UIControllerGameplay>({
        {"NewEnemyButton_OnClick", &UIControllerGameplay::NewEnemyButton_OnClick},
        {"PauseButton_OnClick", &UIControllerGameplay::PauseButton_OnClick},
    });
    return table;
}

void UIControllerGameplay::OnAwake() {
    // The slot is typed for the base class, hence the cast; code that needs the battle screen
    // itself goes through UIGameplay. The menu screen's handle is cleared so that it no longer
    // answers for the current screen.
    HubSlot::Claim(Master::UI, static_cast<UIController*>(this), HubSlot::Rule::SceneCopyStays);
    Master::UIGameplay = this;
    Master::UIMenu.Reset();
    // Both hooks are static and can outlast this screen, so they capture nothing and look the
    // screen up on each call.
    TouchController::CameraSources::uiGameplay = [] {
        UIControllerGameplay* screen = Master::UIGameplay.Get();
        return screen ? screen->camera.Get() : nullptr;
    };
    // The unit and skill tables announce what a won level unlocks over the result dialog.
    UnitDataController::ShowBattleDialog = [](const std::string& dialogName,
                                              const std::string& argument,
                                              std::function<void()> onClose) {
        UIControllerGameplay* screen = Master::UIGameplay.Get();
        if (!screen) return false;
        // The result tells the caller whether the dialog opened; false also covers a screen that
        // is gone.
        return screen->ShowDialog(dialogName, 0.3f,
                                  {.args = {argument}, .onClose = std::move(onClose)}) != nullptr;
    };

    vex::GameObject* root = uiRoot.Get();
    totalGoldLabel = NeedComponent<vex::UILabel>(NeedUnder(root, "TotalGoldValue"));
    zombieProgressSlider = NeedComponent<vex::UISlider>(NeedUnder(root, "ZombieProgressSlider"));
    zombieIconProgress = NeedUnder(root, "ZombieIcon");
    unitsDeadLabel = NeedComponent<vex::UILabel>(NeedUnder(root, "UnitsDeadValue"));
    levelIndexLabel = NeedComponent<vex::UILabel>(NeedUnder(root, "LevelIndexLabel"));
    newEnemy = NeedUnder(root, "NewEnemy");
    newEnemy->SetActive(false);
    // Needs unitsDeadLabel, assigned above; before that SetPulse would return without stopping the
    // loops.
    SetPulse(false);

    // Pairs pos with its meaning by index: pos[0] is the left anchor, pos[4] the centre.
    // Reordering either side sends the level title to the wrong places.
    const ScreenPosition order[5] = {ScreenPosition::Left, ScreenPosition::Top,
                                     ScreenPosition::Right, ScreenPosition::Bottom,
                                     ScreenPosition::Center};
    for (size_t i = 0; i < 5; ++i) positionsOnScreen[order[i]] = pos[i];
}

void UIControllerGameplay::OnStart() {
    if (AudioController* audio = Master::Audio.Get())
        audio->PlayBackgroundMusic("bg_gameplay_" + std::to_string(vex::Random::Range(1, 3)), -1,
                                   true);
}

void UIControllerGameplay::OnUpdate() {
    RefreshHud();
}

// The number is appended after the translated word, so level 12 reads "Level 12" in the group that
// is neither of the two Chinese ones.
std::string UIControllerGameplay::LevelLabelText(int level) {
    return PickByGroup(CurrentLanguageGroup(), "关卡 ", "關卡 ", "Level ") + std::to_string(level);
}

// Each part is skipped when its source is missing, and the label then keeps its last text. With 3
// units dead and 10 allowed the counter reads "3/10".
void UIControllerGameplay::RefreshHud() {
    GameplayController* driver = Master::Gameplay.Get();
    LevelController* level = Master::Level.Get();
    if (driver) SetTextIfChanged(totalGoldLabel.Get(), std::to_string(driver->gold));
    if (driver && level && level->currentLevelData)
        SetTextIfChanged(unitsDeadLabel.Get(),
                         std::to_string(driver->unitsDead) + "/" +
                             std::to_string(level->currentLevelData->NumberOfUnitsAllowedDead));
    if (vex::UILabel* label = levelIndexLabel.Get()) {
        SetTextIfChanged(label, LevelLabelText(CurrentLevel()));
        if (label->font != FontOfGroup()) label->SetFont(FontOfGroup());
    }
    UpdateZombieProgress();
}

void UIControllerGameplay::UpdateZombieProgress() {
    LevelController* level = Master::Level.Get();
    vex::UISlider* slider = zombieProgressSlider.Get();
    if (!level || !slider) return;
    // 0 / 0 for a level without sequences is not a number, and no comparison with it holds.
    float share =
        static_cast<float>(level->totalSequenceIndex) / static_cast<float>(level->totalSequences);
    // The bar creeps towards the share instead of jumping: at 2 of 8 sequences it grows a little
    // per frame until it is no longer below 0.25. It never moves back if the share drops, and its
    // last step may pass the share slightly.
    if (slider->Value() < share)
        slider->SetValue(slider->Value() + vex::Time::DeltaTime() * kProgressPerSecond);
    if (vex::GameObject* icon = zombieIconProgress.Get()) {
        vex::Vec3 p = icon->transform.LocalPosition();
        // Maps the bar's value to the icon's local x, running from right to left: 0 gives 165, 0.5
        // gives 0 and 1 gives -165.
        p.x = slider->Value() * -330.0f + 165.0f;
        icon->transform.SetLocalPosition(p);
    }
}

void UIControllerGameplay::SetPulse(bool on) {
    vex::UILabel* label = unitsDeadLabel.Get();
    if (!label) return;
    // The label may carry several loops; they are switched together.
    for (LoopTween* tween : label->gameObject()->GetComponents<LoopTween>()) tween->SetOn(on);
}

void UIControllerGameplay::HightlightUnitDeadLabel() {
    SetPulse(true);
    vex::Handle<UIControllerGameplay> self(this);
    // The wait can end after the screen is gone, so the callback goes through a handle rather than
    // a bare this.
    Master::WaitAndDo(
        1.0f,
        [self] {
            if (UIControllerGameplay* screen = self.Get()) screen->ResetUnitDeadLabel();
        },
        this, false);
}

void UIControllerGameplay::ResetUnitDeadLabel() {
    vex::UILabel* label = unitsDeadLabel.Get();
    if (!label) return;
    // The loops go off before colour and scale are restored, so that a running loop does not write
    // over the restored values.
    SetPulse(false);
    label->SetColor({1, 1, 1, 1});
    label->gameObject()->transform.SetLocalScale({1, 1, 1});
}

void UIControllerGameplay::SetNewEnemy(const std::string& id) {
    // Kept for the button's click, which passes it to the enemy dialog as its first argument.
    newEnemyID = id;
    if (vex::GameObject* button = newEnemy.Get()) button->SetActive(true);
    vex::Handle<UIControllerGameplay> self(this);
    Master::WaitAndDo(
        kNewEnemySeconds,
        [self] {
            if (UIControllerGameplay* screen = self.Get()) screen->HideNewEnemy();
        },
        this, false);
    // The tutorial is given the same duration as the button, so the hint is not set to outlast
    // what it points at.
    if (TutorialController* tutorial = Master::Tutorial.Get())
        tutorial->CheckAndStartTutorial(TutorialController::TutorialID::NewEnemy, {0, 0, 0}, true,
                                        kNewEnemySeconds);
}

void UIControllerGameplay::HideNewEnemy() {
    if (vex::GameObject* button = newEnemy.Get()) button->SetActive(false);
}

void UIControllerGameplay::NewEnemyButton_OnClick() {
    Master::PlaySoundButtonClick();
    if (UIController* screen = Master::UI.Get())
        screen->ShowDialog(DialogStack::DialogName::EnemyInfoDialog, 0.4f,
                           {.args = {newEnemyID, "Gameplay"}});
    // A tap uses the button up at once instead of leaving it until the timer fires, and the
    // tutorial step is closed with it.
    HideNewEnemy();
    if (TutorialController* tutorial = Master::Tutorial.Get())
        tutorial->CheckAndFinishTutorial(TutorialController::TutorialID::NewEnemy);
}

void UIControllerGameplay::PauseButton_OnClick() {
    Master::PlaySoundButtonClick();
    // Time is stopped before the dialog is requested; on success it stays stopped when this method
    // returns, and resuming is left to the dialog's close action.
    vex::Time::SetTimeScale(0);
    UIController* screen = Master::UI.Get();
    DialogController* dialog =
        screen ? screen->ShowDialog(DialogStack::DialogName::PauseGame, 0.4f) : nullptr;
    // Without a pause dialog nothing could ever resume the battle.
    if (!dialog) vex::Time::SetTimeScale(1);
}

// Starts the title chain and returns at once; action runs at its end. The tweens and waits add up
// to 0.27 + 0.15 + 0.8 + 0.1 + 0.15 + 0.3 = 1.77 seconds.
void UIControllerGameplay::ShowLevelTitle(std::function<void()> action) {
    auto tmpl = Master::GetGameObjectInPrefabs(kLevelTitleTemplate);
    if (!tmpl) throw std::runtime_error(std::string("no template Prefabs/") + kLevelTitleTemplate);
    Play("snd_showLevelTitle", 0.7f);
    vex::GameObject* title = vex::UITools::AddChild(uiRoot.Get(), tmpl);
    if (auto* label = title->GetComponent<vex::UILabel>()) {
        AdControl* ads = AdControl::control.Get();
        std::string word = ads ? ads->getWording(6) : LevelLabelText(CurrentLevel());
        // The ad control's wording gets the level number added here, while LevelLabelText already
        // contains it.
        if (ads) word.append(" ").append(std::to_string(CurrentLevel()));
        label->SetText(word);
        label->SetFont(FontOfGroup());
    }

    Showing showing;
    showing.title = title;
    showing.onComplete = std::move(action);
    showing.screen = this;
    vex::GameObject* right = AnchorOf(showing, ScreenPosition::Right);
    vex::GameObject* center = AnchorOf(showing, ScreenPosition::Center);
    if (!right || !center) throw std::runtime_error("the battle screen lacks its anchors");
    title->transform.SetPosition(right->transform.Position());
    // Coming from the right, the title first aims past the centre and SettleTitle brings it back.
    // With the centre at x 0 and an overshoot of 0.1, the targets are -0.1 and then 0.
    MoveTitle(showing, center->transform.Position().x - showing.overshoot, 0.27f,
              &Showing::SettleTitle);
}

void Showing::SettleTitle(LevelTitleShowing showing) {
    vex::GameObject* center = AnchorOf(showing, ScreenPosition::Center);
    // A missing screen or anchor ends the chain at this step, as in the steps below; the final
    // action is then not run.
    if (!center) return;
    Play("snd_ready", -1);
    MoveTitle(showing, center->transform.Position().x, 0.15f, &Showing::HoldTitle);
}

void Showing::HoldTitle(LevelTitleShowing showing) {
    UIControllerGameplay* screen = showing.screen.Get();
    if (!screen) return;
    Master::WaitAndDo(
        0.8f, [showing] { PlayGo(showing); }, screen, false);
}

void Showing::PlayGo(LevelTitleShowing showing) {
    UIControllerGameplay* screen = showing.screen.Get();
    if (!screen) return;
    Play("snd_go", -1);
    Master::WaitAndDo(
        0.1f, [showing] { NudgeTitle(showing); }, screen, false);
}

void Showing::NudgeTitle(LevelTitleShowing showing) {
    vex::GameObject* center = AnchorOf(showing, ScreenPosition::Center);
    if (!center) return;
    // The title swings to the right of the centre first, against the direction in which it then
    // leaves.
    MoveTitle(showing, center->transform.Position().x + showing.overshoot, 0.15f,
              &Showing::SlideTitleOut);
}

void Showing::SlideTitleOut(LevelTitleShowing showing) {
    vex::GameObject* left = AnchorOf(showing, ScreenPosition::Left);
    if (!left) return;
    Play("snd_showLevelTitle", 0.7f);
    // Ends half a unit beyond the left anchor: with the anchor at x -2 the title stops at -2.5.
    MoveTitle(showing, left->transform.Position().x - 0.5f, 0.3f, &Showing::FinishTitle);
}

void Showing::FinishTitle(LevelTitleShowing showing) {
    // The action may be empty, and calling an empty std::function would throw. It runs before the
    // title is destroyed, and the title's handle is resolved afterwards, so an action that has
    // already removed the title is covered.
    if (showing.onComplete) showing.onComplete();
    if (vex::GameObject* title = showing.title.Get()) vex::UITools::Destroy(title);
}
