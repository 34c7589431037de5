/*
 * Turns a click on a library card into a call to the panel's Card_OnClick, passing the clicked
 * object, from whose parent the panel reads the kind's id.
 */
#include "menus/library/EnemyCard.h"

#include "engine/scene/World.h"
#include "foundation/hub/Master.h"
#include "menus/library/LibraryPanelController.h"

const vex::MessageTable& EnemyCard::Messages() const {
    static const vex::MessageTable table =
        vex::MessageTable::Of<EnemyCard>({{"OnClick", &EnemyCard::OnClick}});
    return table;
}

void EnemyCard::OnClick() {
    Master::PlaySoundButtonClick();
    if (auto* library = gameObject()->GetWorld().FindObjectOfType<LibraryPanelController>())
        library->Card_OnClick(gameObject());
}
