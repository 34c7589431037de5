/*
 * Runs small driver scripts against a test engine and checks the exit code, the text on stderr and
 * the state left in the engine. Scripts::Run is the common path: it builds a host from the
 * fixture's fields, runs the text under the name "t.vxs" and keeps what was printed. Derived
 * fixtures add labelled plates, a frame limit or a reference picture before calling it. The engine
 * outlives each Run, so changes to the world and preferences carry over within a test, while
 * fields such as `framesLimit` must be set before the call.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/device/WallClock.h"
#include "engine/driver/Driver.h"
#include "engine/ui/UILabel.h"
#include "engine/EngineFixture.h"

namespace vex::test {
namespace {

class Scripts : public EngineTest {
protected:
    // Frames last 0.05 s, which the frame counts in the tests below rest on. The button gets no
    // collider, and the `tap Button_Play` error case needs it that way.
    Scripts() : EngineTest(0.05) {
        GameObject* root = world().CreateObject("UI Root");
        world().CreateObject("Button_Play", root);
    }
    // Runs the script; returns the exit code and keeps what it printed.
    int Run(const std::string& text) {
        // Host and driver are made anew for each call and the fields are read here, so a test can
        // change them between runs. `firstFrames` is not reset and adds up over several runs.
        Driver::Host host;
        host.engine = [this]() -> Engine& { return engine; };
        host.gameCommand = gameCommand;
        host.referenceDir = referenceDir;
        host.framesLimit = framesLimit;
        host.onFirstFrame = [this] { ++firstFrames; };
        Driver driver(host);
        ::testing::internal::CaptureStderr();
        int code = driver.RunText(text, "t.vxs");
        // Replaces the text of the previous run, so check `printed` before calling Run again.
        printed = ::testing::internal::GetCapturedStderr();
        return code;
    }
    std::string printed;
    std::function<bool(const std::vector<std::string>&, std::string&)> gameCommand;
    std::string referenceDir;
    int64_t framesLimit = -1;
    int firstFrames = 0;
};

TEST_F(Scripts, PassingScriptExitsZero) {
    Log::ClearHistory();
    Log::Info("hello from the game");
    EXPECT_EQ(Run("# a comment\n"
                  "wait 0.5\n"
                  "frames 3\n"
                  "expect \"UI Root/Button_Play\"\n"
                  "set-pref Gem 12\n"
                  "set-pref Name \"42\"\n"
                  "expect-pref Gem 12\n"
                  "expect-pref Name \"42\"\n"
                  "expect-log \"hello from\"\n"
                  "expect-no-log \"goodbye\"\n"),
              0)
        << printed;
    EXPECT_EQ(engine.prefs.GetString("Name"), "42");
    // `wait 0.5` takes 10 frames of 0.05 s and `frames 3` takes three more: 13 * 0.05 = 0.65 s.
    // The other commands must take no simulated time for this to hold.
    EXPECT_NEAR(world().time.unscaledSinceStart, 0.65, 1e-9);
}

TEST_F(Scripts, ExpectNoLogFailsOnTheFirstLineThatHasTheTextAndQuotesIt) {
    Log::ClearHistory();
    Log::Info("the door opens");
    Log::Warning("the door sticks");
    Log::Warning("the door sticks again");
    EXPECT_NE(Run("expect-no-log \"door creaks\"\nexpect-no-log sticks\n"), 0) << printed;
    EXPECT_THAT(printed, ::testing::HasSubstr("t.vxs:2: expect-no-log: the log says \""));
    // The closing quote right after "sticks" shows that the earlier warning was quoted; the later
    // one would go on with " again".
    EXPECT_THAT(printed, ::testing::HasSubstr("the door sticks\""));
}

TEST_F(Scripts, IntegerPreferencesReadBackAsWrittenAtBothEndsOfTheRange) {
    struct Case {
        const char* key;
        const char* value;
        int stored;
    } cases[] = {{"Min", "-2147483648", INT32_MIN},
                 {"Max", "2147483647", INT32_MAX},
                 {"Zero", "0", 0},
                 {"MinusOne", "-1", -1}};
    // Each case adds a set-pref line and an expect-pref line, so the script checks the values
    // itself before the loop below reads them from the engine as integers.
    std::string script;
    for (const Case& c : cases)
        script += std::string("set-pref ") + c.key + " " + c.value + "\nexpect-pref " + c.key +
                  " " + c.value + "\n";
    EXPECT_EQ(Run(script), 0) << printed;
    for (const Case& c : cases) EXPECT_EQ(engine.prefs.FindInt(c.key), c.stored) << c.key;
}

// A script that must fail, and a fragment its error output must contain. The fragment may leave
// out the place or the end of the message when another case covers them.
struct ErrorCase {
    const char* script;
    const char* printed;
};
// Names the case in test listings instead of its bytes.
inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.script; }


class ScriptErrors : public Scripts, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ScriptErrors, NameTheLineAndWhatWasFound) {
    EXPECT_NE(Run(GetParam().script), 0);
    EXPECT_THAT(printed, ::testing::HasSubstr(GetParam().printed));
}

// Some cases also pin down the order and width of the checks. `drag A B 1e300` complains about the
// seconds although neither object exists, so numbers are checked before paths are looked up. 1e39
// is refused as not finite for a tap position because it exceeds the float range, whereas 1e300
// seconds is read and then found out of range. The last two clock offsets fit in 64 bits, so they
// get past parsing and must be caught when added to the time; +99999999999999999999 does not fit
// and fails earlier.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrors,
    ::testing::Values(
        ErrorCase{"frames 1\nfly away\n", "t.vxs:2: fly: unknown command"},
        ErrorCase{"expect Nowhere\n", "t.vxs:1: expect: no active object at \"Nowhere\""},
        ErrorCase{"tap Button_Play\n", "t.vxs:1: tap: \"Button_Play\" has no collider on screen"},
        ErrorCase{"set-pref Gem 3\n\nexpect-pref Gem 4\n", "t.vxs:3: expect-pref: found 3"},
        ErrorCase{"expect-pref Missing 1\n", "no preference \"Missing\""},
        // A text that spells a number is not the integer.
        ErrorCase{"set-pref K \"-2147483648\"\nexpect-pref K -2147483647\n",
                  "found \"-2147483648\""},
        ErrorCase{"expect-scene Menu\n", "expect-scene: the scene is \"\""},
        ErrorCase{"expect-log \"never said\"\n", "no log line contains \"never said\""},
        ErrorCase{"wait soon\n", "not a finite number: \"soon\""},
        ErrorCase{"expect \"unclosed\n", "t.vxs:1: unterminated quote"},
        ErrorCase{"clock 2026-13-01\n", "not a time"},
        ErrorCase{"set-pref Name Bob\n", "integer, or text in quotes"},
        ErrorCase{"language fr\n", "unknown language"},
        // Numbers: finite, in range of what they count, and at most an hour of simulated time.
        ErrorCase{"wait nan\n", "t.vxs:1: wait: not a finite number: \"nan\""},
        ErrorCase{"wait inf\n", "t.vxs:1: wait: not a finite number: \"inf\""},
        ErrorCase{"wait 1e12\n",
                  "t.vxs:1: wait: seconds go from 0 to 3600 a command, not \"1e12\""},
        ErrorCase{"wait -1\n", "t.vxs:1: wait: seconds go from 0 to 3600"},
        ErrorCase{"frames 1e9\n", "t.vxs:1: frames: frames go from 0 to 216000"},
        ErrorCase{"frames 216001\n", "t.vxs:1: frames: frames go from 0 to 216000"},
        ErrorCase{"frames -5\n", "t.vxs:1: frames: frames go from 0 to 216000"},
        ErrorCase{"frames 1e20\n",
                  "frames go from 0 to 216000 a command, in whole numbers, not \"1e20\""},
        ErrorCase{"frames nan\n", "frames go from 0 to 216000"},
        ErrorCase{"frames 2147483648\n", "frames go from 0 to 216000"},
        ErrorCase{"frames 1.5\n", "frames go from 0 to 216000"},
        ErrorCase{"drag A B 1e300\n", "t.vxs:1: drag: seconds go from 0 to 3600"},
        ErrorCase{"tapxy nan 10\n", "t.vxs:1: tapxy: not a finite number: \"nan\""},
        ErrorCase{"tapxy 10 1e39\n", "t.vxs:1: tapxy: not a finite number: \"1e39\""},
        ErrorCase{"clock +1e30\n", "t.vxs:1: clock: not a whole number of seconds: \"+1e30\""},
        ErrorCase{"clock +nan\n", "t.vxs:1: clock: not a whole number of seconds"},
        ErrorCase{"clock +99999999999999999999\n", "t.vxs:1: clock: not a whole number of seconds"},
        ErrorCase{"clock \"2026-01-01 00:00:00\"\nclock -9000000000000000000\n",
                  "t.vxs:2: clock: moves the clock outside the years 1 to 9999"},
        ErrorCase{"clock \"2026-01-01 00:00:00\"\nclock +9223372036854775807\n",
                  "t.vxs:2: clock: moves the clock outside the years 1 to 9999"}));

// A field of two lanes of three same-named plates, each plate labelled with its place, and one
// plate switched off: "#k" picks among the active siblings, in child order.
class IndexedPaths : public Scripts {
protected:
    IndexedPaths() {
        GameObject* field = world().CreateObject("Field");
        for (const char* lane : {"a", "b"}) {
            GameObject* laneObject = world().CreateObject(std::string("Lane_") + (lane[0] == 'a' ? "1" : "2"), field);
            for (int i = 1; i <= 3; ++i)
                world().CreateObject("Position", laneObject)->AddComponent<UILabel>()->SetText(lane + std::to_string(i));
        }
        // Child counts from 0, so this switches off "a2". The active plates, depth first, are then
        // a1, a3, b1, b2, b3, which makes `Position#3` b1 when searched over the whole scene.
        world().Find("Field/Lane_1")->Child(1)->SetActive(false);
    }
};

TEST_F(IndexedPaths, PickTheKthOfSameNamedSiblings) {
    struct Case {
        const char* path;
        const char* label;
    } cases[] = {
        {"Field/Lane_2/Position", "b1"},     // no index: the first, as before
        {"Field/Lane_2/Position#1", "b1"},   // the first
        {"Field/Lane_2/Position#3", "b3"},   // the last
        {"/Field/Lane_2#1/Position#2", "b2"},
        {"Field/Lane_1/Position#2", "a3"},   // the switched-off plate is not counted
        {"Position#3", "b1"},                // alone: depth first over the whole scene
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(std::string("expect-text \"") + c.path + "\" " + c.label + "\n"), 0)
            << c.path << ": " << printed;
}

// The count in the message covers active objects only: 3 in Lane_2, 2 in Lane_1 and 5 in the
// scene. When the parent itself is missing, as with Lane_3, the message names the path instead.
TEST_F(IndexedPaths, AnIndexPastTheLastSaysHowManyThereAre) {
    struct Case {
        const char* script;
        const char* printed;
    } cases[] = {
        {"tap Field/Lane_2/Position#4\n",
         "t.vxs:1: tap: no active object at \"Field/Lane_2/Position#4\": there are only 3 "
         "active objects named \"Position\" side by side"},
        {"expect Field/Lane_1/Position#3\n", "there are only 2 active objects named \"Position\""},
        {"expect Position#6\n", "there are only 5 active objects named \"Position\""},
        {"expect Field/Lane_2/Position#0\n", "an index counts from 1"},
        {"expect Field/Lane_3/Position#1\n", "no active object at \"Field/Lane_3/Position#1\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_THAT(printed, ::testing::HasSubstr(c.printed)) << c.script;
    }
}

TEST_F(Scripts, OverlongLinesAreRefusedAndQuotedShort) {
    // One byte over the limit. The line is refused by its length, and the error still carries its
    // line number.
    std::string huge(Driver::kMaxLineBytes + 1, 'x');
    EXPECT_EQ(Run("frames 1\n" + huge + "\nframes 1\n"), 1);
    EXPECT_THAT(printed, ::testing::HasSubstr("t.vxs:2: the line is longer than 65536 bytes"));
    EXPECT_LT(printed.size(), 200u);

    // Exactly at the limit, so the line is accepted and fails later as a command; the newline does
    // not count. The bound on `printed` shows that the 65536 bytes are not echoed in full.
    std::string longCommand(Driver::kMaxLineBytes, 'y');
    EXPECT_EQ(Run(longCommand + "\n"), 1);
    EXPECT_THAT(printed, ::testing::HasSubstr("t.vxs:1: yyy"));
    EXPECT_LT(printed.size(), 200u);

    // "expect " adds 7 bytes to the path's 65526, giving 65533, which stays within the limit. The
    // failure therefore comes from the path lookup, which shortens the path and states its full
    // length.
    std::string longPath(Driver::kMaxLineBytes - 10, 'z');
    EXPECT_EQ(Run("expect " + longPath + "\n"), 1);
    EXPECT_THAT(printed, ::testing::HasSubstr("(65526 bytes)"));
    EXPECT_LT(printed.size(), 300u);
}

TEST_F(Scripts, AScriptThatIsNoFileIsAnError) {
    Driver::Host host;
    host.engine = [this]() -> Engine& { return engine; };
    std::string folder = ::testing::TempDir();
    // The folder is a case of its own because on Linux a directory can be opened for reading and
    // only the read fails. Both give exit code 2, apart from the 1 of a failed command.
    for (const std::string& path : {folder, folder + "/no-such-script.vxs"}) {
        Driver driver(host);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(driver.Run(path), 2) << path;
        EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                    ::testing::HasSubstr("cannot open the script"));
    }
}

TEST_F(Scripts, ClockCommandsDriveTheSimulatedWallClock) {
    EXPECT_EQ(Run("clock \"2026-12-30 23:59:00\"\nwait 1\nclock +120\n"), 0) << printed;
    // 23:59:00 plus the waited second plus 120 gives 00:01:01 on the next day, so waiting moves
    // the simulated clock too.
    EXPECT_EQ(WallClock::Format(WallClock::Now()), "2026-12-31 00:01:01");
    // The wall clock is shared by the process, so it is handed back to real time for the tests
    // that follow.
    WallClock::UseRealTime();
}

TEST_F(Scripts, QuitRunsTheQuitHooksAndStops) {
    world().CreateObject("A")->AddComponent<Probe>();
    TakeTrace();
    // `fly away` would fail as an unknown command, so exit code 0 shows that nothing after `quit`
    // ran.
    EXPECT_EQ(Run("quit\nfly away\n"), 0);
    EXPECT_THAT(TakeTrace(), ::testing::Contains("A:Quit"));
}

// A frame limit with the frames that should really run and the exit code they lead to; -1 means no
// limit.
struct LimitCase {
    int64_t limit;
    int64_t framesRun;
    int exitCode;
};
class FramesLimit : public Scripts, public ::testing::WithParamInterface<LimitCase> {};

// The limit ends the run where it falls, as a pass on the quit path; the commands after it
// (here one that would fail) never run. The first frame is announced once.
TEST_P(FramesLimit, EndsTheScriptAsAPass) {
    const LimitCase c = GetParam();
    world().CreateObject("A")->AddComponent<Probe>();
    framesLimit = c.limit;
    // Only the difference is compared, so frames run before the script do not matter.
    const uint64_t before = world().time.frameCount;
    Log::ClearHistory();
    TakeTrace();
    EXPECT_EQ(Run("frames 4\nwait 0.15\nexpect Nowhere\n"), c.exitCode);
    EXPECT_EQ(int64_t(world().time.frameCount - before), c.framesRun);
    EXPECT_EQ(firstFrames, c.framesRun > 0 ? 1 : 0);
    // The log line and the quit hook mark a run ended by the limit. Exit code 1 here means that
    // the script got as far as `expect Nowhere` and failed there.
    EXPECT_EQ(Log::Contains("Frames limit of"), c.exitCode == 0);
    if (c.exitCode == 0) {
        EXPECT_THAT(TakeTrace(), ::testing::Contains("A:Quit"));
    }
}

// The script wants 4 + 0.15 / 0.05 = 7 frames. Limit 0 stops it before the first frame, 3 inside
// `frames` and 5 inside `wait`. Limit 7 is used up exactly but no eighth frame is asked for, so
// the script goes on to its failing command, just as it does with no limit.
INSTANTIATE_TEST_SUITE_P(Scripts, FramesLimit,
                         ::testing::Values(LimitCase{-1, 7, 1}, LimitCase{0, 0, 0},
                                           LimitCase{3, 3, 0}, LimitCase{5, 5, 0},
                                           LimitCase{7, 7, 1}));

TEST_F(Scripts, TheGameTakesTheCommandsTheEngineDoesNotKnow) {
    std::vector<std::vector<std::string>> seen;
    // The contract for a game command: false means the command is not the game's and leads to
    // "unknown command"; true means it was taken, and a filled `failure` makes the script fail
    // with that text behind the place and command name.
    gameCommand = [&seen](const std::vector<std::string>& args, std::string& failure) {
        if (args[0] != "autoplay") return false;
        seen.push_back(args);
        if (args.size() != 2) failure = "usage: autoplay on|off";
        return true;
    };
    EXPECT_EQ(Run("autoplay on\nwait 0.1\nautoplay \"off\"\n"), 0) << printed;
    // Stops the test here if a call is missing, as `seen[1]` below would then read past the end.
    // The second argument arrives without its quotes.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1][1], "off");
    EXPECT_NE(Run("autoplay\n"), 0);
    EXPECT_THAT(printed, ::testing::HasSubstr("t.vxs:1: autoplay: usage: autoplay on|off"));
    EXPECT_NE(Run("fly away\n"), 0);
    EXPECT_THAT(printed, ::testing::HasSubstr("t.vxs:1: fly: unknown command"));
}

// Valid texts must come back unchanged from Format. The refused ones cover a leap day in a common
// year, hour 24, a "T" separator, a month without its leading zero and empty text.
TEST(WallClockText, ParseAndFormatAreStrictAndRoundTrip) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {{"2026-12-30 05:47:58", true}, {"2024-02-29 00:00:00", true},
                 {"2023-02-29 00:00:00", false}, {"2026-12-30 24:00:00", false},
                 {"2026-12-30T05:47:58", false}, {"2026-1-30 05:47:58", false},
                 {"", false},                    {"1970-01-01 00:00:00", true}};
    for (const Case& c : cases) {
        auto t = WallClock::Parse(c.text);
        EXPECT_EQ(t.has_value(), c.valid) << c.text;
        if (t) {
            EXPECT_EQ(WallClock::Format(*t), c.text);
        }
    }
    // Fixes the unit and the origin, which a round trip alone would not show: one day of 86400 s
    // plus 1 s, counted from 1970-01-01.
    EXPECT_EQ(*WallClock::Parse("1970-01-02 00:00:01"), 86401);
}

}  // namespace
}  // namespace vex::test

namespace vex::test {
namespace {

// A design-size frame: a dark bar with a light "label" block in its left part, as a screen's
// upper bar shows its title; `withLabel` false is the same bar with the label gone.
std::shared_ptr<SDL_Surface> Frame(bool withLabel, Uint8 shade = 40) {
    // SDL_FreeSurface is the deleter, so the surface is freed with its last shared_ptr, be it
    // `shown` or a temporary.
    std::shared_ptr<SDL_Surface> s(
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, shade, shade / 2, 20));
    if (withLabel) {
        // Covers x 120 to 359 and y 20 to 59, which is 240 * 40 = 9600 pixels. The percentages and
        // regions in the tests below depend on this box.
        SDL_Rect label{120, 20, 240, 40};
        SDL_FillRect(s.get(), &label, SDL_MapRGB(s->format, 255, 243, 214));
    }
    return s;
}

// Gives the scripts a reference picture on disk and a frame to compare with it. Tests assign
// `shown` before Run; the engine hook reads it at each call, so it can be swapped between runs,
// and null stands for a frame that cannot be read.
class PixelScripts : public Scripts {
protected:
    PixelScripts() {
        // One folder a process: ctest runs the cases side by side.
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("vex-pixels-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        IMG_SavePNG(Frame(true).get(), (folder / "bar.png").c_str());
        referenceDir = folder.string();
        engine.shownFrame = [this] { return shown; };
        // The "-found" picture of a failed comparison is written to the working directory, so the
        // process moves into the test folder to have it land there and be deleted with the rest.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
    }
    ~PixelScripts() override {
        // Leaves the folder before deleting it, so later tests do not run in a directory that no
        // longer exists.
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder, previous;
    std::shared_ptr<SDL_Surface> shown;
};

TEST_F(PixelScripts, ARegionMatchesWithinTheToleranceAndAVanishedLabelFails) {
    // The frame as the reference shows it, and with a blend that rounds a little otherwise.
    for (Uint8 shade : {40, 60}) {
        // Shade 60 against the reference's 40 shifts red by 20 and green by 10 (30 against 20) and
        // leaves blue alone. That must still count as a match.
        shown = Frame(true, shade);
        EXPECT_EQ(Run("expect-pixels 0 0 1280 80 bar.png\n"), 0) << printed;
    }
    // The title gone: most of its box differs, so the bar fails, and what was shown is kept.
    shown = Frame(false);
    // The region has 400 * 80 = 32000 pixels and holds the whole label, so 9600 of them differ: 30
    // %.
    EXPECT_EQ(Run("expect-pixels 0 0 400 80 bar.png\n"), 1);
    EXPECT_THAT(printed, ::testing::HasSubstr("t.vxs:1: expect-pixels: the region does not "
                                              "match \"bar.png\": 9600 of 32000 pixels (30.00 %)"));
    EXPECT_THAT(printed, ::testing::HasSubstr("what is shown is in bar-found.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "bar-found.png"));
    // A region away from the label still matches; a looser percentage lets the gap through.
    EXPECT_EQ(Run("expect-pixels 400 0 880 80 bar.png\n"), 0) << printed;
    // The same 30 % difference passes once the script allows 31 %. The region in the check before
    // starts at x 400, right of the label's end at 360.
    EXPECT_EQ(Run("expect-pixels 0 0 400 80 bar.png 31\n"), 0) << printed;
}

TEST_F(PixelScripts, BadRegionsMissingShotsAndUnreadableFramesAreErrors) {
    shown = Frame(true);
    struct Case {
        const char* script;
        const char* printed;
    } cases[] = {
        {"expect-pixels 0 0 10 bar.png\n", "usage: expect-pixels X Y W H SHOT [PERCENT]"},
        {"expect-pixels 0 0 -4 10 bar.png\n", "four whole numbers of design pixels, not \"-4\""},
        {"expect-pixels 0 0 1.5 10 bar.png\n", "four whole numbers"},
        {"expect-pixels 0 0 0 10 bar.png\n", "the region is empty"},
        {"expect-pixels 1200 0 100 10 bar.png\n", "reaches outside the 1280x720 frame"},
        {"expect-pixels 0 0 10 10 bar.png 101\n", "PERCENT goes from 0 to 100"},
        {"expect-pixels 0 0 10 10 nowhere.png\n", "cannot read the reference"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_THAT(printed, ::testing::HasSubstr(c.printed)) << c.script;
    }
    // A 10x10 region would fit in this smaller picture, so the error shows that the sizes of the
    // whole reference and frame must agree.
    std::shared_ptr<SDL_Surface> small(
        SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    IMG_SavePNG(small.get(), (folder / "small.png").c_str());
    EXPECT_EQ(Run("expect-pixels 0 0 10 10 small.png\n"), 1);
    EXPECT_THAT(printed, ::testing::HasSubstr("is 640x360, the frame 1280x720"));
    // A null frame has to end in an error message and exit code 1.
    shown = nullptr;
    EXPECT_EQ(Run("expect-pixels 0 0 10 10 bar.png\n"), 1);
    EXPECT_THAT(printed, ::testing::HasSubstr("the frame cannot be read"));
}

}  // namespace
}  // namespace vex::test
