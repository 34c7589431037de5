// The shipped level table against the difficulty curve, where it can be read without playing
// (README "Game data"): the field only grows, the threat climbs, every fifth level peaks and
// the one after it breathes (with at most one bomber or bloater a wave), and each zombie kind
// arrives alone after a unit that answers it.
// The campaign (`make campaign`) measures the rest by playing.

#include <algorithm>
#include <map>
#include <set>

#include "engine/resources/Resources.h"
#include "foundation/data/DataTableFixture.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/UnitDataController.h"

namespace vex::test {
namespace {

// What a zombie of each kind weighs in walkers, as the level generator spends its budget.
const std::map<std::string, double> kThreat = {{"01", 1.0}, {"02", 0.8}, {"04", 4.0},
                                               {"03", 2.0}, {"05", 2.5}, {"06", 2.5},
                                               {"07", 3.0}, {"09", 3.0}};
// The units that answer each kind (README "Game data"): one must be open when it first comes.
const std::map<std::string, std::vector<std::string>> kAnswers = {
    {"01", {"01"}},       {"02", {"01"}},       {"04", {"02", "03"}}, {"03", {"03", "04"}},
    {"05", {"03", "07"}}, {"06", {"02"}},       {"07", {"07", "03"}}, {"09", {"07", "03"}}};

// Level 6 opens the fourth lane and asks something of a player with no upgrade yet: the first
// breather is level 11.
bool IsBreather(int level) { return level > 6 && level % 5 == 1; }
bool IsPeak(int level) { return level % 5 == 0; }

struct LevelView {
    int lanes = 0, positions = 0, gold = 0, allowedDead = 0;
    double threat = 0;
    std::map<std::string, int> kinds;
    int explosivePerWave = 0;  // the most bombers and bloaters in one wave
    // Each wave's sequences, each the kinds it spawns.
    std::vector<std::vector<std::vector<std::string>>> waves;
};

class LevelCurve : public DataTableTest {
protected:
    std::vector<LevelView> levels;
    std::map<std::string, int> unlockAt;

    void SetUp() override {
        Resources::SetRoots(Resources::DefaultRoots(""));
        auto* table = Make<LevelDataController>("Levels");
        auto* units = Make<UnitDataController>("Units");
        Frames(1);
        for (const auto& unit : units->listUnitData) unlockAt[unit->UnitID] = unit->UnlockAtLevel;
        for (const auto& record : table->levelDataCollection->listLevelData) {
            LevelView v;
            v.lanes = record->NumberOfLanes;
            v.positions = record->NumberOfPositionsCanBuildUnitInLane;
            v.gold = record->InitialGold;
            v.allowedDead = record->NumberOfUnitsAllowedDead;
            for (const auto& wave : record->ListWaves) {
                int explosive = 0;
                v.waves.emplace_back();
                for (const auto& sequence : wave.ListSequences) {
                    v.waves.back().emplace_back();
                    for (const auto& spawn : sequence.ListEnemyAtSequence) {
                        v.waves.back().back().push_back(spawn.EnemyID);
                        v.threat += kThreat.count(spawn.EnemyID) ? kThreat.at(spawn.EnemyID) : 0;
                        ++v.kinds[spawn.EnemyID];
                        if (spawn.EnemyID == "06" || spawn.EnemyID == "07") ++explosive;
                    }
                }
                v.explosivePerWave = std::max(v.explosivePerWave, explosive);
            }
            levels.push_back(v);
        }
    }
    const LevelView& At(int level) const { return levels[level - 1]; }
};

TEST_F(LevelCurve, TheFieldOnlyGrows) {
    ASSERT_EQ(levels.size(), 40u);
    EXPECT_EQ(At(1).lanes, 1);
    EXPECT_EQ(At(40).lanes, 5);
    for (int l = 2; l <= 40; ++l) {
        EXPECT_GE(At(l).lanes, At(l - 1).lanes) << "level " << l;
        EXPECT_GE(At(l).positions, At(l - 1).positions) << "level " << l;
    }
}

TEST_F(LevelCurve, TheThreatClimbsPeaksAndBreathes) {
    for (int l = 3; l <= 40; ++l) {
        if (IsBreather(l) || IsBreather(l - 1)) continue;
        // From one ordinary level to the next the threat may wobble with the draw, never fall.
        EXPECT_GE(At(l).threat, At(l - 1).threat * 0.97) << "level " << l;
    }
    for (int l = 5; l <= 40; ++l) {
        if (IsPeak(l)) {
            EXPECT_GT(At(l).threat, At(l - 1).threat) << "peak " << l;
        }
    }
    EXPECT_GT(At(6).threat, At(5).threat) << "level 6 does not breathe";
    for (int l = 11; l < 40; l += 5) {
        ASSERT_TRUE(IsBreather(l));
        EXPECT_LE(At(l).threat, At(l - 1).threat * 0.8) << "breather " << l;
        EXPECT_LT(At(l).threat, At(l + 1).threat) << "breather " << l;
        EXPECT_GE(At(l).gold, At(l - 1).gold + 30) << "breather " << l;
        EXPECT_LE(At(l).explosivePerWave, 1) << "breather " << l;
    }
}

TEST_F(LevelCurve, EachKindComesAloneAfterAUnitThatAnswersIt) {
    std::set<std::string> seen;
    for (int l = 1; l <= 40; ++l)
        for (const auto& [kind, count] : At(l).kinds) {
            if (!seen.insert(kind).second) continue;
            if (l > 1) {
                EXPECT_EQ(count, 1) << "kind " << kind << " first comes at level " << l;
            }
            ASSERT_TRUE(kAnswers.count(kind)) << "kind " << kind << " has no answer";
            bool answered = false;
            for (const std::string& unit : kAnswers.at(kind))
                answered = answered || (unlockAt.count(unit) && unlockAt[unit] <= l);
            EXPECT_TRUE(answered) << "kind " << kind << " at level " << l
                                  << " comes before any unit that answers it";
        }
    EXPECT_EQ(seen.size(), kThreat.size());
}

TEST_F(LevelCurve, AfterTheTutorialAKindsFirstOneOpensTheSecondWaveAlone) {
    // So the lanes are held and the gold is back when it walks in, and its answer is the buy.
    std::set<std::string> seen;
    for (int l = 1; l <= 40; ++l) {
        std::set<std::string> fresh;
        for (const auto& [kind, count] : At(l).kinds)
            if (seen.insert(kind).second && l > 5) fresh.insert(kind);
        for (const std::string& kind : fresh) {
            const auto& waves = At(l).waves;
            ASSERT_GE(waves.size(), 2u) << "level " << l;
            ASSERT_FALSE(waves[1].empty()) << "level " << l;
            EXPECT_EQ(waves[1].front(), std::vector<std::string>{kind})
                << "kind " << kind << " at level " << l;
        }
    }
}

}  // namespace
}  // namespace vex::test
