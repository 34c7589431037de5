/*
 * Shared fixture that opens the menu on its quest list with a chosen kill count and step for quest
 * "01", and gives tests access to the rows, their widgets and the open dialogs. OpenQuests comes
 * first, since the row helpers search the loaded scene. Rows are looked up anew on each call
 * because a claim replaces them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "foundation/data/QuestDataController.h"
#include "menus/MenuSceneFixture.h"
#include "menus/quests/QuestItemController.h"

namespace vex::test {

// Quest "01" (zombie kills) in the shipped table: 30 kills for 100 stars and 2 gems at step
// 0, growing 50 % and 20 % a step (step 1: 45 kills for 120 stars and 2 gems).
class QuestPanel : public MenuSceneTest {
protected:
    QuestPanel() {
        for (int id = 0; id < 8; ++id)
            engine.prefs.SetInt("isTutorialDone_" + std::to_string(id), 1);
    }
    // Everything is stored before Load, as the list is built while the menu comes up.
    void OpenQuests(int kills, int step = 0) {
        engine.prefs.SetInt("CurrentProgressValueQuest_01", kills);
        engine.prefs.SetInt("CurrentStepQuest_01", step);
        Master::defaultPanelMenu = 3;
        Load("Menu");
    }
    GameObject* List() { return Find("UI Root/Panels/QuestPanel/ListQuests"); }
    // Null when the index is past the last row; negative values are not allowed.
    GameObject* Item(int index) {
        const auto& children = List()->Children();
        return index < int(children.size()) ? children[index].get() : nullptr;
    }
    QuestItemController* Kills() { return Item(0)->GetComponent<QuestItemController>(); }
    // The named child must exist and carry a UILabel, since both are dereferenced directly.
    std::string Text(GameObject* item, const char* name) {
        return Master::GetChildByName(item, name)->GetComponent<UILabel>()->Text();
    }
    bool TakesTouches(GameObject* item) {
        return item->GetComponent<BoxCollider2D>()->enabled() &&
               Master::GetChildByName(item, "BG")->GetComponent<BoxCollider2D>()->enabled();
    }
    Color Background(GameObject* item) {
        return Master::GetChildByName(item, "BG")->GetComponent<UITexture>()->color;
    }
    static std::vector<std::string> OpenDialogs() {
        std::vector<std::string> names;
        for (const auto& d : UIController::DialogStack::openDialogs)
            if (d) names.push_back(d->name);
        return names;
    }
    // A real press at the item's centre, through the touch dispatcher.
    void Touch(GameObject* item) {
        // Maps world units to design pixels, y downwards: (0.5, 0.25) becomes (820, 270).
        Vec3 p = item->transform.Position() * 360.0f;
        Down({640 + p.x, 360 - p.y});
        Up({640 + p.x, 360 - p.y});
    }
};

}  // namespace vex::test
