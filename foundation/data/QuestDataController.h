#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/templates/ComponentRegistry.h"
#include "foundation/data/QuestDataCollection.h"

// The stepped quests and the ten activity counters they watch ("01" kills, "02" last completed
// level, "03" mines placed, "04" freezes, "05" air strikes, "06" stars held, "07" free rewards
// taken, "08" gems gained, "09" stars gained, "10" energy spent).
//
// The counters and the claimed steps live in the preference store alone
// ("CurrentProgressValueQuest_<id>", "CurrentStepQuest_<id>", every write saved at once): the
// counter operations below need no loaded table and no controller object, so they are static
// and may be called as Master::QuestData->... as well as QuestDataController::... . The
// records only mirror the store as it was at the last LoadQuestData.
//
// Wakes: registers in Master::QuestData when that slot is empty, then loads the table (also
// when it did not register). The level table must have loaded first: the load stores counter
// "06" from its stars.
class QuestDataController : public vex::Component {
public:
    // The last successful load; never null (an empty table before the first one). A failed
    // reload keeps it, and records handed out earlier stay valid after a reload replaces them.
    std::shared_ptr<QuestDataCollection> questDataCollection =
        std::make_shared<QuestDataCollection>();

    static constexpr const char* ResourcePath = "Data/Quests/QuestData";

    static void Fields(vex::FieldTable<QuestDataController>&) {}
    VEX_COMPONENT(QuestDataController)
    void Awake() override;

    // Stores counter "06" from the hub's level table, reloads the file and replaces each
    // record's step-0 requirement and rewards by those of its stored step. Throws
    // vex::LoadError ("file:line: ...") on a missing or malformed file; the previous table then
    // stays, counter "06" having been stored already.
    void LoadQuestData();

    // --- Counter operations: the preference store alone ---
    static int GetCurrentProgressValue(const std::string& questID);
    static int GetCurrentStep(const std::string& questID);
    static void SetProgressValue(const std::string& questID, int value);
    // Store := stored step + 1. The counter is not touched.
    static void IncreaseStep(const std::string& questID);

    // Adds max(amount, 1) to the stored counter (so feeders that count one pass 0), saturating
    // at INT_MAX. With `force` unset it adds only while the counter is below the requirement of
    // the quest's record from the last load, and throws std::out_of_range when the quest is not
    // in the table. Every feeder in the game passes force: the wallet ("08" gems gained, "09"
    // stars gained, "10" energy spent), the free rewards ("07") and the battle ("01", "03" to
    // "05").
    void IncreaseProgressValue(const std::string& questID, int amount, bool force);

    // The record of the last load with exactly this id (first in table order), or null.
    std::shared_ptr<QuestData> GetQuestDataByID(const std::string& questID) const;

    // Reloads the hub's quest table (this one when the slot is empty), then true when one of
    // its quests is complete. Throws like LoadQuestData.
    bool isHaveQuestComplete();
};
