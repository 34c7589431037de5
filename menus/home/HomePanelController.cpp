/*
 * Keeps the level map, the audio pictures, the free-reward button and the quest alert in step with
 * the saved state. Awake looks the child objects up by name and keeps handles to them; OnOpen then
 * refreshes the panel from the controllers reached through Master, and looks at the tutorials
 * last. Two things move the map: the spring begun in SetLevelButton pulls it towards a slot, and
 * Update holds it inside its bounds. The free-reward button is refreshed on a timer instead, so it
 * can change while the panel stays open.
 */
#include "menus/home/HomePanelController.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISpringPanel.h"
#include "engine/ui/UITools.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/services/FreeRewardController.h"
#include "foundation/shell/MoveObject.h"
#include "foundation/shell/UIController.h"
#include "foundation/shell/Widgets.h"
#include "foundation/tutorial/TutorialController.h"
#include "foundation/wallet/StatsController.h"
#include "menus/home/LevelButton.h"
#include "menus/screens/AudioSwitches.h"

namespace {
// Without level data this gives 0, the same as a player who has finished nothing, so level 1
// counts as the next level.
int LastLevel() {
    LevelDataController* levels = Master::LevelData.Get();
    return levels ? levels->lastLevel : 0;
}

vex::GameObject* ObjectOf(const vex::Handle<vex::UITexture>& widget) {
    vex::UITexture* t = widget.Get();
    return t ? t->gameObject() : nullptr;
}

// A slot's name is its level number; anything else is a broken map.
int LevelOfSlot(const vex::GameObject& slot) {
    size_t used = 0;
    int level = 0;
    try {
        level = std::stoi(slot.name, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // std::stoi stops quietly at the first character that isn't a digit, so the length it used is
    // compared with the whole name: "12a" uses 2 of 3 characters and is refused instead of passing
    // as level 12.
    if (used == 0 || used != slot.name.size())
        throw std::runtime_error("level map: slot \"" + slot.name + "\" is not named by a level number");
    return level;
}

std::string Decimal(float x) {
    std::ostringstream out;
    out << x;
    return out.str();
}
}  // namespace

const vex::MessageTable& HomePanelController::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<HomePanelController>({
        {"OnOpen", &HomePanelController::OnOpen},
        {"ToggleAudioSettingButton_OnClick", &HomePanelController::ToggleAudioSettingButton_OnClick},
        {"UpdateFreeRewardButton", &HomePanelController::UpdateFreeRewardButton},
        {"FreeRewardButton_OnClick", &HomePanelController::FreeRewardButton_OnClick},
    });
    return table;
}

void HomePanelController::Awake() { AssignObjects(); }

void HomePanelController::AssignObjects() {
    vex::GameObject* self = gameObject();
    freeRewardButton = Master::GetChildByName(self, "FreeReward");
    freeRewardTitle = Master::GetChildByName(self, "FreeRewardTitle");
    levelButtons = Master::GetChildByName(self, "LevelButtons");
    levelSelect = Master::GetChildByName(self, "LevelSelect");
    soundButton = Widgets::Find<vex::UITexture>(self, "Sound");
    musicButton = Widgets::Find<vex::UITexture>(self, "Music");
    alertQuestCompleteIcon = Master::GetChildByName(self, "AlertQuestCompleteIcon");
}

// Runs at once and then every 2 seconds; the string matches the entry in Messages().
void HomePanelController::Start() { InvokeRepeating("UpdateFreeRewardButton", 0, 2); }

// Clamps the map after it has been moved by a drag or by the spring. At x = -2400, for example, it
// is put back to -2320 with a clip offset of 2323; between the bounds nothing is touched.
void HomePanelController::Update() {
    vex::GameObject* map = levelSelect.Get();
    if (!map) return;
    auto stop = [map](float x, float clipX) {
        map->transform.SetLocalPosition({x, 0, 0});
        // A spring left running would go on pulling towards its target beyond the bound, against
        // this clamp. The clip offset is set together with the position because the two describe
        // the same scroll state.
        if (auto* spring = map->GetComponent<vex::UISpringPanel>()) spring->SetEnabled(false);
        if (auto* panel = map->GetComponent<vex::UIPanel>()) panel->clipOffset = {clipX, 0};
    };
    if (map->transform.LocalPosition().x > 0) stop(0, 0);
    if (map->transform.LocalPosition().x < kMapMinX) stop(kMapMinX, kMapMinClipOffset);
}

void HomePanelController::OnOpen() {
    SetSettings();
    SetLevelButton();
    UpdateQuestAlert();
    StartTutorials();
}

// At most one tutorial is meant to start per opening, in order of priority: the first battle ends
// the method if it starts.
void HomePanelController::StartTutorials() {
    TutorialController* tutorial = Master::Tutorial.Get();
    if (!tutorial) return;
    using ID = TutorialController::TutorialID;
    if (tutorial->CheckAndStartTutorial(ID::FirstBattle)) return;
    StatsController* stats = Master::Stats.Get();
    if (stats && stats->Star() >= 150) tutorial->CheckAndStartTutorial(ID::UpgradeUnit);
    // The flag is read only here, after the upgrade tutorial had its chance, so a tutorial begun
    // on the line above also holds this one back.
    if (!tutorial->isDoingTutorial && LastLevel() >= FreeRewardController::levelCanGetFreeReward)
        tutorial->CheckAndStartTutorial(ID::FreeReward);
}

void HomePanelController::SetSettings() { AudioSwitches::Paint(ObjectOf(soundButton), ObjectOf(musicButton)); }

void HomePanelController::ToggleAudioSettingButton_OnClick(vex::GameObject* button) {
    AudioSwitches::Toggle(button);
    // Repaints both switches from the stored settings, whichever one was pressed.
    SetSettings();
}

void HomePanelController::UpdateQuestAlert() {
    vex::GameObject* alert = alertQuestCompleteIcon.Get();
    QuestDataController* quests = Master::QuestData.Get();
    if (alert) alert->SetActive(quests && quests->isHaveQuestComplete());
}

// The button's visibility depends on progress alone, while its title moves only as long as a
// reward can be taken.
void HomePanelController::UpdateFreeRewardButton() {
    if (vex::GameObject* button = freeRewardButton.Get())
        button->SetActive(LastLevel() >= FreeRewardController::levelCanGetFreeReward);
    if (vex::GameObject* title = freeRewardTitle.Get())
        if (auto* move = title->GetComponent<MoveObject>())
            move->SetEnabled(FreeRewardController::IsCanGetFreeReward());
}

void HomePanelController::FreeRewardButton_OnClick() {
    if (TutorialController* tutorial = Master::Tutorial.Get())
        tutorial->CheckAndContinueNextStepTutorial(TutorialController::TutorialID::FreeReward, -1);
    Master::PlaySoundButtonClick();
    if (UIController* screen = Master::UI.Get())
        screen->ShowDialog(UIController::DialogStack::DialogName::FreeRewardDialog, 0.5f);
}

// Replaces the button in every slot and notes where the next level's slot lies. The slots
// themselves stay, since their names supply the level numbers.
void HomePanelController::SetLevelButton() {
    vex::GameObject* container = levelButtons.Get();
    if (!container) return;
    const int lastLevel = LastLevel();
    auto buttonTemplate = Master::GetGameObjectInPrefabs("UI/LevelButton");
    float x = 0;
    std::vector<vex::GameObject*> slots;
    // The slots are gathered first, so the loop below doesn't walk the container's own child list
    // while it destroys and creates objects.
    for (const auto& child : container->Children()) slots.push_back(child.get());
    for (vex::GameObject* slot : slots) {
        // Only the first child is removed: a slot is expected to hold nothing but the button of
        // the previous opening.
        if (!slot->Children().empty()) vex::UITools::Destroy(slot->Children().front().get());
        int level = LevelOfSlot(*slot);
        vex::GameObject* made = vex::UITools::AddChild(slot, buttonTemplate);
        made->name = "LevelSelect_" + std::to_string(level);
        if (auto* button = made->GetComponentInChildren<LevelButton>(true)) button->SetAttribute(level);
        // With lastLevel 14 this picks the slot named "15". If no slot has that number, x stays 0
        // and the glide below leads to the start of the map.
        if (level == lastLevel + 1) x = slot->transform.LocalPosition().x;
    }
    vex::Log::Info(std::to_string(lastLevel) + " | " + Decimal(x));
    if (lastLevel < 12) return;
    // The map moves opposite to the slot: a slot at 900 gives the target -900. The target isn't
    // limited here; for a slot at 2500 the spring aims at -2500 and Update stops it at -2320.
    if (vex::GameObject* map = levelSelect.Get()) vex::UISpringPanel::Begin(map, {-x, 0, 0}, 100);
}
