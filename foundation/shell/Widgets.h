#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/hub/Master.h"

// Finding a widget (any component) by its object's name under a root, as screens, dialogs,
// panels and actors do when they wake.
class Widgets {
public:
    // The W on the first object named `name` under `root` (Master::GetChildByName: `root`
    // itself, then depth first, inactive objects included); none when `root` is none, no object
    // has the name or that object has no W.
    template <class W>
    static W* Find(vex::GameObject* root, const std::string& name) {
        vex::GameObject* found = root ? Master::GetChildByName(root, name) : nullptr;
        return found ? found->GetComponent<W>() : nullptr;
    }
};
