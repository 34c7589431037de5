/*
 * Drives a zombie from wake to removal. Start loads its record and sets three repeating calls
 * going: one decides whether to walk or idle, one looks for a unit in reach and attacks, one moves
 * the health bar and notices death. They work together through the status and action flags, which
 * Update reads to move the zombie and LateUpdate reads to pick its picture and tint. Death and
 * escape both set stopAllAction first, which silences the decisions and lets just one of the two
 * endings happen. Subclasses replace single steps or fill in the On hooks.
 */
#include "battle/zombies/EnemyController.h"

#include "battle/actors/ActorTimer.h"
#include "battle/actors/ClipWait.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "battle/match/GameplayController.h"
#include "battle/match/LaneController.h"
#include "battle/screen/UIControllerGameplay.h"
#include "engine/core/Log.h"
#include "engine/device/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITools.h"
#include "foundation/data/EnemyDataController.h"
#include "foundation/data/QuestDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/shell/EffectController.h"

namespace {

// The battle's shared pieces the zombie reports to; each is absent outside a battle scene
// (a template shown alone, a test of a lone zombie), and then nothing is reported.
vex::GameObject* GameplayRoot() {
    GameplayController* match = Master::Gameplay.Get();
    return match ? match->gameplayRoot.Get() : nullptr;
}
void RaiseZombiesEscaped() {
    if (GameplayController* match = Master::Gameplay.Get()) match->zombiesEscaped += 1;
}
void CheckLevelComplete() {
    if (GameplayController* match = Master::Gameplay.Get()) match->CheckLevelComplete();
}
void RemoveFromLane(int lane, vex::GameObject* self) {
    if (LaneController* lanes = Master::Lane.Get()) lanes->RemoveCharacterAtLane(lane, self);
}
// Asked by every walking zombie every frame: a walk over the lane's units alone, which the
// lanes keep apart from its zombies.
template <class F>
void ForEachUnitInLane(int lane, F&& visit) {
    // Static, so the per-frame calls do not build the string again.
    static const std::string kUnitTag = "Unit";
    if (LaneController* lanes = Master::Lane.Get())
        lanes->ForEachCharacterInLaneByTag(lane, kUnitTag, visit);
}
// The marker "OutOfScreenLeft" of the running battle, or null outside one.
vex::GameObject* LeftEdge() {
    GameplayController* match = Master::Gameplay.Get();
    return match ? match->outOfScreenPos[0].Get() : nullptr;
}
void AnnounceNewEnemy(const std::string& enemyID) {
    if (UIControllerGameplay* screen = Master::UIGameplay.Get()) screen->SetNewEnemy(enemyID);
}

void PlaySound(const std::string& name, float volume) {
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound(name, volume);
}

float Distance(vex::Vec3 a, vex::Vec3 b) {
    vex::Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// A hit blinks the picture with a light warm tint for kHitFlashTime seconds (scaled time); a
// zombie under steady fire blinks at most once every kHitFlashGap seconds, so it is never held
// tinted and keeps the colours its kind is known by.
constexpr double kHitFlashTime = 0.07;
constexpr double kHitFlashGap = 0.25;
const vex::Color kHitFlash{1.0f, 0.84f, 0.8f, 1.0f};
const vex::Color kFrozenTint{0.55f, 0.85f, 1.0f, 1.0f};

}  // namespace

// Maps names to methods for calls made by name; the strings given to InvokeRepeating in
// StartControllers must match entries here. A pointer to a virtual method still dispatches to the
// override, so a subclass that replaces AttackController or GetFreeze needs no table of its own
// for it.
const vex::MessageTable& EnemyController::Messages() const {
    static const vex::MessageTable table = vex::MessageTable::Of<EnemyController>({
        {"WalkController", &EnemyController::WalkController},
        {"AttackController", &EnemyController::AttackController},
        {"HealthController", &EnemyController::HealthController},
        {"GetFreeze", &EnemyController::GetFreeze},
        {"OnTouching", &EnemyController::OnTouching},
    });
    return table;
}

std::string EnemyController::DumpInfo() const {
    return "enemy=" + enemyID + " hp=" + std::to_string(status.CurrentHealth) +
           " lane=" + std::to_string(status.CurrentLane) + " action=" + ActionFolder() +
           (status.IsFreezing ? " frozen" : "");
}

// --- Wake and start ---

void EnemyController::Awake() {
    // The shared handles are filled first, so OnAwake in a subclass can already use them.
    AssignObjects();
    OnAwake();
}

void EnemyController::AssignObjects() {
    vex::GameObject* self = gameObject();
    general = vex::UITools::AddChild(self, Master::GetGameObjectInPrefabs(kGeneralPath));
    // A template that lacks a required child fails at wake with the child's name, rather than
    // later at first use.
    auto require = [self](const std::string& name) {
        vex::GameObject* found = Master::GetChildByName(self, name);
        if (!found)
            throw std::runtime_error("zombie " + self->name + " has no child \"" + name + "\"");
        return found;
    };
    vex::GameObject* sprite = require("Sprite");
    spriteRenderer = sprite->GetComponent<vex::SpriteRenderer>();
    // The engine's animator drives the renderer of its own object, so the zombie's sits on
    // "Sprite" when the root has none.
    animator = self->GetComponent<vex::Animator>();
    if (animator == nullptr) animator = sprite->GetComponent<vex::Animator>();
    weapon = require(weaponName);
    freezeEffect = require("FreezeEffect")->GetComponent<vex::UIBasicSprite>();
    healthBar = require("HealthBar")->GetComponent<vex::UISlider>();
    if (spriteRenderer == nullptr || animator == nullptr || freezeEffect == nullptr ||
        healthBar == nullptr)
        throw std::runtime_error(
            "zombie " + self->name +
            ": Sprite (renderer, animator), FreezeEffect or HealthBar lacks its component");
    freezeEffect->gameObject()->SetActive(false);
    weapon->SetActive(false);
    // May be null: GetHit checks it before showing the marker.
    critical = Master::GetGameObjectInPrefabs(kCriticalPath);
    healthBar->SetValue(1);
    healthBar->gameObject()->SetActive(false);
}

void EnemyController::Start() {
    EnemyDataController* table = Master::EnemyData.Get();
    data = table ? table->GetEnemyDataWithUpgradeByID(enemyID) : nullptr;
    // Past this point data is set, and health is copied from it before the repeating health check
    // starts, because that check treats zero or less as death.
    if (!data) throw std::runtime_error("no enemy record for id \"" + enemyID + "\"");
    ActorTimer::After(this, 2.5f, &EnemyController::CheckNewEnemy);
    status.CurrentHealth = data->Health;
    Walk();
    StartControllers();
    OnStart();
}

void EnemyController::StartControllers() {
    SetTimeToAttack();
    InvokeRepeating("WalkController", controllerInterval, controllerInterval);
    InvokeRepeating("AttackController", controllerInterval, controllerInterval);
    // The health check repeats ten times as often as the two decisions, so the bar moves smoothly
    // and a death is noticed soon after the hit.
    InvokeRepeating("HealthController", controllerInterval, controllerInterval / 10.0f);
}

// Announces the kind only when the data controller reports that this call unlocked it.
void EnemyController::CheckNewEnemy() {
    if (EnemyDataController::CheckAndUnlockEnemy(enemyID)) AnnounceNewEnemy(enemyID);
}

// --- Frame steps ---

void EnemyController::Update() {
    if (action.Walk && !status.IsFreezing && !status.IsAttacking && data) {
        // Negative because zombies walk towards smaller x. A MoveSpeed of 50 over a 0.02 s frame
        // gives -0.006 world units.
        float step = data->MoveSpeed * vex::Time::DeltaTime() * -0.006f;
        vex::Transform& t = gameObject()->transform;
        const vex::Vec3 from = t.Position();
        // However far one frame carries it, the zombie stops at a unit standing ahead in its
        // lane rather than jumping past it, so the attack test still finds the unit.
        float x = from.x + step;
        // Keeps the largest unit x within the step, so the nearest unit stops the zombie whatever
        // order the lane visits them in. From 1.0 with a step of -0.3, units at 0.75 and 0.8 leave
        // x at 0.8. A unit at the zombie's own x holds it in place; units behind it are ignored.
        ForEachUnitInLane(status.CurrentLane, [&](vex::GameObject& unit) {
            const float ux = unit.transform.Position().x;
            if (ux <= from.x && ux > x) x = ux;
        });
        t.SetPosition({x, from.y, from.z});
        // The edge's trigger only sees a body that overlaps it at a physics step: one step
        // long enough to jump it must still count as the escape.
        if (vex::GameObject* edge = LeftEdge(); edge && x <= edge->transform.Position().x)
            CheckEscaped(edge);
    }
    if (vex::Animator* a = animator.Get()) {
        // Set again every frame, since actions write their own speed. A zombie that dies frozen
        // gets speed 1, because its death clip must play through for the removal that follows it.
        if (status.IsFreezing) {
            a->speed = 0;
            if (action.Dead) a->speed = 1;
        }
    }
    OnUpdate();
}

void EnemyController::LateUpdate() {
    UpdateSprite();
    ApplyTint();
    OnLateUpdate();
}

// Names the texture folder of the current action; empty while no flag is set.
const char* EnemyController::ActionName() const {
    if (action.Idle) return "Idle";
    if (action.Walk) return "Walk";
    if (action.Attack) return "Attack";
    if (action.Dead) return "Dead";
    return "";
}

void EnemyController::UpdateSprite() {
    if (!isAutoSetSprite) return;
    vex::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer || !data) return;
    const char* action = ActionName();
    // The path is rebuilt only when the record or the action changes, not every frame.
    if (spriteFolderData != data.get() || spriteFolderAction != action) {
        spriteFolder = kTexturesRoot + data->EnemyID + "/" + action;
        spriteFolderData = data.get();
        spriteFolderAction = action;
    }
    frameSwap.Apply(*renderer, spriteFolder);
    // A smaller y gives a larger order: y 120.7 gives -1110 and y -50 gives -940.
    renderer->sortingOrder = -990 - int(std::trunc(gameObject()->transform.LocalPosition().y));
}

// The hit flash and the frozen tint change the colour only; the fade at death owns the alpha.
void EnemyController::ApplyTint() {
    vex::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    vex::Color tint{1, 1, 1, 1};
    if (status.IsFreezing && !action.Dead) tint = kFrozenTint;
    // Multiplied, so a frozen zombie that is hit flashes within its blue: about 0.55, 0.71, 0.8. A
    // negative hitFlashStart means no hit yet.
    if (hitFlashStart >= 0 && vex::Time::ScaledSinceStart() - hitFlashStart < kHitFlashTime)
        tint = {tint.r * kHitFlash.r, tint.g * kHitFlash.g, tint.b * kHitFlash.b, 1};
    renderer->color = {tint.r, tint.g, tint.b, renderer->color.a};
}

// --- Decisions ---

void EnemyController::WalkController() {
    if (stopAllAction || status.IsFreezing || status.IsAttacking) return;
    // Relies on IsCanAttack as the latest attack decision left it. With a unit in reach the zombie
    // idles between attacks, but a running attack or death clip is left alone.
    action.Walk = !status.IsCanAttack;
    if (action.Walk) Walk();
    if (!action.Walk && !action.Attack && !action.Dead) Idle();
}

// Range is in hundredths of a world unit: a Range of 80 reaches a unit 0.5 away (50) but not one
// 0.9 away (90). The distance includes y and z, and a unit to the zombie's right does not count.
bool EnemyController::CheckIsCanAttack() {
    status.IsCanAttack = false;
    if (!data) return false;
    const vex::Vec3 here = WorldPosition();
    ForEachUnitInLane(status.CurrentLane, [&](vex::GameObject& unit) {
        if (status.IsCanAttack) return;  // the first in reach decides
        const vex::Vec3 there = unit.transform.Position();
        if (there.x <= here.x && data->Range > Distance(here, there) * 100.0f)
            status.IsCanAttack = true;
    });
    return status.IsCanAttack;
}

void EnemyController::AttackController() {
    if (stopAllAction || status.IsFreezing) return;
    if (!CheckIsCanAttack()) return;
    // The first attack comes as soon as a unit is in reach; later ones wait for timeToAttack,
    // which runs down only on decisions that find a unit in reach.
    if (!isAttackStarted) {
        Attack();
        isAttackStarted = true;
        return;
    }
    timeToAttack -= 15.0f * vex::Time::DeltaTime();
    if (timeToAttack <= 0) Attack();
}

void EnemyController::SetTimeToAttack() {
    // A higher AttackSpeed shortens the wait: 20 takes 2 off maxTimeToAttack. When nothing
    // positive is left, or the result is exactly zero, minTimeToAttack is used instead.
    float t = maxTimeToAttack - (data ? data->AttackSpeed : 0.0f) * 0.1f;
    timeToAttack = t <= 0 ? minTimeToAttack : t;
}

// --- Actions ---

void EnemyController::Walk() {
    if (stopAllAction) return;
    if (vex::Animator* a = animator.Get()) a->speed = 0.8f;
    SetActionStatus("Walk");
    PlayAnimation("Walk", nullptr);
}

void EnemyController::Idle() {
    if (stopAllAction) return;
    if (vex::Animator* a = animator.Get()) a->speed = 1;
    SetActionStatus("Idle");
    PlayAnimation("Idle", nullptr);
}

void EnemyController::Attack() {
    if (stopAllAction || !status.IsCanAttack) return;
    // Holds the zombie still until OnAttackDone: Update does not move it and the walk decision
    // returns early.
    status.IsAttacking = true;
    if (vex::Animator* a = animator.Get()) a->speed = 1;
    SetActionStatus("Attack");
    SetTimeToAttack();
    // The clip may end after the zombie is gone; the handle then yields null and nothing runs.
    vex::Handle<EnemyController> self(this);
    PlayAnimation("Attack", [self] {
        if (EnemyController* e = self.Get()) e->OnAttackDone();
    });
    ActorTimer::After(this, 0.3f, &EnemyController::ShowWeapon);
}

void EnemyController::ShowWeapon() {
    if (vex::GameObject* w = weapon.Get()) w->SetActive(true);
    // The weapon is thus out from 0.3 s to 0.5 s after the attack began.
    ActorTimer::After(this, 0.2f, &EnemyController::HideWeapon);
}

void EnemyController::HideWeapon() {
    if (vex::GameObject* w = weapon.Get()) w->SetActive(false);
}

void EnemyController::OnAttackDone() {
    status.IsAttacking = false;
    // Does nothing if the zombie died during the clip, because Idle respects stopAllAction, so the
    // death state stays.
    Idle();
}

void EnemyController::SetActionStatus(const std::string& name) {
    // Clears every flag first, so at most one action is set; an unknown name leaves none.
    action = Action{};
    if (name == "Idle")
        action.Idle = true;
    else if (name == "Walk")
        action.Walk = true;
    else if (name == "Attack")
        action.Attack = true;
    else if (name == "Dead")
        action.Dead = true;
}

// --- Animation ---

void EnemyController::PlayAnimation(const std::string& state, std::function<void()> onComplete) {
    // The animator is never in a transition, so the completion is never lost to one.
    ClipWait::Play(this, animator, state, std::move(onComplete), {.keepCurrentState = true});
}

// --- Health, hits, freeze ---

void EnemyController::HealthController() {
    if (stopAllAction || !data) return;
    vex::UISlider* bar = healthBar.Get();
    // Freezing is not tested here, so a frozen zombie can still die.
    const float f = status.CurrentHealth / data->Health;
    if (bar) {
        // The bar slides down but jumps up. With health at 0.75 and a frame of 0.02 s it loses
        // 0.04 a call: seven calls take it from 1 to 0.72, and the eighth sets it to 0.75. It is
        // shown only while health differs from full.
        if (bar->Value() > f)
            bar->SetValue(bar->Value() - 2.0f * vex::Time::DeltaTime());
        else if (f >= bar->Value())
            bar->SetValue(f);
        bar->gameObject()->SetActive(f != 1.0f);
    }
    if (status.CurrentHealth <= 0) Dead();
}

void EnemyController::GetHit(float damage, bool isCrit) {
    if (isCrit) {
        if (critical) {
            vex::GameObject* marker = vex::UITools::AddChild(gameObject(), critical);
            marker->transform.SetLocalPosition(WorldPosition());
        }
        damage *= 2.0f;
    }
    // Only subtracts: health may go below zero, and HealthController starts the death on its next
    // call. A critical hit of 10 takes 20.
    status.CurrentHealth -= damage;
    const double now = vex::Time::ScaledSinceStart();
    // Under hits at 0, 0.1, 0.2 and 0.3 s only the first and the last start a flash.
    if (hitFlashStart < 0 || now - hitFlashStart >= kHitFlashGap) hitFlashStart = now;
}

void EnemyController::GetFreeze(float seconds) {
    PlaySound("snd_freeze", 0.7f);
    if (vex::UIBasicSprite* effect = freezeEffect.Get()) {
        effect->gameObject()->SetActive(true);
        if (EffectController* fx = Master::Effect.Get()) fx->Fill(effect, 0.6f, 0, 1, nullptr);
    }
    // This flag does the actual freezing: movement, decisions and the animator all read it until
    // Unfreeze clears it.
    status.IsFreezing = true;
    ActorTimer::After(this, seconds, &EnemyController::Unfreeze);
}

void EnemyController::Unfreeze() {
    status.IsFreezing = false;
    // The next Walk sets its own 0.8 again.
    if (vex::Animator* a = animator.Get()) a->speed = 1;
    if (vex::UIBasicSprite* effect = freezeEffect.Get()) effect->gameObject()->SetActive(false);
}

// Hides the effect only; IsFreezing stays as it is.
void EnemyController::RemoveAllEffect() {
    if (vex::UIBasicSprite* effect = freezeEffect.Get()) effect->gameObject()->SetActive(false);
}

// --- Escape and death ---

void EnemyController::OnTriggerEnter2D(vex::GameObject* other) {
    CheckEscaped(other);
}
void EnemyController::OnCollisionEnter2D(vex::GameObject* other) {
    CheckEscaped(other);
}

void EnemyController::CheckEscaped(vex::GameObject* other) {
    // Reached from both contact callbacks and from Update; stopAllAction makes the escape count
    // once and keeps a dying zombie from escaping.
    if (!other || other->name != "OutOfScreenLeft" || stopAllAction) return;
    stopAllAction = true;
    RaiseZombiesEscaped();
    RemoveFromLane(status.CurrentLane, gameObject());
    CheckLevelComplete();
    DestroySelf();
}

void EnemyController::Dead() {
    if (stopAllAction) return;
    // Set before anything else, so the health check, which goes on repeating, cannot start a
    // second death with more coins and another kill. Walk, Idle and Attack refuse to run from here
    // on, which is why the death state and clip are set directly.
    stopAllAction = true;
    if (vex::GameObject* g = general.Get()) g->SetActive(false);
    HideWeapon();
    SetActionStatus("Dead");
    RemoveBodyCollider();
    DropGoldController();
    PlayDeadSound();
    CountKill();
    LeaveLane();
    CheckLevelComplete();
    vex::Handle<EnemyController> self(this);
    PlayAnimation("Dead", [self] {
        if (EnemyController* e = self.Get()) e->FadeOutAndDestroy();
    });
}

void EnemyController::RemoveBodyCollider() {
    if (auto* box = gameObject()->GetComponent<vex::BoxCollider2D>()) {
        // Disabled first, so it stops touching things whenever the destruction itself takes
        // effect.
        box->SetEnabled(false);
        gameObject()->GetWorld().Destroy(box);
    }
}

void EnemyController::PlayDeadSound() {
    PlaySound("snd_zombieDead" + std::to_string(vex::Random::Range(1, 4)), -1);
}

void EnemyController::CountKill() {
    if (QuestDataController* quests = Master::QuestData.Get())
        quests->IncreaseProgressValue("01", 0, true);
}

// Deaths and escapes alike leave the lane before asking whether the level is complete.
void EnemyController::LeaveLane() {
    RemoveFromLane(status.CurrentLane, gameObject());
}

void EnemyController::CheckMatchEnd() {
    CheckLevelComplete();
}

void EnemyController::ShakeBattleCamera(float duration, float amount) {
    if (EffectController* fx = Master::Effect.Get())
        fx->ShakeCamera(EffectController::ShakeBattle, duration, amount, 1);
}

void EnemyController::PlayOneShot(const std::string& name, float volume) {
    PlaySound(name, volume);
}

void EnemyController::FadeOutAndDestroy() {
    vex::SpriteRenderer* renderer = spriteRenderer.Get();
    vex::Handle<EnemyController> self(this);
    auto destroy = [self] {
        if (EnemyController* e = self.Get()) e->DestroySelf();
    };
    // With no picture there is nothing to fade, so the zombie goes at once; otherwise it goes when
    // the 1 s fade completes.
    if (!renderer) {
        destroy();
        return;
    }
    vex::Tween::AlphaTo(renderer->gameObject(), 0, 1.0f).SetOnComplete(destroy);
}

void EnemyController::DestroySelf() {
    gameObject()->GetWorld().Destroy(gameObject());
}

void EnemyController::DropGoldController() {
    if (!data) return;
    const std::vector<int>& drops = data->coinDrops;
    if (drops.empty()) return;
    // Picks one entry of the list as the number of coins, so repeated entries weight the odds: of
    // {0, 0, 2}, two entries drop nothing and one drops two coins.
    const int count = drops[size_t(vex::Random::Range(0, int(drops.size())))];
    if (count <= 0) return;
    // Coins hang under the field root, not under the zombie, so they outlast it.
    vex::GameObject* parent = GameplayRoot();
    auto coin = Master::GetGameObjectInPrefabs(kGoldDropPath);
    if (!parent || !coin) {
        vex::Log::Warning("zombie " + gameObject()->name +
                          ": no field root or coin template for its coins");
        return;
    }
    const vex::Vec3 at = WorldPosition();
    for (int i = 0; i < count; ++i) vex::UITools::AddChild(parent, coin)->transform.SetPosition(at);
}

vex::Vec3 EnemyController::WorldPosition() const {
    return gameObject()->transform.Position();
}
