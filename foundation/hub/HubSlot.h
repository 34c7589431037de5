#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/scene/World.h"

// How a controller takes its slot of the hub when its object wakes; every controller goes
// through Claim, so the rule lives here once.
//
// A slot is empty when it holds nothing or a controller whose object was destroyed (with its
// scene, say); the waking controller then stores itself there. A slot that already holds
// another live controller stays with it, and the newcomer is a second copy, which the rule
// deals with:
//  - SceneCopyStays: the controller lives as long as its scene; a second copy stays alive and
//    passive (it works, but the hub does not know it).
//  - KeptAliveCopyDestroyed: the first controller's object is kept alive across scene loads;
//    a second copy destroys its own object and must do nothing more.
//  - KeptAliveCopyStays: every copy keeps its object alive across scene loads, and a second
//    copy stays alive and passive; the audio controller never removes a second copy.
class HubSlot {
public:
    enum class Rule { SceneCopyStays, KeptAliveCopyDestroyed, KeptAliveCopyStays };

    // True when `self` holds the slot now; false for a second copy.
    template <class T>
    static bool Claim(vex::Handle<T>& slot, T* self, Rule rule) {
        vex::World& world = self->gameObject()->GetWorld();
        const bool taken = slot != nullptr && slot.Get() != self;
        if (taken && rule == Rule::KeptAliveCopyDestroyed) {
            // Before any keep-alive: a copy under a scene root must not keep that root alive.
            world.Destroy(self->gameObject());
            return false;
        }
        if (rule != Rule::SceneCopyStays) world.DontDestroyOnLoad(self->gameObject());
        if (taken) return false;
        slot = vex::Handle<T>(self);
        return true;
    }
};
