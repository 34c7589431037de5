/*
 * Fills the dialog for one enemy kind and plays its second animation step. OnOpen takes the id,
 * looks up the kind's data and sets picture, texts and bars while the info part is still hidden;
 * OnShowComplete later reveals that part and moves both parts to their markers. The pause ties the
 * two together: time may stand still while the dialog is open, so the tweens run on real time and
 * the close action starts the clock again.
 */
#include "menus/library/EnemyInfoDialog.h"

#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIPanel.h"
#include "foundation/ads/AdControl.h"
#include "foundation/hub/Master.h"
#include "foundation/services/LanguageGroup.h"
#include "foundation/shell/Widgets.h"

namespace {
float StatOf(const EnemyData& e, EnemyDataController::EnemyStats stat) {
    using S = EnemyDataController::EnemyStats;
    switch (stat) {
        case S::Health:
            return e.Health;
        case S::Damage:
            return e.Damage;
        case S::MoveSpeed:
            return e.MoveSpeed;
        case S::AttackSpeed:
            return e.AttackSpeed;
        case S::Range:
            return e.Range;
    }
    return 0;
}
}  // namespace

void EnemyInfoDialog::AssignObjects() {
    vex::GameObject* self = gameObject();
    enemyCard = Master::GetChildByName(self, "EnemyCard");
    enemyInfo = Master::GetChildByName(self, "EnemyInfo");
    cardTexture = Widgets::Find<vex::UITexture>(self, "Card");
    enemyNameLabel = Widgets::Find<vex::UILabel>(self, "EnemyNameLabel");
    healthBar = Widgets::Find<vex::UISlider>(self, "ValueHealth");
    damageBar = Widgets::Find<vex::UISlider>(self, "ValueDamage");
    moveSpeedBar = Widgets::Find<vex::UISlider>(self, "ValueMoveSpeed");
    attackSpeedBar = Widgets::Find<vex::UISlider>(self, "ValueAttackSpeed");
    abilityLabel = Widgets::Find<vex::UILabel>(self, "AbilityLabel");
    secondPositions = {Master::GetChildByName(self, "SecondPosEnemyCard"),
                       Master::GetChildByName(self, "SecondPosEnemyInfo")};
}

// The close action passed in is never kept; opened from the battle the close resumes time.
void EnemyInfoDialog::OnOpen(const std::vector<std::string>& args, std::function<void()>) {
    enemyID = args.empty() ? "" : args[0];
    // The mere presence of a second argument asks for the pause; its text isn't looked at. The
    // library passes the id alone, so time runs on there.
    if (args.size() > 1) isPauseGame = true;
    if (isPauseGame) {
        vex::Time::SetTimeScale(0);
        // The action captures nothing and calls a static method, so it doesn't depend on this
        // object still existing when it runs.
        onCloseComplete = [] { ResumeTime(); };
    }
    if (vex::GameObject* card = enemyCard.Get()) card->SetActive(true);
    if (vex::GameObject* info = enemyInfo.Get()) info->SetActive(false);
    EnemyDataController* enemies = Master::EnemyData.Get();
    enemyData = enemies ? enemies->GetEnemyDataByID(enemyID) : nullptr;
    // The picture path is built from the id alone, so it is set even when the table has no such
    // kind. Texts and bars need the data and are left as they are in that case.
    if (vex::UITexture* t = cardTexture.Get())
        t->SetTexture("Textures/Characters/Enemies/Enemy_" + enemyID + "/Card");
    if (!enemyData) return;
    AdControl* ads = AdControl::control.Get();
    // Without an AdControl the texts fall back to the EN group, and the labels keep the font they
    // have.
    const LanguageGroup group = ads ? ads->Group() : LanguageGroup::EN;
    if (vex::UILabel* l = enemyNameLabel.Get()) {
        l->SetText(PickByGroup(group, enemyData->EnemyNameCN, enemyData->EnemyNameTW,
                               enemyData->EnemyName));
        if (ads) l->SetFont(ads->getFont());
    }
    if (vex::UILabel* l = abilityLabel.Get()) {
        l->SetText(
            PickByGroup(group, enemyData->AbilityCN, enemyData->AbilityTW, enemyData->Ability));
        if (ads) l->SetFont(ads->getFont());
    }
    using S = EnemyDataController::EnemyStats;
    // Range is left out because the dialog has no bar for it; BarOf answers null for that stat.
    for (S stat : {S::Health, S::Damage, S::MoveSpeed, S::AttackSpeed}) SetStatBar(stat);
}

vex::UISlider* EnemyInfoDialog::BarOf(EnemyDataController::EnemyStats stat) const {
    using S = EnemyDataController::EnemyStats;
    switch (stat) {
        case S::Health:
            return healthBar.Get();
        case S::Damage:
            return damageBar.Get();
        case S::MoveSpeed:
            return moveSpeedBar.Get();
        case S::AttackSpeed:
            return attackSpeedBar.Get();
        case S::Range:
            return nullptr;
    }
    return nullptr;
}

// Needs enemyData, so it has an effect only after OnOpen found the kind. A health of 50 against a
// largest value of 200 fills the bar to 0.25, and the strongest kind reaches 1.
void EnemyInfoDialog::SetStatBar(EnemyDataController::EnemyStats stat) {
    vex::UISlider* bar = BarOf(stat);
    EnemyDataController* enemies = Master::EnemyData.Get();
    if (!bar || !enemyData || !enemies) return;
    const float biggest = enemies->GetBiggestValueStats(stat);
    // A table whose largest value is 0 (or below) has nothing to scale against: an empty bar.
    bar->SetValue(biggest > 0 ? StatOf(*enemyData, stat) / biggest : 0.0f);
}

void EnemyInfoDialog::OnShowComplete() {
    vex::GameObject* info = enemyInfo.Get();
    // OnOpen switched this part off; it has to be active again before its move and fade can be
    // seen.
    if (info) info->SetActive(true);
    vex::GameObject* card = enemyCard.Get();
    vex::GameObject* cardSpot = secondPositions[0].Get();
    vex::GameObject* infoSpot = secondPositions[1].Get();
    // Each part moves only if its marker was found; otherwise it stays where it is. Scaled time
    // would leave these tweens stuck at their start while the time scale is 0.
    if (card && cardSpot)
        vex::Tween::MoveTo(card, cardSpot->transform.Position(), 0.4f).SetRealTime();
    if (info && infoSpot)
        vex::Tween::MoveTo(info, infoSpot->transform.Position(), 0.4f).SetRealTime();
    if (info) vex::Tween::AlphaTo(info, 1, 0.4f).SetRealTime();
}

void EnemyInfoDialog::ResumeTime() {
    // Sets normal speed outright; a different scale in force before the dialog opened is not
    // restored.
    vex::Time::SetTimeScale(1);
}
