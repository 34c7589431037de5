#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "menus/skills/SkillRow.h"

// Panel 2 of the main menu: gems spent on the three skills' upgrades, fifteen levels each.
// Three fixed rows, "Skill_01" (mine), "Skill_02" (freeze), "Skill_03" (air strike): row i is
// skill "0" + (i + 1) for its level, price, pictures and button, and takes only the cooldown
// and the unlock level from record i of the skill table. A locked skill shows the lock picture
// and its unlock caption instead of its details; its power labels still show its values.
//
// The panel keeps no state besides its widgets, found once per panel object when it wakes;
// every "OnOpen" and every purchase refreshes the rows from the tables.
class SkillPanelController : public vex::Component {
public:
    std::vector<std::unique_ptr<SkillRow>> listSkillAssign;
    bool isAssign = false;

    SkillPanelController();
    static void Fields(vex::FieldTable<SkillPanelController>&) {}
    VEX_COMPONENT(SkillPanelController)
    const vex::MessageTable& Messages() const override;

    void Awake() override { AssignObject(); }

    void OnOpen() { SetInfo(); }
    void SetInfo();
    // A click on a row's upgrade button; `button`'s parent's parent is the row's root.
    void UpgardeSkillButton_OnClick(vex::GameObject* button);
    // Enabled exactly when the wallet holds at least `price` gems, level <= 14 and the skill is
    // unlocked: alpha 1 and the first box collider below the button on; else alpha 0.6 and that
    // collider off. The button component below it is switched off either way, so the alpha
    // alone gives the look and the collider alone lets clicks in.
    bool SetUpgradeButton(int price, vex::UIPanel* button, int level, bool unlocked);

    void AssignObject();
    // Lights the first `level` icons (all of them when level is larger), greys the rest.
    static void SetUpgradeProgress(int level,
                                   const std::vector<vex::Handle<vex::UITexture>>& icons);

    // The caption of a skill still locked, in the current language.
    static std::string UnlockCaption(int unlockAtLevel);
};
