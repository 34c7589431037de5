/*
 * Maps a touch message to a scene load, filtered by object name.
 */
#include "foundation/shell/ButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/scene/World.h"

const vex::MessageTable& ButtonController::Messages() const {
    // Built on the first call and shared by all instances.
    static const vex::MessageTable table =
        vex::MessageTable::Of<ButtonController>({{"OnTouchIn", &ButtonController::OnTouchIn}});
    return table;
}

void ButtonController::OnTouchIn() {
    if (gameObject()->name == "Button_GoToLevel") gameObject()->GetWorld().LoadScene("Play");
}
