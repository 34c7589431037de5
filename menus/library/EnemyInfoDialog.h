#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITexture.h"
#include "foundation/data/EnemyData.h"
#include "foundation/data/EnemyDataController.h"
#include "foundation/shell/DialogController.h"

// One zombie kind: its card, name, ability and four stat bars (health, damage, move speed,
// attack speed), each scaled against the largest value of that stat in the table. Opened with
// the kind's id; a second argument ("Gameplay", from the battle's new-enemy button) holds the
// time scale at 0 until the dialog has closed. Once the fly-in ends the card and the info part
// glide apart to their markers and the info fades in, on real time.
class EnemyInfoDialog : public DialogController {
public:
    static void Fields(vex::FieldTable<EnemyInfoDialog>& t) { DialogFields(t); }
    VEX_COMPONENT(EnemyInfoDialog)

    void AssignObjects() override;
    void OnOpen(const std::vector<std::string>& args, std::function<void()> onClose) override;
    void OnShowComplete() override;

    void SetStatBar(EnemyDataController::EnemyStats stat);
    static void ResumeTime();

    bool IsPauseGame() const { return isPauseGame; }
    const std::string& EnemyID() const { return enemyID; }

private:
    vex::UISlider* BarOf(EnemyDataController::EnemyStats stat) const;

    std::string enemyID;
    std::shared_ptr<EnemyData> enemyData;
    vex::Handle<vex::GameObject> enemyCard;
    vex::Handle<vex::GameObject> enemyInfo;
    vex::Handle<vex::UITexture> cardTexture;
    vex::Handle<vex::UILabel> enemyNameLabel;
    vex::Handle<vex::UISlider> healthBar;
    vex::Handle<vex::UISlider> damageBar;
    vex::Handle<vex::UISlider> moveSpeedBar;
    vex::Handle<vex::UISlider> attackSpeedBar;
    vex::Handle<vex::UILabel> abilityLabel;
    std::array<vex::Handle<vex::GameObject>, 2> secondPositions;
    bool isPauseGame = false;
};
