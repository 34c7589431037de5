#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tintable.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"

namespace vex {

class GameObject;
class UIWidget;

// A clickable control. Clicks come from the enabled collider on its object or below it (see
// UIEventSystem): "OnPress" (1 down, 0 up) shows the pressed look, "OnClick" calls the onClick
// handlers with this button's object (to those bound with "(object)") and the C++ callbacks.
// The look of each state is a colour and, optionally, a picture of the target widget (the
// first widget on `tweenTarget`, by default this object, or below it). The normal colour and
// picture are the target's own when the button wakes.
//
// A disabled button (isEnabled false) shows the disabled look, takes no clicks and has the
// colliders of its subtree disabled, as a game's unusable button must.
//
// Template fields: isEnabled, tweenTarget, pressedColor, disabledColor, pressedTexture,
// disabledTexture, duration (seconds of real time for colour changes), onClick (handlers
// separated by ';').
class UIButton : public Component, public Tintable {
public:
    enum class State { Normal, Pressed, Disabled };

    Handle<GameObject> tweenTarget;
    Color pressedColor{0.72f, 0.72f, 0.72f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    std::string pressedTexture;
    std::string disabledTexture;
    float duration = 0.2f;
    std::vector<MethodRef> onClick;

    static void Fields(FieldTable<UIButton>& t);
    VEX_COMPONENT(UIButton)
    std::string DumpInfo() const override;
    const MessageTable& Messages() const override;
    void Awake() override;
    void Update() override;

    bool IsEnabled() const { return isEnabled_; }
    // Enables or disables clicks and the colliders of the subtree, and applies the look at once.
    void SetIsEnabled(bool enabled);

    State GetState() const { return state_; }
    // Shows the look of `state`: at once when immediate, else the colour fades over
    // `duration` (real time). Clicks are unaffected; see SetIsEnabled.
    void SetState(State state, bool immediate);

    // A C++ handler called on every click after the template handlers; capture handles.
    void AddOnClick(std::function<void(GameObject* button)> handler);

    // Messages from the event system.
    void OnPress(float down);
    void OnClick();

    // Tintable: the normal colour (shown while the button is in the normal state).
    Color GetColor() const override { return normalColor_; }
    void SetColor(Color color) override;

    UIWidget* Target() const;

private:
    void Capture();
    Color StateColor(State state) const;
    void ApplyTexture(State state);

    bool isEnabled_ = true;
    State state_ = State::Normal;
    bool captured_ = false;
    Color normalColor_;
    std::string normalTexture_;
    // The colour fade in progress.
    Color fadeFrom_, fadeTo_;
    float fadeTime_ = 0;
    bool fading_ = false;
    std::vector<std::function<void(GameObject*)>> callbacks_;
};

}  // namespace vex
