/*
 * Turns presses, clicks and enabling into a look and handler calls. State changes meet in
 * SetState, which swaps the picture and then either writes the target widget's colour at once or
 * starts a fade that Update carries on. The target is looked up again for each use, so it may
 * disappear in the middle of a fade. The target's own colour and picture must be captured before
 * the first state change overwrites them, so Awake, SetState and SetColor all begin with Capture.
 */
#include "engine/ui/UIButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "engine/ui/UIBasicSprite.h"
#include "engine/ui/UIFields.h"
#include "engine/ui/UIWidget.h"

namespace vex {
namespace {
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// The colliders a button owns: on its object and below, but not under another button.
void SetColliders(GameObject& object, const UIButton& owner, bool enabled) {
    for (Collider2D* c : object.GetComponents<Collider2D>()) c->SetEnabled(enabled);
    for (const auto& child : object.Children()) {
        UIButton* other = child->GetComponent<UIButton>();
        // Skips the other button's whole subtree, so its colliders keep the state that button gave
        // them.
        if (other && other != &owner) continue;
        SetColliders(*child, owner, enabled);
    }
}
}  // namespace

void UIButton::Fields(FieldTable<UIButton>& t) {
    t.Field("isEnabled", &UIButton::isEnabled_)
        .Field("tweenTarget", &UIButton::tweenTarget)
        .Field("pressedColor", &UIButton::pressedColor)
        .Field("disabledColor", &UIButton::disabledColor)
        .Field("pressedTexture", &UIButton::pressedTexture)
        .Field("disabledTexture", &UIButton::disabledTexture)
        .Field("duration", &UIButton::duration);
    UIFields::MethodList(t, "onClick", &UIButton::onClick);
}

const MessageTable& UIButton::Messages() const {
    static const MessageTable table = MessageTable::Of<UIButton>(
        {{"OnPress", &UIButton::OnPress}, {"OnClick", &UIButton::OnClick}});
    return table;
}

std::string UIButton::DumpInfo() const {
    return isEnabled_ ? "" : "disabled";
}

UIWidget* UIButton::Target() const {
    GameObject* target = tweenTarget.Get();
    if (!target) target = gameObject();
    if (UIWidget* w = target->GetComponent<UIWidget>()) return w;
    return target->GetComponentInChildren<UIWidget>(true);
}

void UIButton::Capture() {
    // A second capture could read a pressed or disabled colour and keep it as the normal one.
    if (captured_) return;
    captured_ = true;
    if (UIWidget* w = Target()) {
        normalColor_ = w->color;
        if (auto* picture = dynamic_cast<UIBasicSprite*>(w))
            normalTexture_ = picture->TexturePath();
    }
}

void UIButton::Awake() {
    Capture();
    // An enabled button needs nothing here: its colliders and look stay as they were loaded.
    if (!isEnabled_) SetIsEnabled(false);
}

void UIButton::SetIsEnabled(bool enabled) {
    isEnabled_ = enabled;
    SetColliders(*gameObject(), *this, enabled);
    SetState(enabled ? State::Normal : State::Disabled, true);
}

Color UIButton::StateColor(State state) const {
    switch (state) {
        case State::Pressed:
            return pressedColor;
        case State::Disabled:
            return disabledColor;
        default:
            return normalColor_;
    }
}

void UIButton::ApplyTexture(State state) {
    // Buttons without state pictures never touch the target's picture, so game code may
    // change it freely.
    if (pressedTexture.empty() && disabledTexture.empty()) return;
    auto* picture = dynamic_cast<UIBasicSprite*>(Target());
    if (!picture) return;
    // A state without its own picture falls back to the normal one: with only pressedTexture set,
    // a disabled button shows the normal picture.
    const std::string& path = state == State::Pressed && !pressedTexture.empty() ? pressedTexture
                              : state == State::Disabled && !disabledTexture.empty()
                                  ? disabledTexture
                                  : normalTexture_;
    if (picture->TexturePath() != path) picture->SetTexture(path);
}

void UIButton::SetState(State state, bool immediate) {
    Capture();
    state_ = state;
    ApplyTexture(state);
    UIWidget* w = Target();
    if (!w) return;
    Color to = StateColor(state);
    // A fade starts only with a positive duration, which Update divides by.
    if (immediate || duration <= 0) {
        w->color = to;
        fading_ = false;
    } else {
        // Starts from the colour on screen, so a release halfway through the press fade turns back
        // without a jump.
        fadeFrom_ = w->color;
        fadeTo_ = to;
        fadeTime_ = 0;
        fading_ = true;
    }
}

void UIButton::Update() {
    if (!fading_) return;
    UIWidget* w = Target();
    if (!w) {
        fading_ = false;
        return;
    }
    fadeTime_ += static_cast<float>(gameObject()->GetWorld().time.unscaledDeltaTime);
    // With a duration of 0.2 and 0.05 s passed, t is 0.25, and a red channel fading from 1 to 0.72
    // shows 0.93. At 1 the target colour is written exactly, free of rounding.
    float t = std::min(fadeTime_ / duration, 1.0f);
    w->color = t >= 1 ? fadeTo_ : Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1) fading_ = false;
}

void UIButton::SetColor(Color color) {
    Capture();
    normalColor_ = color;
    // In the other states the colour is only stored and appears on the return to normal. Here a
    // running fade must end too, or Update would overwrite the new colour with the old fade
    // target.
    if (state_ == State::Normal)
        if (UIWidget* w = Target()) {
            w->color = color;
            fading_ = false;
        }
}

void UIButton::AddOnClick(std::function<void(GameObject*)> handler) {
    callbacks_.push_back(std::move(handler));
}

void UIButton::OnPress(float down) {
    if (!isEnabled_) return;
    SetState(down != 0 ? State::Pressed : State::Normal, false);
}

void UIButton::OnClick() {
    if (!isEnabled_) return;
    // Checked before each handler, so once one destroys the button's object the rest are skipped.
    Handle<GameObject> self(gameObject());
    // Copies: a handler may add handlers or destroy this button.
    std::vector<MethodRef> refs = onClick;
    auto callbacks = callbacks_;
    for (const MethodRef& ref : refs) {
        if (!self) return;
        ref.Invoke(self.Get());
    }
    for (auto& cb : callbacks) {
        if (!self) return;
        // Each callback has its own guard, so an exception in one does not stop the next.
        World::Guard(this, "OnClick", [&] { cb(self.Get()); });
    }
}

}  // namespace vex
