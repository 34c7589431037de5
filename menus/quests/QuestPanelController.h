#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/ui/UIGrid.h"

// Panel 3 of the main menu: one "Prefabs/UI/QuestItem" per quest of the quest table, in
// table order, under the grid "ListQuests". Rebuilt on every opening ("OnOpen") and after
// every claim.
class QuestPanelController : public vex::Component {
public:
    static void Fields(vex::FieldTable<QuestPanelController>&) {}
    VEX_COMPONENT(QuestPanelController)
    const vex::MessageTable& Messages() const override;

    void Awake() override { AssignObjects(); }

    void AssignObjects();
    void OnOpen();
    // Reloads the quest table and makes the items anew.
    void SetListQuest();
    void ClearListQuest();

    vex::UIGrid* ListQuests() const { return listQuests.Get(); }

private:
    vex::Handle<vex::UIGrid> listQuests;
    std::shared_ptr<const vex::Template> questItemTemplate;
};
