/*
 * Fills the quest grid from the quest table. Opening the panel and claiming a quest both end in
 * SetListQuest, which reloads the table, empties the grid and adds one item per record. Awake has
 * to find the grid and the item template first: without either, no item is made.
 */
#include "menus/quests/QuestPanelController.h"

#include "engine/ui/UITools.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/Widgets.h"
#include "menus/quests/QuestItemController.h"

const vex::MessageTable& QuestPanelController::Messages() const {
    static const vex::MessageTable table =
        vex::MessageTable::Of<QuestPanelController>({{"OnOpen", &QuestPanelController::OnOpen}});
    return table;
}

void QuestPanelController::AssignObjects() {
    listQuests = Widgets::Find<vex::UIGrid>(gameObject(), "ListQuests");
    questItemTemplate = Master::GetGameObjectInPrefabs("UI/QuestItem");
}

void QuestPanelController::OnOpen() {
    SetListQuest();
}

void QuestPanelController::SetListQuest() {
    QuestDataController* quests = Master::QuestData.Get();
    if (quests) quests->LoadQuestData();
    // Cleared before the checks below, so a missing quest controller leaves an empty list rather
    // than stale rows.
    ClearListQuest();
    vex::UIGrid* grid = listQuests.Get();
    if (!grid || !quests || !questItemTemplate) return;
    // The collection is held for the loop: a claim's reload may replace it.
    const auto collection = quests->questDataCollection;
    for (const auto& quest : collection->listQuestData) {
        vex::GameObject* item = vex::UITools::AddChild(grid->gameObject(), questItemTemplate);
        if (auto* controller = item ? item->GetComponent<QuestItemController>() : nullptr)
            controller->SetAttribute(quest);
    }
    grid->Reposition();
}

// The loop ends only because Destroy detaches the front child at once, though the object itself
// lasts until the end of the frame.
void QuestPanelController::ClearListQuest() {
    vex::UIGrid* grid = listQuests.Get();
    if (!grid) return;
    vex::GameObject* parent = grid->gameObject();
    while (!parent->Children().empty()) vex::UITools::Destroy(parent->Children().front().get());
}
