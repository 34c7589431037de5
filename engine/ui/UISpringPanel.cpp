/*
 * Eases an object's local position to a target and, on a panel, counter-moves the clip. Begin
 * reuses a spring already on the object, so a second call retargets it. Update passes the frame
 * time to Advance, which does the work.
 */
#include "engine/ui/UISpringPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIPanel.h"

namespace vex {

void UISpringPanel::Fields(FieldTable<UISpringPanel>& t) {
    t.Field("target", &UISpringPanel::target).Field("strength", &UISpringPanel::strength);
}

UISpringPanel* UISpringPanel::Begin(GameObject* object, Vec3 target, float strength) {
    if (!object) return nullptr;
    UISpringPanel* spring = object->GetComponent<UISpringPanel>();
    if (!spring) spring = object->AddComponent<UISpringPanel>();
    spring->target = target;
    spring->strength = strength;
    spring->SetEnabled(true);
    return spring;
}

void UISpringPanel::Update() {
    Advance(static_cast<float>(gameObject()->GetWorld().time.unscaledDeltaTime));
}

void UISpringPanel::Advance(float seconds) {
    if (!enabled()) return;
    Vec3 before = transform().LocalPosition();
    Vec3 remaining = target - before;
    // Stays within 0..1, so a step cannot overshoot; strength 10 over 0.1 s covers about 63% of
    // the distance. Negative strength or time counts as 0.
    float k = 1.0f - std::exp(-std::max(strength, 0.0f) * std::max(seconds, 0.0f));
    Vec3 stepped = before + remaining * k;
    bool arrived = Vec2((target - stepped).x, (target - stepped).y).Length() < kArriveDistance &&
                   std::fabs(target.z - stepped.z) < kArriveDistance;
    Vec3 after = arrived ? target : stepped;
    if (UIPanel* panel = gameObject()->GetComponent<UIPanel>())
        panel->MoveKeepingClip(after - before);
    transform().SetLocalPosition(after);  // exactly the target on arrival
    if (arrived) {
        // Disabled before the callback, so a Begin made inside it stays in force. The local copy
        // outlives this component if the callback destroys it.
        SetEnabled(false);
        if (onFinished) {
            auto done = onFinished;
            World::Guard(this, "UISpringPanel finished", done);
        }
    }
}

}  // namespace vex
