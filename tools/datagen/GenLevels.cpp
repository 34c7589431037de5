// Writes the game's level table (resources/Data/Levels/LevelData.xml): 40 levels of lanes,
// build positions, allowed losses, starting gold and waves of timed spawns.
//
// The curve, in short (README "Game data" has the reasoning):
// - a threat budget that rises steadily with the level and, from the sixth on, faster than the
//   line, as the upgrades bought between battles compound; more again from level 18 and over
//   the last five levels, where the units beside the rifleman have upgrades of their own to
//   show; a little above it on every fifth level and below it on the level after, from level
//   11 on (a breather, which also keeps the kinds that blow up to one a wave);
// - sequences that come faster and in wider groups as the levels go on;
// - each zombie kind opens the second wave of its first level alone, then comes in pairs at the
//   end of the next two levels, before it joins the mix in numbers;
// - the field grows from one lane to five and from three build positions to six;
// - level 1 is the hand-made tutorial battle: walkers in one lane.
// Every number comes from a fixed-seed generator, so a run writes the same bytes.
//
// Usage: datagen_levels OUTPUT.xml   (run by hand; the committed output is what the game loads)

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kLevels = 40;
// The budget's extra growth per level past the fifth.
constexpr double kClimb = 0.035;
// And a step over levels 6 to 10, where the first upgrades make the most difference.
constexpr double kEarlyClimb = 0.1;
// Levels 6 to 10 on top of that (index: level - 6), and the sequences of 6 to 9 this many
// seconds sooner: a player with no upgrade yet cleared them without losing a unit. Level 10
// takes enough to stay the peak after them.
constexpr double kFirstLevels[] = {1.8, 1.55, 2.0, 2.0, 1.3};
constexpr double kFirstGapCut = 0.8;
// Level 9, where the freeze arrives, this much sooner again: the freeze holds a crowd.
constexpr double kNinthGapCut = 0.8;
// And level 10, the first peak after them, this much on its own: the breather after it keeps
// to the line without it.
constexpr double kTenthExtra = 1.25;
// From level 18 on, where the units beside the rifleman have upgrades of their own to show, the
// budget takes this much more (in three steps to level 20): a line that riflemen alone, however
// upgraded, no longer hold.
constexpr double kLate = 0.3;
// And this much more a level from level 36 on, the last push.
constexpr double kLast = 0.08;

struct Kind {
    const char* id;
    float threat;    // budget cost of one zombie
    int introLevel;  // first level it appears at all (1 for the walker)
    float weight;    // share of the mix once it comes in numbers
    int maxPerWave;  // 0: no cap
};

// Intro levels leave room for the counters the player gets first: the freeze (level 9) comes
// before the frost zombie, which shrugs it off; long-range units before the rock thrower. The
// rock throwers and the bombers come in numbers once they are in the mix, so riflemen alone no
// longer hold every late level: the rocks want reach, the blasts a wall.
const Kind kKinds[] = {
    {"01", 1.0f, 1, 10.0f, 0},  // walker
    {"02", 0.8f, 4, 4.0f, 0},   // runner
    {"04", 4.0f, 8, 1.5f, 0},   // brute
    {"03", 2.0f, 13, 3.0f, 0},  // frost zombie
    {"05", 2.5f, 18, 5.0f, 0},  // rock thrower
    {"06", 2.5f, 23, 5.0f, 0},  // bomber
    {"07", 3.0f, 28, 2.0f, 0},  // bloater
    {"09", 3.0f, 33, 1.0f, 1},  // jammer
};

// splitmix64: small, fixed across platforms.
struct Rng {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    int Range(int lo, int hiInclusive) {
        return lo + static_cast<int>(Next() % static_cast<uint64_t>(hiInclusive - lo + 1));
    }
    double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
};

struct Spawn {
    std::string id;
    int lane;
};
struct Sequence {
    double time;
    std::vector<Spawn> spawns;
};
struct Level {
    int lanes, positions, allowedDead, gold;
    std::vector<std::vector<Sequence>> waves;
};

int Lanes(int l) {
    return l == 1 ? 1 : l == 2 ? 2 : l <= 5 ? 3 : l <= 12 ? 4 : 5;
}
int Positions(int l) {
    return l == 1 ? 3 : l <= 4 ? 4 : l <= 14 ? 5 : 6;
}
// Fewer losses allowed on the last ten levels, where the upgraded units should hold the line.
int AllowedDead(int l) {
    return l <= 9 ? 5 : l <= 19 ? 6 : l <= 29 ? 7 : 6;
}
// The level after a peak, from the second peak on: level 6 opens the fourth lane and is the
// first to ask something of a player with no upgrade yet, so it does not breathe.
bool IsBreather(int l) {
    return l > 6 && l % 5 == 1;
}
bool IsPeak(int l) {
    return l % 5 == 0;
}
int Gold(int l) {
    int g = static_cast<int>(std::lround((100 + 12.0 * (l - 1)) / 10.0)) * 10;
    return IsBreather(l) ? g + 50 : g;
}
int WaveCount(int l) {
    return 2 + (l + 5) / 10;
}
double Line(int l) {
    double x = l - 1;
    // A breather takes 12 % off the line of the level before it (a quarter off its peak).
    if (IsBreather(l)) return 0.88 * Line(l - 1) / (IsPeak(l - 1) ? 1.15 : 1.0);
    double b = 5 + 1.8 * x + 0.015 * x * x;
    // From level 6 on the line climbs faster, as the upgrades bought between battles compound:
    // 67 % more at level 10, 102 % at 20, 172 % at 40.
    b *= 1 + kClimb * std::max(0, l - 5) + kEarlyClimb * std::clamp(l - 5, 0, 5);
    b *= 1 + kLate * std::clamp(l - 17, 0, 3) / 3.0 + kLast * std::max(0, l - 35);
    if (IsPeak(l)) b *= 1.15;
    if (l >= 6 && l <= 10) b *= kFirstLevels[l - 6];
    return b;
}
double Budget(int l) { return Line(l) * (l == 10 ? kTenthExtra : 1.0); }
// Seconds between the sequences of a wave: the pressure rises as the level goes up.
double Gap(int l) {
    if (l <= 5) return 7.5 - 0.1 * (l - 1);
    return std::max(1.5, 5.0 - 0.1 * (l - 5) - (l >= 6 && l <= 9 ? kFirstGapCut : 0) -
                             (l == 9 ? kNinthGapCut : 0));
}
double HalfSteps(double s) {
    return std::round(s * 2) / 2;
}

Level Tutorial() {
    Level lv{Lanes(1), Positions(1), AllowedDead(1), Gold(1), {}};
    lv.waves.push_back({{8, {{"01", 1}}}, {8, {{"01", 1}}}});
    lv.waves.push_back({{6, {{"01", 1}}}, {6, {{"01", 1}}}, {5, {{"01", 1}}}});
    return lv;
}

Level Make(int l) {
    Rng rng{0x5eed0000ull + static_cast<uint64_t>(l) * 7919ull};
    Level lv{Lanes(l), Positions(l), AllowedDead(l), Gold(l), {}};
    const int waves = WaveCount(l);
    double budget = Budget(l);

    // Budget per wave: each wave heavier than the one before, the last one the big push.
    std::vector<double> share(waves);
    double total = 0;
    for (int w = 0; w < waves; ++w) {
        share[w] = 1 + 0.25 * w + (w == waves - 1 ? 0.5 : 0);
        total += share[w];
    }

    for (int w = 0; w < waves; ++w) {
        double left = budget * share[w] / total;
        std::vector<std::string> zombies;
        std::vector<int> perKind(std::size(kKinds), 0);
        int explosives = 0;  // bombers and bloaters in this wave
        // Kinds in numbers: introduced three or more levels ago.
        std::vector<int> pool;
        double weightSum = 0;
        for (size_t k = 0; k < std::size(kKinds); ++k)
            if (l >= kKinds[k].introLevel + 3 || kKinds[k].introLevel == 1) {
                pool.push_back(static_cast<int>(k));
                // The walker thins out as the others come in.
                weightSum += k == 0 ? std::max(4.0, 10.0 - 0.15 * l) : kKinds[k].weight;
            }
        while (left > 0.4) {
            double pick = rng.Unit() * weightSum;
            int chosen = pool.front();
            for (int k : pool) {
                double wk = k == 0 ? std::max(4.0, 10.0 - 0.15 * l) : kKinds[k].weight;
                if (pick < wk) {
                    chosen = k;
                    break;
                }
                pick -= wk;
            }
            const Kind& kind = kKinds[chosen];
            // A breather keeps the kinds that blow up to one a wave.
            bool explosive = std::string(kind.id) == "06" || std::string(kind.id) == "07";
            bool capped = (kind.maxPerWave && perKind[chosen] >= kind.maxPerWave) ||
                          (IsBreather(l) && explosive && explosives >= 1);
            if (capped || kind.threat > left + 0.5) chosen = 0;  // fill the rest with walkers
            zombies.push_back(kKinds[chosen].id);
            ++perKind[chosen];
            if (chosen != 0 && explosive) ++explosives;
            left -= kKinds[chosen].threat;
        }
        // New kinds: two at the end of the level at the two levels after their first. At its
        // first level a kind opens the second wave alone, after the breath that follows the
        // first wave's clear, so the player has the lanes held and the gold for its answer
        // while it walks in (the tutorial levels keep the runner's first one at the end).
        size_t head = 0;
        for (const Kind& kind : kKinds) {
            int since = l - kind.introLevel;
            if (kind.introLevel <= 1 || since < 0 || since >= 3) continue;
            if (since == 0 && l > 5) {
                if (w == 1) zombies.insert(zombies.begin() + head++, kind.id);
            } else if (w == waves - 1) {
                for (int n = 0; n < (since == 0 ? 1 : 2); ++n) zombies.push_back(kind.id);
            }
        }
        if (zombies.empty()) zombies.push_back("01");

        // Shuffle all but the new kinds, which keep their places.
        size_t fixedTail = 0;
        for (size_t i = zombies.size(); i-- > 0;) {
            bool isNew = false;
            for (const Kind& kind : kKinds)
                if (zombies[i] == kind.id && kind.introLevel > 1 && l - kind.introLevel >= 0 &&
                    l - kind.introLevel < 3)
                    isNew = true;
            if (!isNew) break;
            ++fixedTail;
        }
        size_t mixed = zombies.size() - fixedTail - head;
        for (size_t i = mixed; i > 1; --i)
            std::swap(zombies[head + i - 1],
                      zombies[head + static_cast<size_t>(rng.Range(0, int(i) - 1))]);

        // Group into sequences: several lanes at once, more of them on later levels.
        const int maxGroup = std::min(lv.lanes, l <= 5 ? 1 + l / 8 : 1 + l / 5);
        std::vector<Sequence> seqs;
        size_t at = 0;
        while (at < zombies.size()) {
            int size = at < head ? 1 : std::min<int>(rng.Range(1, maxGroup), int(zombies.size() - at));
            std::vector<int> lanes(lv.lanes);
            for (int i = 0; i < lv.lanes; ++i) lanes[i] = i + 1;
            for (int i = lv.lanes; i > 1; --i) std::swap(lanes[i - 1], lanes[rng.Range(0, i - 1)]);
            Sequence s;
            bool heavy = false;
            for (int i = 0; i < size; ++i) {
                s.spawns.push_back({zombies[at + i], lanes[i]});
                heavy = heavy || zombies[at + i] == "04";
            }
            at += size;
            double gap = Gap(l) * (w == waves - 1 ? 0.75 : 1.0) + (rng.Unit() * 2 - 1);
            if (seqs.empty()) gap = w == 0 ? 7 : 5;  // time to build; a breath after a clear
            // Groups wait a little longer, so a wave keeps its total pace.
            gap += 0.75 * (size - 1) + (heavy ? 1 : 0);
            s.time = HalfSteps(std::max(1.5, gap));
            seqs.push_back(std::move(s));
        }
        lv.waves.push_back(std::move(seqs));
    }
    return lv;
}

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.xml\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
    std::fprintf(out,
                 "<!-- Written by tools/datagen/GenLevels.cpp; change the generator, not this "
                 "file. -->\n");
    std::fprintf(out, "<LevelDataCollection>\n  <Levels>\n");
    for (int l = 1; l <= kLevels; ++l) {
        Level lv = l == 1 ? Tutorial() : Make(l);
        int count = 0;
        for (const auto& w : lv.waves)
            for (const auto& s : w) count += static_cast<int>(s.spawns.size());
        std::fprintf(out, "    <!-- Level %d: %d lanes, %zu waves, %d zombies -->\n", l, lv.lanes,
                     lv.waves.size(), count);
        std::fprintf(out, "    <Level>\n      <LevelIndex>%d</LevelIndex>\n", l);
        std::fprintf(out, "      <NumberOfLanes>%d</NumberOfLanes>\n", lv.lanes);
        std::fprintf(out,
                     "      <NumberOfPositionsCanBuildUnitInLane>%d"
                     "</NumberOfPositionsCanBuildUnitInLane>\n",
                     lv.positions);
        std::fprintf(out, "      <NumberOfUnitsAllowedDead>%d</NumberOfUnitsAllowedDead>\n",
                     lv.allowedDead);
        std::fprintf(out, "      <InitialGold>%d</InitialGold>\n      <Waves>\n", lv.gold);
        for (const auto& wave : lv.waves) {
            std::fprintf(out, "        <Wave>\n          <Sequences>\n");
            for (const auto& s : wave) {
                std::fprintf(out, "            <Sequence>\n              <Time>%s</Time>\n",
                             Number(s.time).c_str());
                std::fprintf(out, "              <Enemies>\n");
                for (const auto& e : s.spawns)
                    std::fprintf(out,
                                 "                <Enemy><EnemyID>%s</EnemyID><Lane>%d</Lane>"
                                 "</Enemy>\n",
                                 e.id.c_str(), e.lane);
                std::fprintf(out, "              </Enemies>\n            </Sequence>\n");
            }
            std::fprintf(out, "          </Sequences>\n        </Wave>\n");
        }
        std::fprintf(out, "      </Waves>\n    </Level>\n");
    }
    std::fprintf(out, "  </Levels>\n</LevelDataCollection>\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
