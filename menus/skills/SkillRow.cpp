/*
 * Ties each power label to its skill, widget name, class-wide handle and value through one table.
 * AssignPowerLabels uses the table to fill the handles, and the skill panel walks the same table
 * to write the values, so a new label needs one entry here and one handle.
 */
#include "menus/skills/SkillRow.h"

#include "foundation/shell/Widgets.h"

vex::Handle<vex::UILabel> Skill01Row::damageLabel;
vex::Handle<vex::UILabel> Skill02Row::freezeTimeLabel;
vex::Handle<vex::UILabel> Skill02Row::radiusEffectLabel;
vex::Handle<vex::UILabel> Skill03Row::damageLabel;
vex::Handle<vex::UILabel> Skill03Row::rangeLabel;

// Built on the first call and then shared. The entries point at static handles, so they see
// whichever widgets were assigned last.
const std::vector<SkillRow::PowerLabel>& SkillRow::PowerLabels() {
    using S = const SkillDataController&;
    static const std::vector<PowerLabel> labels{
        {"01", "DamageValueLabel", &Skill01Row::damageLabel,
         [](S s) { return s.skill_01_data.Damage; }},
        {"02", "FreezeTimeValueLabel", &Skill02Row::freezeTimeLabel,
         [](S s) { return s.skill_02_data.FreezeTime; }},
        {"02", "RadiusEffectValueLabel", &Skill02Row::radiusEffectLabel,
         [](S s) { return s.skill_02_data.Raridus; }},
        {"03", "DamageValueLabel", &Skill03Row::damageLabel,
         [](S s) { return s.skill_03_data.Damage; }},
        {"03", "RangeValueLabel", &Skill03Row::rangeLabel,
         [](S s) { return s.skill_03_data.Range; }},
    };
    return labels;
}

void SkillRow::AssignPowerLabels(const std::string& skillID) {
    // One id may match several entries: "02" fills two handles. Searching below this row's root
    // keeps the equally named damage labels of "01" and "03" apart.
    for (const PowerLabel& power : PowerLabels())
        if (skillID == power.skillID) *power.label = Widgets::Find<vex::UILabel>(root.Get(), power.name);
}
