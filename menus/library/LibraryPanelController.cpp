/*
 * Builds the grid of enemy cards and opens the info dialog for a tapped one. The card's name links
 * the two halves: AddCard writes the id into it, and Card_OnClick cuts it out again, so both must
 * keep to the same format. OnOpen empties the grid before filling it, which lets newly unlocked
 * kinds appear on the next opening.
 */
#include "menus/library/LibraryPanelController.h"

#include "engine/physics/Collider2D.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITools.h"
#include "foundation/data/EnemyDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/UIController.h"
#include "foundation/shell/Widgets.h"

namespace {
constexpr const char* kCardFolder = "Textures/Characters/Enemies/";

// Makes one card, or returns null if the template yields no object. A locked card keeps its place
// in the grid, but its box collider is disabled, so taps don't reach it.
vex::GameObject* AddCard(vex::GameObject* grid, const std::shared_ptr<const vex::Template>& tmpl,
                         const std::string& id, const std::string& texture, bool unlocked) {
    vex::GameObject* card = vex::UITools::AddChild(grid, tmpl);
    if (!card) return nullptr;
    card->name = "EnemyCard_" + id;
    if (auto* picture = card->GetComponentInChildren<vex::UITexture>(true))
        picture->SetTexture(texture);
    if (auto* box = card->GetComponentInChildren<vex::BoxCollider2D>(true))
        box->SetEnabled(unlocked);
    return card;
}
}  // namespace

const vex::MessageTable& LibraryPanelController::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<LibraryPanelController>({
        {"OnOpen", &LibraryPanelController::OnOpen},
        {"Card_OnClick", &LibraryPanelController::Card_OnClick},
    });
    return table;
}

void LibraryPanelController::AssignObjects() {
    listZombies = Widgets::Find<vex::UIGrid>(gameObject(), "ListZombies");
    zombieCardTemplate = Master::GetGameObjectInPrefabs("UI/ZombieCard");
}

void LibraryPanelController::OnOpen() {
    if (vex::UIGrid* grid = listZombies.Get()) {
        // The loop relies on Destroy taking the child off the list at once; otherwise it would
        // never end.
        vex::GameObject* parent = grid->gameObject();
        while (!parent->Children().empty()) vex::UITools::Destroy(parent->Children().front().get());
    }
    SetListEnemyCard();
}

void LibraryPanelController::SetListEnemyCard() {
    vex::UIGrid* grid = listZombies.Get();
    if (!grid || !zombieCardTemplate) return;
    if (EnemyDataController* enemies = Master::EnemyData.Get()) {
        for (const auto& enemy : enemies->listEnemyData) {
            const std::string& id = enemy->EnemyID;
            const bool unlocked = EnemyDataController::IsEnemyUnlock(id);
            AddCard(grid->gameObject(), zombieCardTemplate, id,
                    kCardFolder + ("Enemy_" + id) + (unlocked ? "/Card" : "/Card_Lock"), unlocked);
        }
    }
    // This card doesn't come from the table, so it is added even when there is no
    // EnemyDataController.
    AddCard(grid->gameObject(), zombieCardTemplate, "10", std::string(kCardFolder) + "Card_Lock_10",
            false);
    // Comes after the last card, so that one layout pass places them all.
    grid->Reposition();
}

// Takes the text between the first and second underscore of the parent's name, or up to the end if
// there is no second: "EnemyCard_3" and "EnemyCard_3_x" both give "3". An id must therefore
// contain no underscore itself. A name without any underscore opens nothing.
void LibraryPanelController::Card_OnClick(vex::GameObject* card) {
    vex::GameObject* root = card ? card->Parent() : nullptr;
    if (!root) return;
    const std::string& name = root->name;
    const size_t first = name.find('_');
    if (first == std::string::npos) return;
    const size_t second = name.find('_', first + 1);
    const std::string id = name.substr(
        first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (UIController* screen = Master::UI.Get())
        screen->ShowDialog(UIController::DialogStack::DialogName::EnemyInfoDialog, 0.4f,
                           {.args = {id}});
}
