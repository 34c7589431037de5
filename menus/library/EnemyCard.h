#pragma once

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"

// The tappable part of a library card: its click ("OnClick", bound on the card's button)
// plays the click sound and hands this object to the scene's LibraryPanelController.
class EnemyCard : public vex::Component {
public:
    static void Fields(vex::FieldTable<EnemyCard>&) {}
    VEX_COMPONENT(EnemyCard)
    const vex::MessageTable& Messages() const override;

    void OnClick();
};
