#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/ui/UIGrid.h"

// Panel 5 of the main menu: a card ("Prefabs/UI/ZombieCard", named "EnemyCard_<id>") for
// every zombie kind of the enemy table in table order, then one more card, "EnemyCard_10",
// that is always locked. A kind met in battle shows its picture and takes taps, which open
// "EnemyInfoDialog" for it; the others show their locked picture. Rebuilt on every opening.
class LibraryPanelController : public vex::Component {
public:
    static void Fields(vex::FieldTable<LibraryPanelController>&) {}
    VEX_COMPONENT(LibraryPanelController)
    const vex::MessageTable& Messages() const override;

    void Awake() override { AssignObjects(); }

    void AssignObjects();
    void OnOpen();
    void SetListEnemyCard();
    // `card` is the tapped object, a child of a card root named "EnemyCard_<id>".
    void Card_OnClick(vex::GameObject* card);

    vex::UIGrid* ListZombies() const { return listZombies.Get(); }

private:
    vex::Handle<vex::UIGrid> listZombies;
    std::shared_ptr<const vex::Template> zombieCardTemplate;
};
