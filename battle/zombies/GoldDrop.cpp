/*
 * Takes a coin from its jump through landing and tap to payment. Start stores the rigid body and
 * start height that Launch and Update depend on, and a live body marks a coin that has not landed.
 * A tap may come before or after the landing; isFlying then leaves the coin's position to the
 * flight, which ends in Collect. Screen, match and audio are looked up through Master at each use
 * and may be absent.
 */
#include "battle/zombies/GoldDrop.h"

#include <algorithm>
#include <cmath>

#include "battle/match/GameplayController.h"
#include "battle/screen/UIControllerGameplay.h"
#include "engine/core/GameObject.h"
#include "engine/device/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITools.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/wallet/Saturating.h"
#include "foundation/wallet/StatsController.h"

namespace {

// The battle's pieces the coin uses; absent outside a battle scene (a template shown alone).
vex::GameObject* ScreenRoot() {
    UIControllerGameplay* screen = Master::UIGameplay.Get();
    return screen ? screen->uiRoot.Get() : nullptr;
}
vex::GameObject* GoldLabel() {
    UIControllerGameplay* screen = Master::UIGameplay.Get();
    vex::UILabel* label = screen ? screen->totalGoldLabel.Get() : nullptr;
    return label ? label->gameObject() : nullptr;
}
// The sum saturates instead of overflowing. Without a match nothing is paid, though Collect still
// destroys the coin.
void PayGold(int amount) {
    if (GameplayController* match = Master::Gameplay.Get())
        match->gold = Saturating::Add(match->gold, amount);
}

}  // namespace

const vex::MessageTable& GoldDrop::Messages() const {
    static const vex::MessageTable table =
        vex::MessageTable::Of<GoldDrop>({{"OnTouchIn", &GoldDrop::OnTouchIn}});
    return table;
}

std::string GoldDrop::DumpInfo() const {
    if (isFlying) return "flying";
    return body ? "falling" : "resting";
}

void GoldDrop::Start() {
    vex::GameObject* self = gameObject();
    vex::UITools::SetLayerRecursively(self, vex::Layers::UI);
    if (vex::GameObject* root = ScreenRoot()) self->SetParent(root, true);
    body = self->GetComponent<vex::Rigidbody2D>();
    // Read before the launch, since Update takes any position below this height as the landing.
    startHeight = self->transform.Position().y;
    Launch();
}

void GoldDrop::Launch() {
    vex::Rigidbody2D* rb = body.Get();
    if (!rb) throw std::runtime_error("coin " + gameObject()->name + " has no Rigidbody2D");
    const int x = launchForcesX[size_t(vex::Random::Range(0, int(launchForcesX.size())))];
    const int y = vex::Random::Range(kLaunchForceYMin, kLaunchForceYMax + 1);
    rb->AddForce({float(x), float(y)});
}

void GoldDrop::Update() {
    vex::Rigidbody2D* rb = body.Get();
    // Strictly below, so a coin still at its start height has not landed. Clearing body makes the
    // landing run once.
    if (rb && gameObject()->transform.Position().y < startHeight) {
        gameObject()->GetWorld().Destroy(rb);
        body = nullptr;
        // Comes before the squash because it sizes the coin from its local scale.
        if (!isFlying) KeepInTouchField();
        // A little squash as it lands.
        if (!isFlying)
            vex::Tween::ScaleTo(gameObject(), {1.25f, 0.8f, 1}, 0.07f)
                .SetLoops(2, vex::LoopType::PingPong);
    }
}

void GoldDrop::KeepInTouchField() {
    vex::GameObject* root = ScreenRoot();
    vex::GameObject* self = gameObject();
    // The limits are in the root's space, which matches the coin's local position only while it is
    // a direct child.
    if (!root || self->Parent() != root) return;
    // In the screen root's space: design pixels from the centre, y up.
    const vex::Vec3 rootScale = root->transform.LossyScale();
    if (rootScale.x == 0 || rootScale.y == 0) return;
    vex::Vec3 at = self->transform.LocalPosition();
    float half = 0;
    if (auto* box = self->GetComponent<vex::BoxCollider2D>())
        half = 0.5f * std::max(box->size.x * self->transform.LocalScale().x,
                               box->size.y * self->transform.LocalScale().y);
    const float width = vex::Screen::DesignWidth * 0.5f, height = vex::Screen::DesignHeight * 0.5f;
    auto clampToField = [&] {
        at.x = std::clamp(at.x, -width + half, width - half);
        // The inner max keeps the upper limit from dropping under the lower one, as std::clamp
        // requires. A design height of 720 with half 20 would give y from -340 to 150.
        at.y = std::clamp(at.y, -height + half, std::max(-height + half, height - kFieldTop - half));
    };
    clampToField();
    for (vex::UIButton* button : root->GetComponentsInChildren<vex::UIButton>(true)) {
        auto* box = button->gameObject()->GetComponent<vex::BoxCollider2D>();
        if (!box) continue;
        const vex::Vec3 scale = button->transform().LossyScale();
        const vex::Vec3 centre = root->transform.InverseTransformPoint(
            button->transform().TransformPoint({box->offset.x, box->offset.y, 0}));
        // Growing the button's box by half the coin lets the coin be tested as a point. A 100 by
        // 100 button at the root's scale with half 20 gives hx = hy = 70; a coin 30 right of and
        // 50 below its centre has below 20, left 100 and right 40, so it moves down 20.
        const float hx = 0.5f * box->size.x * std::abs(scale.x / rootScale.x) + half;
        const float hy = 0.5f * box->size.y * std::abs(scale.y / rootScale.y) + half;
        if (std::abs(at.x - centre.x) >= hx || std::abs(at.y - centre.y) >= hy) continue;
        // Out by the shorter way that stays on the field: below, to the left or to the right.
        const float below = at.y - (centre.y - hy), left = at.x - (centre.x - hx),
                    right = (centre.x + hx) - at.x;
        if (below <= left && below <= right && centre.y - hy >= -height + half)
            at.y = centre.y - hy;
        else if (left <= right && centre.x - hx >= -width + half)
            at.x = centre.x - hx;
        else
            at.x = centre.x + hx;
        // The move to the right is not checked against the field's edge, so the result is clamped
        // again.
        clampToField();
    }
    self->transform.SetLocalPosition(at);
}

void GoldDrop::OnTouchIn() {
    if (isFlying) return;
    isFlying = true;
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound("snd_getGold", -1);
    vex::GameObject* label = GoldLabel();
    // A handle rather than a raw pointer, as the coin may be destroyed before its flight ends.
    vex::Handle<GoldDrop> self(this);
    auto collect = [self] {
        if (GoldDrop* coin = self.Get()) coin->Collect();
    };
    if (!label) {
        collect();
        return;
    }
    vex::Tween::MoveTo(gameObject(), label->transform.Position(), kFlyTime)
        .SetEase(vex::Ease::InOutQuad)
        .SetOnComplete(collect);
}

void GoldDrop::Collect() {
    // Keeps a repeated call from paying the same coin twice.
    if (isCollected) return;
    isCollected = true;
    PayGold(StatsController::GoldPerCoin);
    gameObject()->GetWorld().Destroy(gameObject());
}
