#include "menus/quests/QuestItemController.h"

#include "engine/physics/Collider2D.h"
#include "engine/prefs/SaveGroup.h"
#include "foundation/ads/AdControl.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/services/LanguageGroup.h"
#include "foundation/shell/UIController.h"
#include "foundation/shell/Widgets.h"
#include "foundation/wallet/StatsController.h"
#include "menus/quests/QuestPanelController.h"
#include "menus/screens/UIControllerMenu.h"

namespace {
void SetColliderEnabled(vex::GameObject* object, bool enabled) {
    if (!object) return;
    if (auto* box = object->GetComponent<vex::BoxCollider2D>()) box->SetEnabled(enabled);
}
}  // namespace

const vex::MessageTable& QuestItemController::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<QuestItemController>(
        {{"OnTouchIn", &QuestItemController::OnTouchIn}});
    return table;
}

void QuestItemController::AssignObjects() {
    vex::GameObject* self = gameObject();
    background = Widgets::Find<vex::UITexture>(self, "BG");
    icon = Widgets::Find<vex::UITexture>(self, "Icon");
    questNameLabel = Widgets::Find<vex::UILabel>(self, "QuestName");
    progressBar = Widgets::Find<vex::UISlider>(self, "ProgressBar");
    progressValueLabel = Widgets::Find<vex::UILabel>(self, "ProgressValue");
    starValueLabel = Widgets::Find<vex::UILabel>(self, "StarValueLabel");
    gemValueLabel = Widgets::Find<vex::UILabel>(self, "GemValueLabel");
}

void QuestItemController::SetAttribute(std::shared_ptr<QuestData> quest) {
    questData = std::move(quest);
    if (!questData) return;
    const QuestData& q = *questData;
    isComplete = q.CurrentProgressValue >= q.RequireValue.Value;
    if (vex::UITexture* t = icon.Get()) t->SetTexture("Textures/Quests/quest_icon_" + q.QuestID);
    if (vex::UILabel* label = questNameLabel.Get()) {
        AdControl* ads = AdControl::control.Get();
        const LanguageGroup group = ads ? ads->Group() : LanguageGroup::EN;
        label->SetText(PickByGroup(group, q.QuestNameCN, q.QuestNameTW, q.QuestName));
        if (ads) label->SetFont(ads->getFont());
    }
    // A requirement of 0 is met by any count: a full bar rather than a division by zero.
    if (vex::UISlider* bar = progressBar.Get())
        bar->SetValue(q.RequireValue.Value > 0
                          ? float(q.CurrentProgressValue) / float(q.RequireValue.Value)
                          : 1.0f);
    if (vex::UILabel* label = progressValueLabel.Get())
        label->SetText(std::to_string(q.CurrentProgressValue) + "/" +
                       std::to_string(q.RequireValue.Value));
    if (vex::UILabel* label = starValueLabel.Get()) label->SetText(std::to_string(q.Reward.Star));
    if (vex::UILabel* label = gemValueLabel.Get()) label->SetText(std::to_string(q.Reward.Gem));
    SetCompleteState();
}

void QuestItemController::SetCompleteState() {
    vex::UITexture* bg = background.Get();
    if (bg) bg->SetColor(isComplete ? kCompleteColor : kIncompleteColor);
    SetColliderEnabled(bg ? bg->gameObject() : nullptr, isComplete);
    SetColliderEnabled(gameObject(), isComplete);
}

void QuestItemController::OnTouchIn() {
    if (!isComplete || !questData || gameObject()->IsMarkedForDestroy()) return;
    // Claimed once: the rebuild below replaces this item, and a second touch reaching it
    // before it goes pays nothing.
    isComplete = false;
    // The amounts just paid; the reload below moves the record to the next step.
    const std::string questID = questData->QuestID;
    const int gems = questData->Reward.Gem;
    const int stars = questData->Reward.Star;
    // The reward, the counters it moves, the next step and the list's reload: one commit, so a
    // crash can neither pay the step twice nor move on without paying.
    vex::SaveGroup claim;
    if (StatsController* stats = Master::Stats.Get()) {
        stats->AddGem(gems);
        stats->AddStar(stars);
    }
    QuestDataController::IncreaseStep(questID);
    if (QuestDataController* quests = Master::QuestData.Get()) quests->LoadQuestData();
    if (UIController* screen = Master::UI.Get())
        screen->ShowDialog(UIController::DialogStack::DialogName::GotRewardDialog, 0.5f,
                           {.args = {std::to_string(gems), std::to_string(stars)}});
    UIControllerMenu* menu = Master::UIMenu.Get();
    if (vex::GameObject* panel = menu ? menu->Panel(UIControllerMenu::QuestsPanel) : nullptr)
        if (auto* list = panel->GetComponent<QuestPanelController>()) list->SetListQuest();
    // This item is now destroyed (detached, gone at the end of the frame): return at once.
}
