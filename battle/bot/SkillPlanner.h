#pragma once

#include <deque>
#include <string>

#include "battle/bot/AutoPlayer.h"

class SkillSelect;

// The test bot's use of the skill bar: reads the field and, when a skill is unlocked and ready
// and worth using, queues the drag a player would make from its button (press, glide, release),
// through the same pointer as every other gesture of the bot. It changes nothing itself.
//   - the mine, on the front free plate of the lane under the most pressure, ahead of the
//     zombie nearest the wall (so that zombie walks into it), never on a lane's last free
//     plate (a mine holds it, and a wall or an answer may need it);
//   - the freeze, over the zombie whose circle catches the most others, once it catches two or a
//     zombie is past the middle of the field;
//   - the air strike, over the middle of the most crowded lane's zombies, once that lane holds
//     three or a zombie of it is past the middle.
class SkillPlanner {
public:
    // Seconds the drag takes from the bar to its target.
    static constexpr float kDragSeconds = 0.3f;

    // Queues one skill's drag on `gesture` and names it in `choice` ("skill 01 on lane 2");
    // false when no skill is worth using now (nothing queued).
    static bool Plan(std::deque<AutoPlayer::Step>& gesture, std::string& choice);

private:
    static bool PlanMine(SkillSelect* button, std::deque<AutoPlayer::Step>& gesture,
                         std::string& choice);
    static bool PlanFreeze(SkillSelect* button, std::deque<AutoPlayer::Step>& gesture,
                           std::string& choice);
    static bool PlanAirStrike(SkillSelect* button, std::deque<AutoPlayer::Step>& gesture,
                              std::string& choice);
    // Press on the button, glide to `to`, release there.
    static bool Drag(SkillSelect* button, vex::Vec2 to, std::deque<AutoPlayer::Step>& gesture);
};
