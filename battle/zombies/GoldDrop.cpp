#include "battle/zombies/GoldDrop.h"

#include "battle/match/GameplayController.h"
#include "battle/screen/UIControllerGameplay.h"
#include "engine/core/GameObject.h"
#include "engine/device/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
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
    if (rb && gameObject()->transform.Position().y < startHeight) {
        gameObject()->GetWorld().Destroy(rb);
        body = nullptr;
        // A little squash as it lands.
        if (!isFlying)
            vex::Tween::ScaleTo(gameObject(), {1.25f, 0.8f, 1}, 0.07f)
                .SetLoops(2, vex::LoopType::PingPong);
    }
}

void GoldDrop::OnTouchIn() {
    if (isFlying) return;
    isFlying = true;
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound("snd_getGold", -1);
    vex::GameObject* label = GoldLabel();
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
    if (isCollected) return;
    isCollected = true;
    PayGold(StatsController::GoldPerCoin);
    gameObject()->GetWorld().Destroy(gameObject());
}
