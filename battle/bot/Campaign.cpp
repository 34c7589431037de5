/*
 * Plays the game level by level from the title screen or the menu, by feeding taps and running
 * engine frames from inside one driver command. Play loops over the levels and retries each one
 * until it is won: VisitMenu collects rewards and spends stars and gems, StartLevel opens the
 * battle, and PlayBattle waits while AutoPlayer fights it. The placements AutoPlayer tallies flow
 * through FoldPlacements into the reliance map, which steers the next star purchases under the
 * spread policy. Each level becomes a table row on standard output. A step that cannot go on
 * throws Stop, which unwinds to Play and becomes the command's failure text.
 */
#include "battle/bot/Campaign.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "battle/bot/AutoPlayer.h"
#include "battle/match/GameplayController.h"
#include "battle/screen/LevelCompleteDialog.h"
#include "engine/core/Concat.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/WallClock.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/templates/ComponentRegistry.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/SkillDataController.h"
#include "foundation/data/UnitDataController.h"
#include "foundation/hub/Master.h"
#include "foundation/shell/DialogController.h"
#include "foundation/shell/UIController.h"
#include "foundation/wallet/StatsController.h"

namespace {

using Dialogs = UIController::DialogStack;

constexpr const char* kHome = "UI Root/Panels/HomePanel";
// Ends in a slash because SpendStars appends the stat's name and the path of its upgrade button.
constexpr const char* kUnitStats = "UI Root/Panels/UnitPanel/UpgradeStats/Stats/";
// Seconds a battle may take before the campaign gives up on it (the longest level takes
// about eight minutes).
constexpr double kBattleSeconds = 40 * 60;
// Seconds the door transitions of a scene load and of a panel change take, with room to
// spare: a tap while the doors move is refused.
constexpr double kSceneSeconds = 1.8;
constexpr double kPanelSeconds = 2.0;
// A stat or a skill at its cap is passed over when purchases are chosen, so no tap is spent on a
// button that would take nothing and stop the run.
constexpr int kMaxStatLevel = 10;
constexpr int kMaxSkillLevel = 15;

// The stats a player raises for a unit, most useful first.
std::vector<std::string> UsefulStats(const std::string& id) {
    // The order decides ties: SpendStars keeps the first of equal scores, so of two stats at the
    // same price the earlier one is bought. A stat left out, such as Range for these three units,
    // is not bought for them at all.
    if (id == "02") return {"Health", "Damage", "AttackSpeed", "Critical"};
    if (id == "06" || id == "08") return {"Damage", "Health", "AttackSpeed", "Critical"};
    return {"Damage", "AttackSpeed", "Health", "Critical", "Range"};
}

// The button that closes a dialog the campaign has no business with beyond reading it.
const char* CloseButtonOf(const std::string& dialog) {
    // The result is a path below the dialog's own object. A null result means the dialog is not
    // the campaign's to close, and callers rely on that to leave it alone.
    if (dialog == Dialogs::DialogName::NewUnitUnlockDialog ||
        dialog == Dialogs::DialogName::NewSkillUnlockDialog ||
        dialog == Dialogs::DialogName::GotRewardDialog)
        return "Buttons/Button_OK";
    if (dialog == Dialogs::DialogName::RatingDialog) return "Buttons/Button_Later";
    if (dialog == Dialogs::DialogName::FreeRewardDialog ||
        dialog == Dialogs::DialogName::EnemyInfoDialog ||
        dialog == Dialogs::DialogName::FillEnergyDialog)
        return "Button_Close";
    return nullptr;
}

// Handles can outlive their dialogs, so one that resolves to null is skipped. A dialog stays found
// while it flies out, which is why callers also ask Closing.
vex::GameObject* OpenDialog(const std::string& name) {
    for (const auto& handle : Dialogs::openDialogs)
        if (vex::GameObject* dialog = handle.Get(); dialog && dialog->name == name) return dialog;
    return nullptr;
}

// Flying out after a tap: a player waits for it to go instead of tapping again.
bool Closing(vex::GameObject* dialog) {
    DialogController* controller = dialog ? dialog->GetComponent<DialogController>() : nullptr;
    return controller && controller->IsClosing();
}

// The next level to play is lastLevel + 1, so with lastLevel at 4 a unit that unlocks at level 5
// already counts as open. Without level data no unit does.
bool UnitOpen(const UnitData& unit) {
    LevelDataController* levels = Master::LevelData.Get();
    return levels && unit.UnlockAtLevel <= levels->lastLevel + 1;
}

}  // namespace

// True means the command was recognised, even when it failed; the failure text alone tells the two
// apart. The call returns when the campaign is over, since it runs the engine's frames itself.
bool Campaign::Command(vex::Engine& engine, const std::vector<std::string>& args,
                       std::string& failure) {
    if (args.empty() || args[0] != "campaign") return false;
    const char* usage = "usage: campaign LAST [spread|rifleman|cheapest|none [TRIES]]";
    int last = 0, tries = 8;
    if (args.size() < 2 || args.size() > 4 || !vex::FieldParse::ParseInt(args[1], last) ||
        last < 1 || (args.size() > 3 && (!vex::FieldParse::ParseInt(args[3], tries) || tries < 1))) {
        failure = usage;
        return true;
    }
    Policy policy = Policy::Spread;
    if (args.size() > 2) {
        if (args[2] == "spread") policy = Policy::Spread;
        else if (args[2] == "rifleman") policy = Policy::Rifleman;
        else if (args[2] == "cheapest") policy = Policy::Cheapest;
        else if (args[2] == "none") policy = Policy::None;
        else {
            failure = usage;
            return true;
        }
    }
    Campaign campaign(engine, policy, tries);
    // The screenshot hook is optional, and the file is mentioned only when the hook reports that
    // it was written.
    if (!campaign.Play(last, failure) && engine.screenshot &&
        engine.screenshot("campaign-stopped.png"))
        failure += " (the screen as it stood: campaign-stopped.png)";
    return true;
}

Campaign::Campaign(vex::Engine& engine, Policy policy, int maxTries)
    : engine(engine), policy(policy), maxTries(maxTries) {}

double Campaign::Now() const { return engine.world.time.unscaledSinceStart; }

// Wait, WaitUntil and Tap all advance the game through here, so a quit request ends the campaign
// from any depth of nested waiting.
void Campaign::Frame() {
    if (engine.QuitRequested()) throw Stop{"the game quit"};
    engine.Frame();
}

void Campaign::Wait(double seconds) {
    double start = Now();
    while (Now() - start < seconds) Frame();
}

// The test runs before the clock is checked, so a condition that already holds costs no frame. The
// test may itself tap and wait; that time counts towards the limit, but a test in progress is not
// cut short, so the total can run over by the length of one test.
template <class Test>
bool Campaign::WaitUntil(Test test, double seconds) {
    double start = Now();
    while (!test()) {
        if (Now() - start > seconds) return false;
        Frame();
    }
    return true;
}

vex::GameObject* Campaign::Find(const std::string& path) const { return engine.world.Find(path); }

// True means that a press and a release were fed, not that the button reacted; callers check the
// effect themselves. Press and release get a frame each so that the game sees both. The point is
// taken once and the object is not touched after the first frame, since the press may destroy it.
// A false result has run no frame.
bool Campaign::Tap(vex::GameObject* object) {
    if (!object || !engine.screenPointOf) return false;
    std::optional<vex::Vec2> point = engine.screenPointOf(*object);
    if (!point) return false;
    vex::Input::FeedPointerDown(*point);
    Frame();
    vex::Input::FeedPointerUp(*point);
    Frame();
    return true;
}

// Retries each frame until the object exists and has a point on screen, then taps it exactly once.
void Campaign::MustTap(const std::string& path, double seconds) {
    if (!WaitUntil([&] { return Tap(path); }, seconds))
        throw Stop{"nothing to tap at \"" + path + "\" in the scene " + engine.world.SceneName()};
}

bool Campaign::InScene(const char* name) const { return engine.world.SceneName() == name; }

int Campaign::Stars() const {
    StatsController* wallet = Master::Stats.Get();
    return wallet ? wallet->Star() : 0;
}

int Campaign::Gems() const {
    StatsController* wallet = Master::Stats.Get();
    return wallet ? wallet->Gem() : 0;
}

// Starts at the level after the last one won, so a run on an existing save continues from there.
// If that is already past the target, no battle is fought and only the menu is visited.
bool Campaign::Play(int last, std::string& failure) {
    try {
        std::string off;
        AutoPlayer::Command(engine, {"autoplay", "on"}, off);
        AutoPlayer::ResetPlaced();
        // Nothing has been placed yet, so this seed gives the spread policy a unit to spend on at
        // the first menu visit: all the weight goes to 01.
        reliance = {{"01", 1.0}};
        std::printf("%s", Table({}).c_str());
        LeaveTitle();
        LevelDataController* levels = Master::LevelData.Get();
        if (!levels) throw Stop{"no level table"};
        last = std::min(last, levels->totalLevel);
        int first = levels->lastLevel + 1;
        Row* open = nullptr;
        int rowStars = 0, rowGems = 0;
        // Earnings are worked out from the balance, with what was spent added back: a row that
        // opens at 200 stars, spends 450 and closes at 100 earned 350. It must run before the next
        // push_back, because open points into rows and growing the vector may move them.
        auto close = [&] {
            if (!open) return;
            open->starsSpent = starsSpent;
            open->gemsSpent = gemsSpent;
            open->starsEarned = Stars() - rowStars + starsSpent;
            open->gemsEarned = Gems() - rowGems + gemsSpent;
            open->upgrades = UpgradeState();
            std::printf("%s\n", Line(*open).c_str());
            std::fflush(stdout);
            open = nullptr;
        };
        for (int level = first; level <= last; ++level) {
            for (bool firstTry = true;; firstTry = false) {
                VisitMenu();
                // The row of the level just won is closed after this menu visit, so the rewards
                // and purchases that follow a win belong to that level. The new row then starts
                // from the balance left over. What is spent on the visit before the first battle
                // falls in no row, as the counters are zeroed here.
                if (firstTry) {
                    close();
                    rows.push_back(Row{});
                    open = &rows.back();
                    open->level = level;
                    rowStars = Stars();
                    rowGems = Gems();
                    starsSpent = gemsSpent = 0;
                }
                ++open->tries;
                StartLevel(level);
                bool won = PlayBattle(level, *open);
                // Rewritten on each try, so the row shows the placements of the last one, for
                // example "01x5 02x1". It has to be read before FoldPlacements, which empties the
                // tally.
                open->placed.clear();
                for (const auto& [id, count] : AutoPlayer::Placed())
                    open->placed += (open->placed.empty() ? "" : " ") + id + "x" + std::to_string(count);
                FoldPlacements();
                if (won) break;
                if (open->tries >= maxTries)
                    throw Stop{"level " + std::to_string(level) + " not won in " +
                               std::to_string(maxTries) + " tries"};
            }
        }
        // What the last win paid goes where the others went, unless the ending took the game
        // back to the title.
        if (InScene("Menu")) VisitMenu();
        close();
        return true;
    } catch (const Stop& stop) {
        // UpgradeState returns at least "-", so an empty field marks a row that close has not
        // printed yet. It is printed here so that the level where the run stopped still shows in
        // the table.
        if (!rows.empty() && rows.back().upgrades.empty()) {
            rows.back().upgrades = UpgradeState();
            std::printf("%s\n", Line(rows.back()).c_str());
            std::fflush(stdout);
        }
        failure = stop.why;
        return false;
    }
}

void Campaign::LeaveTitle() {
    if (InScene("FirstMenu")) {
        Wait(1);
        MustTap("UI Root/Buttons/Button_Play");
        if (!WaitUntil([&] { return InScene("Menu"); }, 10)) throw Stop{"the title did not lead on"};
    }
    if (!InScene("Menu")) throw Stop{"the campaign starts on the title screen or the menu"};
    Wait(kSceneSeconds);
}

// The order matters: dialogs go first because the steps after them tap the home panel, and rewards
// and quests come before the spending so that whatever they pay can be used on the same visit.
void Campaign::VisitMenu() {
    if (!WaitUntil([&] { return InScene("Menu"); }, 15)) throw Stop{"no way back to the menu"};
    Wait(kSceneSeconds);
    CloseDialogs();
    TakeFreeRewards();
    TakeQuests();
    SpendStars();
    SpendGems();
}

// Closes one dialog per round and searches the stack again, as closing one may bring up another.
// Dialogs without a known button are left open. Name and path are copied because the dialog object
// may be gone after the first frame of waiting.
void Campaign::CloseDialogs() {
    for (int round = 0; round < 20; ++round) {
        vex::GameObject* dialog = nullptr;
        const char* button = nullptr;
        for (const auto& handle : Dialogs::openDialogs)
            if (vex::GameObject* d = handle.Get(); d && (button = CloseButtonOf(d->name))) {
                dialog = d;
                break;
            }
        if (!dialog) return;
        std::string name = dialog->name;
        std::string path = dialog->Path() + "/" + button;
        // A dialog still moving in takes no tap; try again until it goes, but not once it is
        // on its way out (its fly-out outlasts the wait between tries).
        bool gone = WaitUntil(
            [&] {
                vex::GameObject* open = OpenDialog(name);
                if (!open) return true;
                if (!Closing(open)) Tap(path);
                Wait(0.25);
                return !OpenDialog(name);
            },
            10);
        if (!gone) throw Stop{"the dialog " + name + " does not close"};
        Wait(0.3);
    }
}

void Campaign::TakeFreeRewards() {
    const std::string button = std::string(kHome) + "/Tools/FreeReward";
    // Each claim reopens the dialog, because CloseDialogs has shut it at the end of the round
    // before. A missing button or a dialog that does not appear ends the visit quietly, as free
    // rewards are optional.
    for (const char* claim : {"Button_GetRandomReward", "Button_ShareFacebook"}) {
        if (!Tap(button)) return;
        if (!WaitUntil([] { return OpenDialog(Dialogs::DialogName::FreeRewardDialog) != nullptr; },
                       3))
            return;
        Wait(0.8);
        vex::GameObject* dialog = OpenDialog(Dialogs::DialogName::FreeRewardDialog);
        if (dialog && !Tap(dialog->Path() + "/" + claim)) {
            // Not ready: the other one may be.
            Tap(dialog->Path() + "/RandomReward/" + claim);
            Tap(dialog->Path() + "/ShareReward/" + claim);
        }
        Wait(1);
        CloseDialogs();
    }
}

void Campaign::TakeQuests() {
    if (!Tap(std::string(kHome) + "/Tools/QuestButton")) return;
    Wait(kPanelSeconds);
    for (int round = 0; round < 30; ++round) {
        bool took = false;
        // A finished quest's item takes a touch; the others have their colliders off.
        vex::GameObject* list = Find("UI Root/Panels/QuestPanel/ListQuests");
        std::vector<vex::GameObject*> items;
        if (list)
            for (const auto& item : list->Children()) items.push_back(item.get());
        // Stops at the first item that takes a tap, because the frames run by that tap may change
        // the list and leave these pointers stale; the next round collects them afresh. Items that
        // refuse a tap run no frame, so going on to the next one is sound.
        for (vex::GameObject* item : items)
            if (Tap(item)) {
                took = true;
                break;
            }
        if (!took) break;
        Wait(0.8);
        CloseDialogs();
    }
    // The later steps look for their buttons on the home panel, so the quest panel has to be left
    // first.
    MustTap("UI Root/UpperBar/BackButton");
    Wait(kPanelSeconds);
}

// Buys one stat level per round and then weighs everything again, since each purchase changes the
// stars left, the prices and the balance between units. It ends when nothing allowed is
// affordable; it does not save up for a dearer purchase.
void Campaign::SpendStars() {
    UnitDataController* units = Master::UnitData.Get();
    if (policy == Policy::None || !units) return;
    if (!Tap(std::string(kHome) + "/Tools/UnitButton")) return;
    Wait(kPanelSeconds);
    std::string selected;
    for (int round = 0; round < 200; ++round) {
        // The purchase this policy makes next, among those the stars pay for.
        std::string bestUnit, bestStat;
        // Scores can be negative, as they are for the policies that rank by price alone, so the
        // search starts below every possible score.
        double bestScore = -std::numeric_limits<double>::infinity();
        double invested = 0, share = 0;
        std::map<std::string, double> spentOn;
        // Estimates what has gone into each unit from its current levels rather than from a record
        // of purchases. A level counts 150, 300, 600 and so on, doubling up to 4800, so a stat at
        // level 3 adds 1050.
        for (const auto& unit : units->listUnitData) {
            double spent = 0;
            for (const char* stat : {"Damage", "Health", "AttackSpeed", "Range", "Critical"})
                for (int l = 0; l < units->GetCurrentUpgradedStats(unit->UnitID, stat); ++l)
                    spent += std::min(150.0 * (1 << std::min(l, 5)), 4800.0);
            spentOn[unit->UnitID] = spent;
            invested += spent;
            share += reliance.count(unit->UnitID) ? reliance[unit->UnitID] : 0;
        }
        for (const auto& unit : units->listUnitData) {
            const std::string& id = unit->UnitID;
            if (!UnitOpen(*unit)) continue;
            if (policy == Policy::Rifleman && id != "01") continue;
            // The unit's part of the total reliance, between 0 and 1. The lower bound on the
            // divisor avoids a division by zero when no listed unit has any. Under the spread
            // policy a unit with no reliance gets no stars.
            double weight = reliance.count(id) ? reliance[id] / std::max(share, 1e-9) : 0;
            if (policy == Policy::Spread && weight <= 0) continue;
            for (const std::string& stat : UsefulStats(id)) {
                int level = units->GetCurrentUpgradedStats(id, stat);
                int price = units->GetStarRequireUpgrade(id, stat);
                if (level >= kMaxStatLevel || price > Stars()) continue;
                double score;
                // With weights 0.75 and 0.25, 600 and 450 already spent and both prices at 150,
                // the first unit scores 0.75 x 1200 - 600, about 300, and the second 0.25 x 1200 -
                // 450, about -150, so the first is upgraded.
                if (policy == Policy::Spread)
                    // The unit furthest behind its share of what was put in, then its
                    // cheapest stat.
                    score = weight * (invested + price) - spentOn[id] - price * 1e-3;
                else
                    score = -price;
                if (score > bestScore) {
                    bestScore = score;
                    bestUnit = id;
                    bestStat = stat;
                }
            }
        }
        if (bestUnit.empty()) break;
        // The path of the upgrade button names the stat but not the unit, so the unit must be
        // selected beforehand. It is tapped again only when the choice moves to another unit.
        if (bestUnit != selected) {
            MustTap("UI Root/Panels/UnitPanel/UnitSelect/Units/Unit_" + bestUnit + "_Unlocked/Button");
            Wait(0.3);
            selected = bestUnit;
        }
        int before = Stars();
        MustTap(kUnitStats + bestStat + "/Upgrade/UpgradeButton/Button", 2);
        Wait(0.2);
        // A tap may land without buying anything. Without this check the same choice would come up
        // again round after round, and starsSpent would not match the wallet.
        if (Stars() >= before)
            throw Stop{"the unit panel took no stars for " + bestUnit + " " + bestStat};
        starsSpent += before - Stars();
    }
    MustTap("UI Root/UpperBar/BackButton");
    Wait(kPanelSeconds);
}

// Levels the skills evenly: each round raises the lowest open skill the gems pay for, and the
// earlier one in the list on a tie. With affordable skills at 3, 2 and 2 the second goes first,
// then the third. Apart from "none", the policy makes no difference here.
void Campaign::SpendGems() {
    SkillDataController* skills = Master::SkillData.Get();
    LevelDataController* levels = Master::LevelData.Get();
    if (policy == Policy::None || !skills || !levels) return;
    if (!Tap(std::string(kHome) + "/Tools/SkillButton")) return;
    Wait(kPanelSeconds);
    for (int round = 0; round < 100; ++round) {
        std::string best;
        int bestLevel = std::numeric_limits<int>::max();
        for (const auto& skill : skills->listSkillsData) {
            if (skill->UnlockAtLevel > levels->lastLevel + 1) continue;
            int level = skills->GetUpgradeSkillByID(skill->SkillID);
            if (level >= kMaxSkillLevel || skills->GetGemRequireUpgrade(skill->SkillID) > Gems())
                continue;
            if (level < bestLevel) {
                bestLevel = level;
                best = skill->SkillID;
            }
        }
        if (best.empty()) break;
        int before = Gems();
        MustTap("UI Root/Panels/SkillPanel/Skill_" + best + "/UpgradeButton/Button", 2);
        Wait(0.2);
        if (Gems() >= before) throw Stop{"the skill panel took no gems for skill " + best};
        gemsSpent += before - Gems();
    }
    MustTap("UI Root/UpperBar/BackButton");
    Wait(kPanelSeconds);
}

// Moves the wall clock past one refill period, plus a second of margin, instead of sitting it out,
// then runs frames so that the wallet can take notice. After ten such jumps without a point it
// gives up.
void Campaign::WaitForEnergy() {
    StatsController* wallet = Master::Stats.Get();
    for (int round = 0; wallet && wallet->Energy() < 1; ++round) {
        if (round == 10) throw Stop{"the energy does not come back"};
        // The player puts the phone down until a point has come back.
        vex::WallClock::Advance(wallet->minuteFillPerEnergy() * 60 + 1);
        Wait(1.5);
    }
}

void Campaign::StartLevel(int level) {
    WaitForEnergy();
    const std::string n = std::to_string(level);
    MustTap(std::string(kHome) + "/LevelSelect/LevelButtons/" + n + "/LevelSelect_" + n);
    if (!WaitUntil([&] { return InScene("Play"); }, 10))
        throw Stop{"level " + n + "'s button did not start the battle"};
}

// AutoPlayer does the fighting during the frames that WaitUntil runs; this only watches for the
// end. A defeat leaves by the menu button too, so the next try begins with a menu visit.
bool Campaign::PlayBattle(int level, Row& row) {
    AutoPlayer::ResetPlaced();
    LevelCompleteDialog* result = nullptr;
    bool ending = false;
    bool done = WaitUntil(
        [&] {
            if (engine.world.Find("Ending")) return ending = true;
            // Looked up anew on every pass, so the pointer used after the wait comes from the very
            // test that ended it, with no frame in between that could have destroyed the dialog.
            result = engine.world.FindObjectOfType<LevelCompleteDialog>();
            if (result && result->isButtonsReady) return true;
            // The unlock and rating dialogs the result chains in wait for the player; one on
            // its way out is waited for, not tapped again.
            if (result && !Dialogs::openDialogs.empty()) {
                for (const auto& handle : Dialogs::openDialogs)
                    if (vex::GameObject* d = handle.Get(); d && CloseButtonOf(d->name)) {
                        if (!Closing(d)) Tap(d->Path() + "/" + CloseButtonOf(d->name));
                        Wait(0.25);
                        break;
                    }
            }
            return false;
        },
        kBattleSeconds);
    if (!done) throw Stop{"level " + std::to_string(level) + " did not end"};
    // Read while the battle scene is still up, before the tap on the menu button leaves it.
    GameplayController* match = Master::Gameplay.Get();
    row.lost = match ? match->unitsDead : 0;
    if (ending) {
        // A negative count stands for the ending, which has no result dialog to read stars from;
        // Line prints it as "end". The level counts as won.
        row.stars = -1;
        PageThroughEnding();
        return true;
    }
    bool won = result->isVictory;
    row.stars = won ? result->numberOfStars : 0;
    // The buttons settle after they slide in; a tap that lands while they move is lost.
    bool left = WaitUntil(
        [&] {
            // The scene is checked before each wait and tap, so tapping stops once the battle
            // scene has gone.
            if (!InScene("Play")) return true;
            Wait(0.5);
            if (OpenDialog(Dialogs::DialogName::LevelCompleteDialog))
                Tap("Dialog Root/LevelCompleteDialog/AllButtons/Buttons/MenuButton");
            return false;
        },
        15);
    if (!left) throw Stop{"the result dialog's menu button does not lead to the menu"};
    return won;
}

// Taps through page after page until the title scene appears. The pause follows only a tap that
// was fed; otherwise the next frame tries again.
void Campaign::PageThroughEnding() {
    bool home = WaitUntil(
        [&] {
            if (InScene("FirstMenu")) return true;
            if (Tap("Ending/NextSequenceButton")) Wait(0.5);
            return false;
        },
        300);
    if (!home) throw Stop{"the ending did not lead back to the title"};
}

// Reliance is the gold placed per unit, halved after each battle, won or lost, so recent battles
// weigh most. From 1.0, four placements at a price of 50 give 0.5 + 200 = 200.5; a battle without
// that unit then leaves 100.25. A unit missing from the table is counted at 50.
void Campaign::FoldPlacements() {
    UnitDataController* units = Master::UnitData.Get();
    for (auto& [id, gold] : reliance) gold *= 0.5;
    for (const auto& [id, count] : AutoPlayer::Placed()) {
        int price = 50;
        if (units)
            for (const auto& unit : units->listUnitData)
                if (unit->UnitID == id) price = unit->Price;
        reliance[id] += static_cast<double>(count) * price;
    }
    AutoPlayer::ResetPlaced();
}

// Gives text such as "01:7 02:3; skills 2/1/1", where a unit's number is the sum of its five stat
// levels and units without upgrades are left out.
std::string Campaign::UpgradeState() const {
    std::string out;
    if (UnitDataController* units = Master::UnitData.Get())
        for (const auto& unit : units->listUnitData) {
            int total = 0;
            for (const char* stat : {"Damage", "Health", "AttackSpeed", "Range", "Critical"})
                total += units->GetCurrentUpgradedStats(unit->UnitID, stat);
            if (total > 0)
                out += (out.empty() ? "" : " ") + unit->UnitID + ":" + std::to_string(total);
        }
    if (out.empty()) out = "-";
    if (SkillDataController* skills = Master::SkillData.Get()) {
        std::string levels;
        for (const auto& skill : skills->listSkillsData)
            levels += vex::Concat({levels.empty() ? "" : "/",
                                   std::to_string(skills->GetUpgradeSkillByID(skill->SkillID))});
        out += "; skills " + levels;
    }
    return out;
}

std::string Campaign::Line(const Row& r) {
    char buffer[512];
    // The string made by to_string lives until the end of this whole call, so its pointer is valid
    // while snprintf reads it. A row longer than the buffer is cut off, not written past its end.
    std::snprintf(buffer, sizeof buffer, "| %d | %d | %s | %d | %s | %d | %d | %d | %d | %s |",
                  r.level, r.tries, r.stars < 0 ? "end" : std::to_string(r.stars).c_str(), r.lost,
                  r.placed.empty() ? "-" : r.placed.c_str(), r.starsEarned, r.starsSpent,
                  r.gemsEarned, r.gemsSpent, r.upgrades.c_str());
    return buffer;
}

// With no rows it yields just the heading, which Play prints at the start and then follows with
// each line as its level finishes.
std::string Campaign::Table(const std::vector<Row>& rows) {
    std::string out =
        "| level | tries | stars | lost | units placed | stars earned | stars spent | gems earned "
        "| gems spent | upgrade levels by unit; skills |\n|---|---|---|---|---|---|---|---|---|---|\n";
    for (const Row& r : rows) out += Line(r) + "\n";
    return out;
}
