/*
 * Each LateUpdate decides whether the children show, and only a shown hint goes on to be placed on
 * its followed object.
 */
#include "foundation/tutorial/PanelHint.h"

#include "engine/core/GameObject.h"
#include "engine/scene/World.h"

void PanelHint::Fields(vex::FieldTable<PanelHint>& t) {
    t.Field("panel", &PanelHint::panel)
        .Field("follow", &PanelHint::follow)
        .Field("offset", &PanelHint::offset);
}

vex::GameObject* PanelHint::Found(vex::Handle<vex::GameObject>& cache, const std::string& name) {
    vex::GameObject* o = cache.Get();
    if (o && !o->IsDestroyed() && o->ActiveInHierarchy()) return o;
    // An inactive object is not found: a panel that is not shown hides the hint.
    o = name.empty() ? nullptr : gameObject()->GetWorld().Find(name);
    // A miss stores an empty handle, so the next call searches by name again; a hit skips the
    // search while the object stays active.
    cache = vex::Handle<vex::GameObject>(o);
    return o;
}

void PanelHint::LateUpdate() {
    vex::GameObject* self = gameObject();
    vex::GameObject* shownPanel = Found(panelObject, panel);
    shown = shownPanel != nullptr;
    for (const auto& child : self->Children()) child->SetActive(shown);
    if (!shown || follow.empty()) return;
    vex::GameObject* target = Found(followObject, follow);
    if (!target) return;
    self->transform.SetPosition(target->transform.Position());
    // The world move above starts afresh each frame, so the offset does not pile up.
    self->transform.SetLocalPosition(self->transform.LocalPosition() + offset);
}
