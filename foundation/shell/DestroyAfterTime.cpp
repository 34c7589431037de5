/*
 * Starts one timed wait that destroys the component's object.
 */
#include "foundation/shell/DestroyAfterTime.h"

#include "engine/core/GameObject.h"
#include "engine/scene/World.h"

void DestroyAfterTime::Fields(vex::FieldTable<DestroyAfterTime>& t) {
    t.Field("lifeTime", &DestroyAfterTime::lifeTime).Field("realTime", &DestroyAfterTime::realTime);
}

void DestroyAfterTime::Start() {
    // The wait captures a handle, not a raw pointer, so an object already gone is skipped.
    vex::Handle<vex::GameObject> self(gameObject());
    StartWait(lifeTime, realTime, [self] {
        if (vex::GameObject* o = self.Get()) o->GetWorld().Destroy(o);
    });
}
