/*
 * Runs a battle unit from its data record to its death: shooting, reloading, taking hits, freezing
 * and upgrading. Start loads the record, and a later SetActive(true) starts four repeating
 * controllers that poll the shared status, action and data fields. A shot goes from
 * ShootController through CheckIsCanShoot and ShootAsKind to CreateBullet. Hits lower the health
 * and touches set isTouchHeld; the controllers act on both at a later tick. Update fills the
 * upgrade bar, and LateUpdate chooses the sprite folder and drawing order from the current state.
 */
#include "battle/units/UnitController.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "battle/actors/ActorTimer.h"
#include "battle/actors/ClipWait.h"
#include "battle/match/GameplayController.h"
#include "battle/match/LaneController.h"
#include "battle/match/LevelController.h"
#include "battle/screen/UIControllerGameplay.h"
#include "battle/units/bullets/BulletController.h"
#include "battle/zombies/EnemyController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/device/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITools.h"
#include "foundation/data/UnitDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/services/AudioController.h"
#include "foundation/shell/EffectController.h"
#include "foundation/shell/TouchController.h"
#include "foundation/shell/Widgets.h"
#include "foundation/tutorial/TutorialController.h"

namespace {

// Where the reload and upgrade hints point, from the unit's world position (world units).
const vex::Vec3 kTutorialArrowOffset{0, 0.13f, 0};

// The shortest decimal that reads back as the number ("37.5", "100").
std::string NumberText(float price) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, price);
    // to_chars writes no terminating zero, so the end of the text has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

void PlaySound(const std::string& name, float volume) {
    if (AudioController* audio = Master::Audio.Get()) audio->PlaySound(name, volume);
}

}  // namespace

// --- Registration ---

const vex::MessageTable& UnitController::Messages() const {
    // The four controller names must stay the same as the strings StartControllers passes to
    // InvokeRepeating.
    static const vex::MessageTable table = vex::MessageTable::Of<UnitController>({
        {"ShootController", &UnitController::ShootController},
        {"HealthController", &UnitController::HealthController},
        {"ReloadController", &UnitController::ReloadController},
        {"UpgradeController", &UnitController::UpgradeController},
        {"OnTouchIn", &UnitController::OnTouchIn},
        {"OnTouching", &UnitController::OnTouching},
        {"OnTouchUp", &UnitController::OnTouchUp},
    });
    return table;
}

std::string UnitController::DumpInfo() const {
    std::string out = "unit=" + unitID + " action=" + ActionName();
    out += " hp=" + NumberText(status.CurrentHealth);
    out += " ammo=" + std::to_string(status.CurrentAmmo);
    out += " shots=" + std::to_string(status.CurrentShoot);
    out += " lane=" + std::to_string(status.CurrentLane);
    if (status.IsActive) out += " active";
    if (status.IsUpgraded) out += " upgraded";
    if (status.IsFreezing) out += " frozen";
    return out;
}

// --- Lifecycle ---

void UnitController::Awake() {
    AssignObjects();
    OnAwake();
}

void UnitController::AssignObjects() {
    vex::GameObject* self = gameObject();
    vex::GameObject* sprite = Master::GetChildByName(self, "Sprite");
    if (sprite) spriteRenderer = sprite->GetComponent<vex::SpriteRenderer>();
    // The engine's animator drives the renderer of its own object, so a template may carry it on
    // "Sprite" rather than on the unit's object.
    animator = self->GetComponent<vex::Animator>();
    if (!animator && sprite) animator = sprite->GetComponent<vex::Animator>();
    boxCollider2D = self->GetComponent<vex::BoxCollider2D>();
    // The overlay is attached before the lookups by name below, which run once, so whatever it
    // brings must be in place by then.
    if (auto overlay = Master::GetGameObjectInPrefabs(GeneralPrefab))
        general = vex::UITools::AddChild(self, overlay);

    auto object = [self](const char* name) {
        return vex::Handle<vex::GameObject>(Master::GetChildByName(self, name));
    };
    normalSpawnBullet = object("NormalSpawnBullet");
    upgradeSpawnBullet = object("UpgradeSpawnBullet");
    healthShootBar = object("HealthShootBar");
    healthBar = Widgets::Find<vex::UIProgressBar>(self, "HealthBar");
    shootBar = Widgets::Find<vex::UIProgressBar>(self, "ShootBar");
    reloadAlert = object("ReloadAlert");
    upgradeAlert = object("UpgradeAlert");
    upgradeBar = Widgets::Find<vex::UIProgressBar>(self, "UpgradeBar");
    priceUpgrade = Widgets::Find<vex::UILabel>(self, "PriceLabelUpgrade");
    freezeEffect = Widgets::Find<vex::UIBasicSprite>(self, "FreezeEffect");

    Show(healthShootBar, false);
    Show(reloadAlert, false);
    Show(upgradeAlert, false);
    ShowWidget(upgradeBar, false);
    ShowWidget(freezeEffect, false);
}

// The record must be loaded before the rest, since PreloadBullet reads data->UnitID and a kind's
// OnStart may change the record. An id without a record throws, so the later steps can use data
// unchecked.
void UnitController::Start() {
    UnitDataController* table = Master::UnitData.Get();
    data = table ? table->GetUnitDataWithUpgradeByID(unitID) : nullptr;
    if (!data) throw std::runtime_error("no unit record for id \"" + unitID + "\"");
    status.CurrentHealth = data->Health;
    // For a record whose NumberOfAmmoToReload is -1 this starts the ammo at -1, a case
    // IsMagazineEmpty allows for.
    status.CurrentAmmo = data->NumberOfAmmoToReload;
    Idle();
    PreloadBullet();
    OnStart();
    if (TouchController* touch = Master::Touch.Get())
        touch->AddTouchEvent(
            TouchController::TouchType::TouchUp,
            TouchController::TouchEvent::Of(this, &UnitController::OnTouchUpEvent));
}

// Loads the same path CreateBullet will ask for, ahead of the first shot.
void UnitController::PreloadBullet() {
    std::string path = BulletPrefabBase + data->UnitID;
    if (status.IsUpgraded) path += "_Upgrade";
    vex::Template::Load(path);
}

void UnitController::Update() {
    UpgradeProgress();
    // The speed is held at 0 on every frame of the freeze; Unfreeze or Dead sets it back to 1. A
    // dead unit is left out so that its death clip can play.
    if (status.IsFreezing && !action.Dead)
        if (vex::Animator* anim = animator.Get()) anim->speed = 0;
    OnUpdate();
}

void UnitController::LateUpdate() {
    UpdateSprite();
    OnLateUpdate();
}

void UnitController::OnDestroy() {
    // The event has to be built from the same object and method as in Start for the removal to
    // match it.
    TouchController::RemoveTouchEventFromHub(
        TouchController::TouchType::TouchUp,
        TouchController::TouchEvent::Of(this, &UnitController::OnTouchUpEvent));
    CancelInvoke();
    StopAllRoutines();
}

// Puts the unit on the field or takes the active mark off it. Without a record only the flag
// changes, because the steps below read data; activation therefore has to come after Start.
void UnitController::SetActive(bool active) {
    status.IsActive = active;
    if (!active || !data) return;
    // On the field it can come to an upgrade: its kind's upgraded look is made ready now.
    if (LevelController* level = Master::Level.Get()) level->PrepareUpgradedLook(data->UnitID);
    SetTimeToShoot();
    Idle();
    StartControllers();
    if (vex::UILabel* label = priceUpgrade.Get())
        label->SetText(std::to_string(UpgradeGoldNeeded()));
}

// Health and upgrade are polled ten times as often as shooting and reloading, since they move bars
// and follow a held touch. The upgrade poll still waits one full interval before its first run.
void UnitController::StartControllers() {
    InvokeRepeating("ShootController", controllerInterval, controllerInterval);
    InvokeRepeating("HealthController", controllerInterval / 10, controllerInterval / 10);
    InvokeRepeating("ReloadController", controllerInterval, controllerInterval);
    InvokeRepeating("UpgradeController", controllerInterval, controllerInterval / 10);
}

// --- Shooting ---

void UnitController::SetTimeToShoot() {
    const UnitDataController* table = Master::UnitData.Get();
    const float maxTime = table ? table->maxTimeToShoot : 7.0f;
    const float minTime = table ? table->minTimeToShoot : 0.2f;
    timeToShoot = maxTime - 0.1f * data->AttackSpeed;
    if (timeToShoot <= 0) timeToShoot = minTime;
}

// The first shot at a new target is tried at once, and later ones wait for the countdown. Losing
// the target clears isShooting, so the next one is again met without a wait. If ShootAsKind
// refuses because the clip still runs, timeToShoot stays at or below 0 and the next tick tries
// again.
void UnitController::ShootController() {
    if (action.Dead || status.IsFreezing) return;
    CheckIsCanShoot();
    if (status.IsCanShoot) {
        if (isShooting) {
            // The countdown is not in seconds: each tick takes off 15 times the frame's delta. At
            // a delta of 0.02 that is 0.3, so a countdown of 4 runs out on the 14th tick.
            timeToShoot -= 15 * vex::Time::DeltaTime();
            if (timeToShoot <= 0) Shoot();
        } else {
            Shoot();
            isShooting = true;
        }
    } else {
        isShooting = false;
    }
}

// The test for -1 matters because such a unit's ammo is never above 0 at the start, yet it must
// neither stop shooting nor ask for a reload.
bool UnitController::IsMagazineEmpty() const {
    return data && status.CurrentAmmo <= 0 && data->NumberOfAmmoToReload != -1;
}

// Decides whether a shot is possible now and leaves the answer in status.IsCanShoot, which
// ShootAsKind checks again. The cheap refusals come first, so the lane is searched only for a unit
// that could fire. While dead or frozen the old answer stays, and the callers refuse on those
// states themselves.
void UnitController::CheckIsCanShoot() {
    if (action.Dead || status.IsFreezing) return;
    LaneController* lane = Master::Lane.Get();
    const int laneNumber = status.CurrentLane;
    if (IsMagazineEmpty() || action.Reload || !lane ||
        !lane->isExistCharacterByTagInLane(laneNumber, EnemyTag)) {
        status.IsCanShoot = false;
        return;
    }
    const vex::Vec3 self = transform().Position();
    bool canShoot = false;
    lane->ForEachCharacterInLaneByTag(laneNumber, EnemyTag, [&](vex::GameObject& enemy) {
        if (canShoot) return;  // the first in reach decides
        const vex::Vec3 other = enemy.transform.Position();
        // Enemies that have passed to the left of the unit are no targets.
        if (other.x < self.x) return;
        const vex::Vec3 d = other - self;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Range is in hundredths of a world unit and the comparison is strict: an enemy 2.5 units
        // away needs a Range above 250.
        if (data->Range > 100 * distance) canShoot = true;
    });
    status.IsCanShoot = canShoot;
}

void UnitController::Shoot() {
    ShootAsKind(UnitShot::Of(""));
}

// Starts one shot and books its cost before any bullet exists. A shot counts once towards the
// upgrade and takes one round from the magazine, even when the kind fires a second bullet. A kind
// with a clip cannot start again until that clip is done; one without a clip is paced by the
// countdown alone.
void UnitController::ShootAsKind(const UnitShot& kind) {
    if (action.Dead || (kind.clip && action.Shoot) || !status.IsCanShoot || status.IsFreezing)
        return;
    // Only the address is kept for the delayed bullets, so the settings passed in must outlive
    // them.
    shot = &kind;
    status.CurrentShoot += 1;
    if (kind.magazine) status.CurrentAmmo -= 1;
    SetTimeToShoot();
    if (kind.clip) {
        SetStatus("Shoot");
        if (vex::Animator* anim = animator.Get())
            anim->speed = status.IsUpgraded ? kind.upgradedSpeed : kind.speed;
        PlayAnimation("Shoot", [this] { OnShootDone(); });
    }
    if (kind.firstDelay > 0)
        ActorTimer::After(this, kind.firstDelay, &UnitController::ShootDelayedBullet);
    else
        ShootDelayedBullet();
}

// The upgrade state is read when the bullet leaves, not when the shot began. The second delay
// counts from this bullet: with delays of 0.15 s and 0.3 s the second one leaves about 0.45 s into
// the shot.
void UnitController::ShootDelayedBullet() {
    const UnitShot& kind = shot ? *shot : UnitShot::Of("");
    CreateBullet(status.IsUpgraded ? kind.upgradedLife : kind.life);
    if (kind.secondDelay > 0 && (!kind.secondWhenUpgraded || status.IsUpgraded))
        ActorTimer::After(this, kind.secondDelay, &UnitController::ShootSecondBullet);
}

void UnitController::ShootSecondBullet() {
    const UnitShot& kind = shot ? *shot : UnitShot::Of("");
    CreateBullet(status.IsUpgraded ? kind.upgradedLife : kind.life);
}

void UnitController::OnShootDone() {
    Idle();
}

// Spawns one bullet under the gameplay root and gives it the damage and critical roll of the
// current record. Each bullet rolls for itself, so the two of a double shot can differ.
void UnitController::CreateBullet(float life) {
    PlayShootSound();
    std::shared_ptr<const vex::Template> tmpl;
    if (status.IsUpgraded) tmpl = vex::Template::Load(BulletPrefabBase + data->UnitID + "_Upgrade");
    // An upgraded unit without an upgraded bullet template falls back to the normal one.
    if (!tmpl) tmpl = vex::Template::Load(BulletPrefabBase + data->UnitID);
    GameplayController* gameplay = Master::Gameplay.Get();
    vex::GameObject* root = gameplay ? gameplay->gameplayRoot.Get() : nullptr;
    vex::GameObject* bullet = vex::UITools::AddChild(root, tmpl);
    if (BulletController* controller = bullet->GetComponent<BulletController>()) {
        controller->damage = data->Damage;
        const int roll = vex::Random::Range(0, 101);
        // Equality counts as critical: with Critical 20 a roll of 20 is critical and 21 is not.
        controller->isCrit = data->Critical >= static_cast<float>(roll);
    }
    const vex::Handle<vex::GameObject>& spawn =
        status.IsUpgraded ? upgradeSpawnBullet : normalSpawnBullet;
    bullet->transform.SetPosition(spawn ? spawn->transform.Position() : transform().Position());
    // A life of -1 means that no timed removal is set here.
    if (life != -1) bullet->GetWorld().Destroy(bullet, life);
}

float UnitController::ShootSoundVolume() const {
    return UnitShot::Of(unitID).volume;
}

void UnitController::PlayShootSound() {
    std::string name = "snd_unitShoot_" + unitID;
    // The upgraded sound is optional, so its file is looked for first and the normal name is kept
    // when there is none.
    if (status.IsUpgraded &&
        vex::Resources::Resolve("Audios/Sounds/UnitShoots/" + name + "_upgraded", {".wav", ".ogg"}))
        name += "_upgraded";
    PlaySound("UnitShoots/" + name, ShootSoundVolume());
}

// --- Health, hits, freeze, death ---

void UnitController::HealthController() {
    if (action.Dead || !data) return;
    const float dt = vex::Time::DeltaTime();
    const float health = status.CurrentHealth / data->Health;
    if (vex::UIProgressBar* bar = healthBar.Get()) {
        if (bar->Value() > health)
            bar->SetValue(bar->Value() - dt);
        else
            bar->SetValue(health);
    }
    const float shots =
        static_cast<float>(status.CurrentShoot) / static_cast<float>(data->NumberOfShootToUpgrade);
    if (vex::UIProgressBar* bar = shootBar.Get()) {
        if (bar->Value() < shots)
            bar->SetValue(bar->Value() + dt);
        else
            bar->SetValue(shots);
    }
    // During a touch OnTouching controls the bars. Otherwise they show only for a hurt unit, and
    // only until the sliding health bar has run empty.
    if (!isTouchHeld) {
        const vex::UIProgressBar* bar = healthBar.Get();
        Show(healthShootBar, health != 1 && bar && bar->Value() > 0);
    }
    if (status.CurrentHealth <= 0) Dead();
}

void UnitController::OnTriggerEnter2D(vex::GameObject* other) {
    CheckHitByEnemyWeapon(other);
}
void UnitController::OnCollisionEnter2D(vex::GameObject* other) {
    CheckHitByEnemyWeapon(other);
}

// The tag sits on the weapon's own object, while the damage comes from the EnemyController on its
// parent. A weapon whose parent has no controller or record does nothing.
void UnitController::CheckHitByEnemyWeapon(vex::GameObject* other) {
    if (!other || other->tag != WeaponEnemyTag) return;
    vex::GameObject* zombie = other->Parent();
    EnemyController* enemy = zombie ? zombie->GetComponent<EnemyController>() : nullptr;
    if (!enemy || !enemy->data) return;
    GetHit(enemy->data->Damage);
    if (other->name == WeaponEnemyFreezeName) GetFreeze(freezeTime);
}

// Health may go below 0 here; HealthController notices it on its next tick and calls Dead.
void UnitController::GetHit(float damage) {
    status.CurrentHealth -= damage;
}

// Freezing is a flag that the controllers, Idle, Reload and ShootAsKind check before acting. The
// unit can still be hurt and die, because HealthController does not stop for it.
void UnitController::GetFreeze(float seconds) {
    PlaySound("snd_freeze", 0.7f);
    ShowWidget(freezeEffect, true);
    status.IsFreezing = true;
    if (EffectController* effect = Master::Effect.Get())
        if (vex::UIBasicSprite* overlay = freezeEffect.Get()) effect->Fill(overlay, 0.6f, 0, 1, {});
    ActorTimer::After(this, seconds, &UnitController::Unfreeze);
}

void UnitController::Unfreeze() {
    status.IsFreezing = false;
    if (vex::Animator* anim = animator.Get()) anim->speed = 1;
    ShowWidget(freezeEffect, false);
}

// Ends the unit's part in the battle at once, then lets the clip and the fade play before the
// object is destroyed. The guard makes the death count only once.
void UnitController::Dead() {
    if (action.Dead) return;
    // The freeze must end first, or Update's rule and the unit's own state would disagree about a
    // unit that is both frozen and dead.
    status.IsFreezing = false;
    SetStatus("Dead");
    if (vex::Animator* anim = animator.Get()) anim->speed = 1;
    Show(general, false);
    // The unit leaves its lane and is counted before CheckLevelComplete runs, so that check sees
    // the new state.
    if (LaneController* lane = Master::Lane.Get())
        lane->RemoveCharacterAtLane(status.CurrentLane, gameObject());
    if (GameplayController* gameplay = Master::Gameplay.Get()) {
        gameplay->unitsDead += 1;
        gameplay->CheckLevelComplete();
    }
    PlaySound("snd_unitDead", -1);
    if (UIControllerGameplay* screen = Master::UIGameplay.Get()) screen->HightlightUnitDeadLabel();
    PlayAnimation("Dead", [this] { FadeOutAndDestroy(); });
}

void UnitController::FadeOutAndDestroy() {
    vex::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) {
        DestroySelf();
        return;
    }
    // The fade outlasts this call, so its callback looks the unit up through a handle in case it
    // is destroyed earlier.
    vex::Handle<UnitController> self(this);
    vex::Tween::AlphaTo(renderer->gameObject(), 0, 1).SetOnComplete([self] {
        if (UnitController* unit = self.Get()) unit->DestroySelf();
    });
}

void UnitController::DestroySelf() {
    gameObject()->GetWorld().Destroy(gameObject());
}

// --- Actions and animation ---

void UnitController::Idle() {
    // Refusing here keeps a late clip end or timer from bringing a dead unit back to its idle
    // state.
    if (action.Dead || status.IsFreezing) return;
    if (vex::Animator* anim = animator.Get()) anim->speed = 1;
    SetStatus("Idle");
    PlayAnimation("Idle", {});
}

// Clearing the whole struct first keeps at most one action set. An unknown name leaves none set,
// which ActionName reports as "Idle".
void UnitController::SetStatus(const std::string& name) {
    action = Action{};
    if (name == "Idle")
        action.Idle = true;
    else if (name == "Shoot")
        action.Shoot = true;
    else if (name == "Reload")
        action.Reload = true;
    else if (name == "Dead")
        action.Dead = true;
}

// The result also forms the last part of the texture folder in UpdateSprite, so these words must
// match the folder names.
const char* UnitController::ActionName() const {
    if (action.Dead) return "Dead";
    if (action.Reload) return "Reload";
    if (action.Shoot) return "Shoot";
    return "Idle";
}

void UnitController::PlayAnimation(const std::string& state, std::function<void()> onDone) {
    // A completion that comes due while the unit is frozen waits for the thaw: run then, Idle
    // would refuse and leave the unit in its shot or reload for good.
    vex::Handle<UnitController> self(this);
    ClipWait::Play(this, animator, state, std::move(onDone), {.holdWhile = [self] {
                       const UnitController* unit = self.Get();
                       return unit && unit->status.IsFreezing && !unit->action.Dead;
                   }});
}

// Swaps the animator's current frame for the one in the folder of this unit, look and action. An
// upgraded unit "03" that is shooting uses "Textures/Characters/Units/Unit_03/Upgrade/Shoot". It
// runs in LateUpdate, after Update has settled the state of this frame.
void UnitController::UpdateSprite() {
    vex::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer || !data) return;
    const std::string& frame = renderer->sprite().name;
    if (!frame.empty()) {
        const char* action = ActionName();
        // The path is rebuilt only when the record, look or action has changed, which saves
        // building strings on every frame.
        if (spriteFolderData != data.get() || spriteFolderUpgraded != status.IsUpgraded ||
            spriteFolderAction != action) {
            spriteFolder = "Textures/Characters/Units/Unit_" + data->UnitID + "/";
            spriteFolder += status.IsUpgraded ? "Upgrade/" : "Normal/";
            spriteFolder += action;
            spriteFolderData = data.get();
            spriteFolderUpgraded = status.IsUpgraded;
            spriteFolderAction = action;
        }
        frameSwap.Apply(*renderer, spriteFolder);
    }
    if (!status.IsActive) {
        renderer->sortingOrder = DraggedSortingOrder;
        return;
    }
    float y = transform().LocalPosition().y;
    // A y that is not finite or is very large would make the cast to int undefined, so it becomes
    // 0 or is held within a million either way. A lower unit gets a higher order: y = -120 adds
    // 120 to PlacedSortingOrder.
    if (!std::isfinite(y)) y = 0;
    y = std::fmax(-1e6f, std::fmin(1e6f, y));
    renderer->sortingOrder = PlacedSortingOrder - static_cast<int>(y);
}

void UnitController::SetColliderSize() {
    if (!status.IsUpgraded) return;
    if (vex::BoxCollider2D* box = boxCollider2D.Get())
        box->SetSize({box->size.x * 1.2f, box->size.y});
}

// --- Reload ---

void UnitController::ReloadController() {
    if (action.Dead || status.IsFreezing || !data) return;
    if (status.CurrentAmmo > 0 || action.Reload || data->NumberOfAmmoToReload == -1) {
        Show(reloadAlert, false);
        isReloadAlertShown = false;
        return;
    }
    Show(reloadAlert, true);
    if (isReloadAlertShown) return;
    if (TutorialController* tutorial = Master::Tutorial.Get())
        tutorial->CheckAndStartTutorial(TutorialController::TutorialID::Reload,
                                        transform().Position() - kTutorialArrowOffset, false, -1);
    PlaySound("snd_unitNeedReload", -1);
    isReloadAlertShown = true;
}

// A touch on an empty magazine starts a reload and does not count as a hold, so an upgrade can
// only be held for while there is ammo or the unit needs none.
void UnitController::OnTouchIn() {
    if (!data) return;
    if (IsMagazineEmpty()) {
        TutorialController* tutorial = Master::Tutorial.Get();
        if (tutorial && tutorial->CheckAndFinishTutorial(TutorialController::TutorialID::Reload))
            ActorTimer::After(this, 5, &UnitController::StartFollowUpTutorial);
        Reload();
    } else {
        isTouchHeld = true;
    }
}

void UnitController::Reload() {
    if (action.Dead || action.Reload || status.IsFreezing) return;
    PlaySound("snd_unitReload", -1);
    if (vex::Animator* anim = animator.Get()) anim->speed = 0.6f;
    SetStatus("Reload");
    PlayAnimation("Reload", [this] { FinishReload(); });
}

// The ammo is filled before Idle ends the reload action, so the unit never looks ready with an
// empty magazine. Clearing isShooting lets it fire on the next tick that finds a target.
void UnitController::FinishReload() {
    status.CurrentAmmo = data->NumberOfAmmoToReload;
    Idle();
    isShooting = false;
}

// Follows the finished reload hint after 5 s and, if this hint starts, closes it after another 5
// s.
void UnitController::StartFollowUpTutorial() {
    TutorialController* tutorial = Master::Tutorial.Get();
    if (!tutorial || !tutorial->CheckAndStartTutorial(TutorialController::TutorialID::FollowUp))
        return;
    ActorTimer::After(this, 5, &UnitController::FinishFollowUpTutorial);
}

void UnitController::FinishFollowUpTutorial() {
    if (TutorialController* tutorial = Master::Tutorial.Get())
        tutorial->CheckAndFinishTutorial(TutorialController::TutorialID::FollowUp);
}

// --- In-battle upgrade ---

float UnitController::UpgradePrice() const {
    return data ? static_cast<float>(data->Price) * 1.5f : 0;
}

// Finds the smallest whole amount that passes the affordability test in UpgradeController, for the
// price label. A Price of 25 costs 37.5, so the label shows 38: 37 would fall short.
int UnitController::UpgradeGoldNeeded() const {
    const float price = UpgradePrice();
    int gold = static_cast<int>(std::ceil(price));
    // The test is a float comparison: step to the first whole amount it lets through.
    while (static_cast<float>(gold) < price) ++gold;
    while (gold > 0 && static_cast<float>(gold - 1) >= price) --gold;
    return gold;
}

// Offers the upgrade, turns a held touch into its start and keeps the price colour up to date. It
// only prepares the upgrade; UpgradeProgress fills the bar and completes it.
void UnitController::UpgradeController() {
    if (action.Dead || status.IsFreezing || !data) return;
    status.IsCanUpgrade = status.CurrentShoot >= data->NumberOfShootToUpgrade && !status.IsUpgraded;
    if (!status.IsCanUpgrade || status.IsUpgraded || status.IsUpgrading) {
        // The reload alert goes first: while it shows, the upgrade offer stays hidden and the shot
        // bar takes its place.
        Show(upgradeAlert, false);
    } else if (IsShown(reloadAlert)) {
        Show(upgradeAlert, false);
        ShowWidget(shootBar, true);
    } else {
        Show(upgradeAlert, true);
        ShowWidget(shootBar, false);
        TutorialController* tutorial = Master::Tutorial.Get();
        if (tutorial && !tutorial->isDoingTutorial)
            tutorial->CheckAndStartTutorial(TutorialController::TutorialID::UpgradeInBattle,
                                            transform().Position() - kTutorialArrowOffset, true, 5);
    }
    if (status.IsUpgraded) ShowWidget(shootBar, false);

    if (isTouchHeld) {
        // The 0.1 s delay separates a hold from a tap. isUpgradePending stays set until release or
        // completion, so one hold starts one timer although this runs many times.
        if (status.IsCanUpgrade && !status.IsUpgrading && !isUpgradePending) {
            isUpgradePending = true;
            ActorTimer::After(this, 0.1f, &UnitController::StartUpgrading);
        }
    } else {
        // Letting go early drops all progress, and the next hold fills the bar from 0.
        status.IsUpgrading = false;
        ShowWidget(upgradeBar, false);
        if (vex::UIProgressBar* bar = upgradeBar.Get()) bar->SetValue(0);
    }

    const GameplayController* gameplay = Master::Gameplay.Get();
    // Without a gameplay controller the gold counts as 0, so a unit with a price cannot be
    // upgraded.
    const float gold = gameplay ? static_cast<float>(gameplay->gold) : 0;
    isEnoughGold = UpgradePrice() <= gold;
    if (vex::UILabel* label = priceUpgrade.Get())
        label->color =
            isEnoughGold ? vex::Color{1, 235 / 255.0f, 4 / 255.0f, 1} : vex::Color{1, 0, 0, 1};
    ShowBadgeLoud(isEnoughGold);
}

void UnitController::ShowBadgeLoud(bool loud) {
    vex::GameObject* badge = upgradeAlert.Get();
    if (!badge) return;
    // A badge the player cannot pay for yet stays small and half seen, so a crowded field
    // is not led by offers that do nothing; its price keeps the red that says why.
    const float scale = loud ? 1.0f : kQuietBadgeScale;
    badge->transform.SetLocalScale({scale, scale, 1});
    if (auto* picture = badge->GetComponent<vex::UITexture>()) picture->color.a = loud ? 1.0f : kQuietBadgeAlpha;
}

void UnitController::StartUpgrading() {
    status.IsUpgrading = true;
    ShowWidget(upgradeBar, true);
    Show(upgradeAlert, false);
}

// Adds the frame's delta to the bar, so a full upgrade takes about one second of holding. If the
// gold runs short midway, the fill and its sound stop but the bar keeps its value while the touch
// is held.
void UnitController::UpgradeProgress() {
    vex::UIProgressBar* bar = upgradeBar.Get();
    vex::AudioSource* sound = bar ? bar->gameObject()->GetComponent<vex::AudioSource>() : nullptr;
    // A unit that died while held keeps its gold and its look: the fill stops with the death.
    const bool filling = status.IsUpgrading && isTouchHeld && !action.Dead;
    if (!filling || !isEnoughGold) {
        if (sound) sound->Stop();
        return;
    }
    if (sound && !sound->IsPlaying()) sound->Play();
    if (!bar) return;
    bar->SetValue(bar->Value() + vex::Time::DeltaTime());
    if (bar->Value() < 1) return;

    // With IsUpgraded set, UpgradeController no longer offers an upgrade, so the steps below, such
    // as raising the health bar, run once per unit.
    status.IsUpgraded = true;
    status.IsUpgrading = false;
    status.IsCanUpgrade = false;
    ShowWidget(upgradeBar, false);
    Show(upgradeAlert, false);
    isUpgradePending = false;
    if (vex::UIProgressBar* health = healthBar.Get()) {
        vex::Transform& t = health->gameObject()->transform;
        vex::Vec3 p = t.LocalPosition();
        p.y += UpgradedHealthBarRise;
        t.SetLocalPosition(p);
    }
    PlaySound("snd_buy", -1);
    // The gold is taken before ApplyBattleUpgrade replaces data, because UpgradePrice reads the
    // price from the current record.
    if (GameplayController* gameplay = Master::Gameplay.Get())
        gameplay->gold -= static_cast<int>(std::trunc(UpgradePrice()));
    if (TutorialController* tutorial = Master::Tutorial.Get())
        tutorial->CheckAndFinishTutorial(TutorialController::TutorialID::UpgradeInBattle);
    ApplyBattleUpgrade();
}

// Derives the new record from the one in use, so changes made at start, such as a halved damage,
// are part of its input. Health is refilled to the new full value, while ammo and the shot count
// carry over.
void UnitController::ApplyBattleUpgrade() {
    if (UnitDataController* table = Master::UnitData.Get())
        data = table->GetUnitDataAfterUpgradeInGameplay(data, 1);
    status.CurrentHealth = data->Health;
}

void UnitController::OnTouching() {
    if (status.IsActive) Show(healthShootBar, true);
}

// Clearing isTouchHeld hands the bars back to HealthController and makes the next upgrade tick
// reset an unfinished fill.
void UnitController::OnTouchUp() {
    isUpgradePending = false;
    isTouchHeld = false;
    if (data && status.CurrentHealth == data->Health) Show(healthShootBar, false);
}

// --- Small helpers ---

void UnitController::Show(const vex::Handle<vex::GameObject>& object, bool shown) {
    // An object the template lacks is skipped, so callers need no check of their own.
    if (vex::GameObject* o = object.Get()) o->SetActive(shown);
}

template <class W>
void UnitController::ShowWidget(const vex::Handle<W>& widget, bool shown) {
    if (W* w = widget.Get()) w->gameObject()->SetActive(shown);
}

// A missing object counts as hidden, so a unit without a reload alert can still show its upgrade
// offer.
bool UnitController::IsShown(const vex::Handle<vex::GameObject>& object) const {
    const vex::GameObject* o = object.Get();
    return o && o->ActiveSelf();
}
