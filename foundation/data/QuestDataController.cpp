/*
 * Combines two sources into the quest list: the XML table, which gives the step-0 amounts, and the
 * preference store, which holds the counters and claimed steps. LoadQuestData first stores the
 * star counter, then parses and checks the file, then grows each record to its stored step and
 * copies the counter in. The counter methods read and write the store without updating the loaded
 * records, so a change shows in a record only after another load. That is why isHaveQuestComplete
 * loads again before it tests anything.
 */
#include "foundation/data/QuestDataController.h"
#include "foundation/hub/HubSlot.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/data/Growth.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/TableReader.h"
#include "foundation/hub/Master.h"

namespace {
std::string ProgressKey(const std::string& id) {
    return "CurrentProgressValueQuest_" + id;
}
std::string StepKey(const std::string& id) {
    return "CurrentStepQuest_" + id;
}

void StoreAndSave(const std::string& key, int value) {
    vex::PrefStore& store = vex::PrefStore::Current();
    store.SetInt(key, value);
    store.Save();
}

// Requirements and rewards are whole amounts: the grown value truncated towards zero, and
// clamped so that a long run of steps cannot overflow the int.
int Grow(int value, int steps, float percent) {
    float grown = Growth::IncreaseValues(static_cast<float>(value), steps, percent);
    // 2147483520 is the largest float below 2^31, so everything that passes both tests fits an int
    // and the cast is defined. The negated comparison also catches NaN, for which grown > 0 is
    // false, giving 0. In the normal case 12.5 becomes 12.
    if (!(grown < 2147483520.0f)) return grown > 0 ? INT_MAX : 0;  // also NaN
    if (grown <= -2147483520.0f) return INT_MIN;
    return static_cast<int>(grown);
}
}  // namespace

void QuestDataController::Awake() {
    HubSlot::Claim(Master::QuestData, this, HubSlot::Rule::SceneCopyStays);
    LoadQuestData();
}

void QuestDataController::LoadQuestData() {
    // This runs before the file is read because the loop further down takes the counter back out
    // of the store. Storing it later would leave quest 06 showing the star total of the previous
    // load.
    if (Master::LevelData)
        SetProgressValue("06", Master::LevelData->GetTotalStarAtLevelsGot());
    else
        vex::Log::Warning(
            "QuestDataController: no level table; quest counter 06 (stars held) "
            "is left as it was");

    auto collection = std::make_shared<QuestDataCollection>();
    TableReader reader = TableReader::Open(ResourcePath, "QuestDataCollection");
    std::set<std::string> ids;
    reader.ReadRoot([&](TableReader::Element& root) {
        root.List("Quests", "Quest", [&](TableReader::Element& item) {
            auto q = std::make_shared<QuestData>();
            item.Read("QuestID", q->QuestID);
            item.Read("QuestName", q->QuestName);
            item.Read("QuestNameCN", q->QuestNameCN);
            item.Read("QuestNameTW", q->QuestNameTW);
            item.Record("RequireValue", [&](TableReader::Element& r) {
                r.Read("Value", q->RequireValue.Value);
                r.Read("PercentIncreasePerStep", q->RequireValue.PercentIncreasePerStep);
            });
            item.Record("Reward", [&](TableReader::Element& r) {
                r.Read("Star", q->Reward.Star);
                r.Read("Gem", q->Reward.Gem);
                r.Read("PercentIncreasePerStep", q->Reward.PercentIncreasePerStep);
            });
            // Both values are overwritten from the store below. Reading them still matters: it
            // claims the two names, and CheckAllClaimed rejects a member that nothing claimed.
            item.Read("CurrentProgressValue", q->CurrentProgressValue);
            item.Read("CurrentStep", q->CurrentStep);
            item.RequireId(q->QuestID, ids);
            item.RequireMember("RequireValue", q->RequireValue.Value >= 1,
                               "RequireValue must be above 0");
            item.Require(q->RequireValue.PercentIncreasePerStep >= 0 &&
                             q->Reward.PercentIncreasePerStep >= 0,
                         "a growth below 0");
            item.Require(q->Reward.Star >= 0 && q->Reward.Gem >= 0, "a reward below 0");
            collection->listQuestData.push_back(std::move(q));
        });
    });

    for (const auto& q : collection->listQuestData) {
        int progress = GetCurrentProgressValue(q->QuestID);
        int step = GetCurrentStep(q->QuestID);
        // The growth starts from amounts just parsed from the file, not from those of the previous
        // load, so repeated loads at the same step give the same numbers instead of growing them
        // again.
        q->RequireValue.Value =
            Grow(q->RequireValue.Value, step, q->RequireValue.PercentIncreasePerStep);
        q->Reward.Star = Grow(q->Reward.Star, step, q->Reward.PercentIncreasePerStep);
        q->Reward.Gem = Grow(q->Reward.Gem, step, q->Reward.PercentIncreasePerStep);
        q->CurrentStep = step;
        q->CurrentProgressValue = progress;
    }
    questDataCollection = collection;
    vex::Log::Info("Loaded " + std::to_string(collection->listQuestData.size()) + " quests from " +
                   reader.FileName());
}

int QuestDataController::GetCurrentProgressValue(const std::string& questID) {
    return vex::PrefStore::Current().GetInt(ProgressKey(questID), 0);
}

int QuestDataController::GetCurrentStep(const std::string& questID) {
    return vex::PrefStore::Current().GetInt(StepKey(questID), 0);
}

void QuestDataController::SetProgressValue(const std::string& questID, int value) {
    StoreAndSave(ProgressKey(questID), value);
}

void QuestDataController::IncreaseStep(const std::string& questID) {
    // At INT_MAX the step stays where it is, since adding one would overflow. Loaded records keep
    // their old step and requirement until the next LoadQuestData.
    int step = GetCurrentStep(questID);
    StoreAndSave(StepKey(questID), step == INT_MAX ? step : step + 1);
}

void QuestDataController::IncreaseProgressValue(const std::string& questID, int amount,
                                                bool force) {
    int progress = GetCurrentProgressValue(questID);
    if (!force) {
        std::shared_ptr<QuestData> quest = GetQuestDataByID(questID);
        if (!quest) throw std::out_of_range("QuestDataController: no quest \"" + questID + "\"");
        // The limit is tested before the addition, so the last one may pass it: with a requirement
        // of 10 and a counter of 9, an amount of 5 stores 14. Once the requirement is reached,
        // nothing is written.
        if (progress >= quest->RequireValue.Value) return;
    }
    int add = std::max(amount, 1);
    // Comparing against INT_MAX - add avoids computing a sum that overflows. Because add is at
    // least 1, the subtraction itself stays in range.
    StoreAndSave(ProgressKey(questID), progress > INT_MAX - add ? INT_MAX : progress + add);
}

std::shared_ptr<QuestData> QuestDataController::GetQuestDataByID(const std::string& questID) const {
    for (const auto& q : questDataCollection->listQuestData)
        if (q->QuestID == questID) return q;
    return nullptr;
}

bool QuestDataController::isHaveQuestComplete() {
    // Works on the registered table when there is one, so a call made through another copy
    // refreshes and tests the shared records and leaves its own alone.
    QuestDataController* table = Master::QuestData ? Master::QuestData.Get() : this;
    table->LoadQuestData();
    for (const auto& q : table->questDataCollection->listQuestData)
        if (q->IsComplete()) return true;
    return false;
}
