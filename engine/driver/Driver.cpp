/*
 * Plays a script against the engine one line at a time: RunStream reads a line, Tokenize splits
 * it, and Execute picks a branch by its first word. Commands that need time to pass go through
 * Frames or Seconds to Step, which counts frames for the whole life of the driver. Input commands
 * feed Input first and then run a frame, so that the game can react before the next line is read.
 * A Failure thrown anywhere below Execute is caught in RunStream and ends the script with exit
 * code 1, while LimitReached ends it with 0. RunStream fills quoted_ just before Execute reads it,
 * so the two belong to the same line.
 */
#include "engine/driver/Driver.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/Concat.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/WallClock.h"
#include "engine/input/Input.h"
#include "engine/platform/MemoryReport.h"
#include "engine/render/PixelCompare.h"
#include "engine/templates/ComponentRegistry.h"

namespace vex {

namespace {
// Thrown by Step when the frames limit would be passed; ends the script as a pass.
struct LimitReached {};
}  // namespace

namespace {

// Script text in a message: quoted, and cut short, so a runaway line is not echoed whole.
std::string Quote(const std::string& s) {
    // A text of exactly 80 bytes is shown whole; one of 200 bytes becomes its first 80 in quotes,
    // then "... (200 bytes)".
    if (s.size() <= Driver::kMaxQuoted) return Concat({"\"", s, "\""});
    return Concat({"\"", std::string_view(s).substr(0, Driver::kMaxQuoted), "\"... (",
                   std::to_string(s.size()), " bytes)"});
}

// The form without quotes or a byte count, used for the command name at the head of an error line.
std::string Shortened(const std::string& s) {
    return s.size() <= Driver::kMaxQuoted ? s : s.substr(0, Driver::kMaxQuoted) + "...";
}

// Reads one line of at most `limit` bytes into `line`; false at the end of the input. A longer
// line sets `tooLong` as soon as it passes the limit, and the rest of it is left unread.
bool ReadLine(std::istream& in, std::string& line, size_t limit, bool& tooLong) {
    line.clear();
    tooLong = false;
    // Reading from the buffer directly leaves the stream's state flags alone, so the end of the
    // input is known from the return value, not from the stream.
    std::streambuf* buffer = in.rdbuf();
    bool any = false;
    for (;;) {
        int c = buffer->sbumpc();
        // A last line without a newline still counts: "a\nb" gives "a", "b", then false, while
        // "a\n" gives "a", then false.
        if (c == std::char_traits<char>::eof()) return any;
        any = true;
        if (c == '\n') return true;
        // Tested before the byte is added and after the newline check, so a line of exactly
        // `limit` bytes passes. A '\r' before the newline counts towards the limit.
        if (line.size() == limit) {
            tooLong = true;
            return true;
        }
        line += char(c);
    }
}

// With two decimals, a move of less than 0.005 may not show in a dump.
std::string FormatNumber(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", double(v));
    return buffer;
}

}  // namespace

// Quotes and '#' have a meaning at the start of a token and are plain characters inside one. So
// "Lane#2" stays whole, which indexed paths rely on, while "tap A #2" ends after A.
bool Driver::Tokenize(const std::string& line, std::vector<std::string>& out,
                      std::vector<bool>* quoted) {
    out.clear();
    if (quoted) quoted->clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        if (line[i] == '#') break;
        std::string token;
        // Pushed before the token is read, so `quoted` runs parallel to `out` on success but has
        // one entry more when the quote turns out to be unterminated.
        if (quoted) quoted->push_back(line[i] == '"');
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    token += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    // The closing quote ends the token even with no space after it, so "a"b makes
                    // two tokens, a and b.
                    closed = true;
                    ++i;
                    break;
                } else {
                    token += line[i++];
                }
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) token += line[i++];
        }
        // An empty pair of quotes arrives here as an empty token, which lets a script pass an
        // empty argument.
        out.push_back(token);
    }
    return true;
}

// A script that cannot be opened gives 2, which sets it apart from the 1 of a script that failed
// while running.
int Driver::Run(const std::string& scriptPath) {
    std::error_code ec;
    // A folder opens as a stream that reads nothing, which would pass as an empty script.
    if (!std::filesystem::is_regular_file(scriptPath, ec)) {
        // The second look at the path just chooses the wording. Both calls take `ec`, so a file
        // system error does not throw.
        std::fprintf(stderr, "%s: cannot open the script (%s)\n", scriptPath.c_str(),
                     std::filesystem::exists(scriptPath, ec) ? "not a file" : "no such file");
        return 2;
    }
    // Binary mode hands line ends over untouched on every platform; RunStream drops the '\r'
    // itself.
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot open the script\n", scriptPath.c_str());
        return 2;
    }
    return RunStream(in, scriptPath);
}

// The label takes the place of the file name in error messages.
int Driver::RunText(const std::string& text, const std::string& label) {
    std::istringstream lines(text);
    return RunStream(lines, label);
}

// Reaching the end of the text, a quit and the frames limit all return 0 by way of the quit
// request at the bottom. A failure returns 1 at once and does not request a quit.
int Driver::RunStream(std::istream& lines, const std::string& label) {
    std::string line;
    int number = 0;
    bool tooLong = false;
    // quit_ is tested first, so no further line is taken from the stream after a quit. It is not
    // reset here: once set, later runs on this driver read nothing.
    while (!quit_ && ReadLine(lines, line, kMaxLineBytes, tooLong)) {
        ++number;
        // The rest of an overlong line is still in the stream and would be read as a new command,
        // so the script has to end here.
        if (tooLong) {
            std::fprintf(stderr, "%s:%d: the line is longer than %zu bytes\n", label.c_str(),
                         number, kMaxLineBytes);
            return 1;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> args;
        if (!Tokenize(line, args, &quoted_)) {
            std::fprintf(stderr, "%s:%d: unterminated quote\n", label.c_str(), number);
            return 1;
        }
        // Blank lines and comment lines are dropped after they were counted, so the numbers in
        // messages match the file.
        if (args.empty()) continue;
        try {
            Execute(args);
        } catch (const LimitReached&) {
            Log::Info("Frames limit of " + std::to_string(host_.framesLimit) + " reached at " +
                      label + ":" + std::to_string(number) + "; the script ends here");
            // Leaves the loop instead of returning, so that the engine is still asked to quit
            // below.
            break;
        } catch (const Failure& f) {
            std::fprintf(stderr, "%s:%d: %s: %s\n", label.c_str(), number,
                         Shortened(args[0]).c_str(), f.message.c_str());
            return 1;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s:%d: %s: %s\n", label.c_str(), number,
                         Shortened(args[0]).c_str(), e.what());
            return 1;
        }
        // The game may ask to quit by itself during a command's frames. The remaining lines are
        // then skipped and the run still returns 0.
        if (E().QuitRequested()) quit_ = true;
    }
    // Running out of lines also ends the game; the test avoids asking a second time.
    if (!E().QuitRequested()) E().RequestQuit();
    return 0;
}

void Driver::Step() {
    // Tested before the frame runs: with a limit of 3, three frames run and the fourth call
    // throws. A limit of 0 stops the first frame, and a negative one turns the test off.
    if (host_.framesLimit >= 0 && frames_ >= host_.framesLimit) throw LimitReached{};
    E().Frame();
    if (++frames_ == 1 && host_.onFirstFrame) host_.onFirstFrame();
}

// Stops early once a quit is requested, so commands may ask for a frame without testing for that
// themselves.
void Driver::Frames(int64_t count) {
    for (int64_t i = 0; i < count && !E().QuitRequested(); ++i) Step();
}

void Driver::Seconds(double seconds) {
    // The backend's step decides how many frames a second holds.
    if (seconds <= 0) return;
    double start = E().world.time.unscaledSinceStart;
    // The time is added up from steps and may end a hair below the target; the 1e-9 keeps such
    // rounding from costing an extra frame. With a step of 0.25 s, a wait of 0.5 s takes two
    // frames.
    for (int64_t frames = 0;
         !E().QuitRequested() && E().world.time.unscaledSinceStart - start + 1e-9 < seconds;
         ++frames) {
        // Without this bound the loop would not end if the clock stood still.
        if (frames == kMaxWaitFrames)
            throw Failure{"the step is too fine: " + std::to_string(seconds) +
                          " s took more than " + std::to_string(kMaxWaitFrames) + " frames"};
        Step();
    }
}

namespace {

// One step of a path: a name, and which of the same-named siblings (1 = the first). `indexed`
// is set when the step was written with "#k", which then counts only that parent's children.
struct PathStep {
    std::string name;
    int index = 1;
    // "Position#1" and "Position" differ: the first commits to the first match, the second may go
    // on to later siblings when the rest of the path fails below the first.
    bool indexed = false;
};

// "Lane_2/Position#3" into its steps; false (with `why`) for an index that is no whole number
// from 1 up. A "#" not followed by digits alone is part of the name.
bool SplitPath(const std::string& path, std::vector<PathStep>& steps, std::string& why) {
    steps.clear();
    // One leading slash is dropped, so "/A/B" and "A/B" give the same steps.
    size_t start = !path.empty() && path[0] == '/' ? 1 : 0;
    // With <= rather than <, a trailing slash gives a last step with an empty name, and an empty
    // path gives a single empty step.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        PathStep step{path.substr(start, slash - start)};
        // The last '#' is the one that counts: "A#1#2" is the second object named "A#1", and "A#"
        // is a plain name.
        size_t hash = step.name.rfind('#');
        if (hash != std::string::npos && hash + 1 < step.name.size() &&
            step.name.find_first_not_of("0123456789", hash + 1) == std::string::npos) {
            std::string digits = step.name.substr(hash + 1);
            int k = 0;
            // Nine digits stay below the largest 32-bit int, so a longer number is refused before
            // it is parsed. "#0" fails the k < 1 test.
            if (digits.size() > 9 || !FieldParse::ParseInt(digits, k) || k < 1) {
                why = "an index counts from 1 (\"#1\" is the first), not \"#" + digits + "\"";
                return false;
            }
            step.name.resize(hash);
            step.index = k;
            step.indexed = true;
        }
        steps.push_back(std::move(step));
        start = slash + 1;
    }
    return true;
}

bool Usable(const GameObject& o) { return !o.IsDestroyed() && o.ActiveInHierarchy(); }

}  // namespace

GameObject* Driver::Resolve(const std::string& path, std::string& why) {
    std::vector<PathStep> steps;
    if (!SplitPath(path, steps, why)) return nullptr;
    bool anyIndex = false;
    for (const PathStep& step : steps) anyIndex = anyIndex || step.indexed;
    // Paths without an index are left to the world's own lookup, and `why` stays as the caller
    // passed it.
    if (!anyIndex) return E().world.Find(path);

    // The most same-named siblings an indexed step found under any parent it was tried in,
    // for the message when its index lies past all of them.
    int mostFound = 0;
    const PathStep* shortStep = nullptr;
    if (steps.size() == 1) {
        // A bare name: the k-th active object of that name, depth first over the roots.
        int seen = 0;
        // Counts a parent before its children and carries `seen` on from root to root. An unusable
        // object hides its whole subtree. With roots A (child B) and B, "B#2" is the second root.
        std::function<GameObject*(GameObject&)> search = [&](GameObject& o) -> GameObject* {
            if (!Usable(o)) return nullptr;
            if (o.name == steps[0].name && ++seen == steps[0].index) return &o;
            for (const auto& child : o.Children())
                if (GameObject* found = search(*child)) return found;
            return nullptr;
        };
        for (const auto& root : E().world.Roots())
            if (GameObject* found = search(*root)) return found;
        // The search got here without a hit, so it has visited every usable object and `seen` is
        // the full count.
        why = "there are only " + std::to_string(seen) + " active objects named " +
              Quote(steps[0].name);
        return nullptr;
    }
    // Unindexed steps try every branch whose names match, as plain paths do; an indexed step
    // takes the k-th of its parent's active children of that name.
    std::function<GameObject*(const std::vector<std::shared_ptr<GameObject>>&, size_t)> walk =
        [&](const std::vector<std::shared_ptr<GameObject>>& siblings, size_t i) -> GameObject* {
        // Matches one step among siblings, then calls itself on the children for the next. For
        // "Lane/Position#3" with two lanes holding two and three Positions, the first lane falls
        // short and the search goes on to the second, whose third is returned.
        const PathStep& step = steps[i];
        int seen = 0;
        for (const auto& candidate : siblings) {
            if (!Usable(*candidate) || candidate->name != step.name) continue;
            ++seen;
            if (step.indexed && seen != step.index) continue;
            if (i + 1 == steps.size()) return candidate.get();
            if (GameObject* found = walk(candidate->Children(), i + 1)) return found;
            // The k-th sibling was tried and led nowhere; later ones have other numbers. Leaving
            // here keeps `seen` equal to the index, so the test below does not take this for a
            // shortage.
            if (step.indexed) break;
        }
        // With >= a parent that has no such child at all still records the step, since mostFound
        // starts at 0. On a tie the step seen last is the one reported.
        if (step.indexed && seen < step.index && seen >= mostFound) {
            mostFound = seen;
            shortStep = &step;
        }
        return nullptr;
    };
    if (GameObject* found = walk(E().world.Roots(), 0)) return found;
    // Stays null when no index fell short, as when a name further down the path is missing; the
    // caller then gets no reason.
    if (shortStep)
        why = "there are only " + std::to_string(mostFound) + " active objects named " +
              Quote(shortStep->name) + " side by side";
    return nullptr;
}

// Turns a miss into a Failure, so callers need no null check. They finish with the reference
// before they run another frame, in which the object could go away.
GameObject& Driver::Need(const std::string& path) {
    std::string why;
    GameObject* o = Resolve(path, why);
    if (!o) throw Failure{"no active object at " + Quote(path) + (why.empty() ? "" : ": " + why)};
    return *o;
}

Vec2 Driver::PointOf(const std::string& path) {
    GameObject& o = Need(path);
    // Stays empty both when the host side has set no screenPointOf and when that finds no point,
    // so the two cases share one message.
    std::optional<Vec2> p;
    if (E().screenPointOf) p = E().screenPointOf(o);
    if (!p) throw Failure{Quote(path) + " has no collider on screen"};
    return *p;
}

// Writes one line per object, indented by two spaces a level. An inactive or destroyed object is
// left out together with everything below it; an empty tag and layer 0 are not written.
std::string Driver::Dump() {
    std::ostringstream out;
    std::function<void(const GameObject&, int)> walk = [&](const GameObject& o, int depth) {
        if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
        Vec3 p = o.transform.Position();
        out << std::string(depth * 2, ' ') << o.name << " (" << FormatNumber(p.x) << ", "
            << FormatNumber(p.y) << ")";
        if (!o.tag.empty()) out << " tag=" << o.tag;
        if (o.layer != 0) out << " layer=" << Layers::Name(o.layer);
        for (const auto& c : o.Components()) {
            if (c->IsDestroyed()) continue;
            out << " [" << c->TypeName();
            if (!c->enabled()) out << " disabled";
            // Shown text goes through Quote, so a text over 80 bytes appears cut in the dump.
            if (const std::string* t = c->ShownText()) out << " " << Quote(*t);
            std::string info = c->DumpInfo();
            if (!info.empty()) out << " " << info;
            out << "]";
        }
        out << "\n";
        for (const auto& child : o.Children()) walk(*child, depth + 1);
    };
    out << "scene " << E().world.SceneName() << "\n";
    for (const auto& root : E().world.Roots()) walk(*root, 0);
    return out.str();
}

// Execute has checked the argument count: a[1] to a[4] are the region, a[5] is the reference and
// a[6], if present, the percentage. Checks run from cheap to costly, and a mismatch is the last
// thing that can fail.
void Driver::ExpectPixels(const std::vector<std::string>& a) {
    int box[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        if (!FieldParse::ParseInt(a[size_t(i) + 1], box[i]) || box[i] < 0)
            throw Failure{"a region is four whole numbers of design pixels, not " +
                          Quote(a[size_t(i) + 1])};
    // Negative numbers were refused above, so zero is the one empty size left.
    if (box[2] == 0 || box[3] == 0) throw Failure{"the region is empty"};
    double percent = kPixelPercent;
    if (a.size() > 6 && (!FieldParse::ParseDouble(a[6], percent) || percent < 0 || percent > 100))
        throw Failure{"PERCENT goes from 0 to 100, not " + Quote(a[6])};
    std::filesystem::path shot = a[5];
    // An absolute path bypasses the reference folder.
    if (!host_.referenceDir.empty() && shot.is_relative()) shot = host_.referenceDir / shot;
    std::string error;
    std::shared_ptr<SDL_Surface> reference = PixelCompare::LoadPng(shot.string(), error);
    if (!reference) throw Failure{"cannot read the reference " + Quote(shot.string()) + ": " + error};
    std::shared_ptr<SDL_Surface> shown = E().shownFrame ? E().shownFrame() : nullptr;
    if (!shown) throw Failure{"the frame cannot be read"};
    // The same region is read from both pictures, so their sizes have to agree before any pixel is
    // compared.
    if (shown->w != reference->w || shown->h != reference->h)
        throw Failure{Quote(shot.string()) + " is " + std::to_string(reference->w) + "x" +
                      std::to_string(reference->h) + ", the frame " + std::to_string(shown->w) +
                      "x" + std::to_string(shown->h)};
    SDL_Rect region{box[0], box[1], box[2], box[3]};
    if (region.x + region.w > shown->w || region.y + region.h > shown->h)
        throw Failure{"the region reaches outside the " + std::to_string(shown->w) + "x" +
                      std::to_string(shown->h) + " frame"};
    PixelDifference d = PixelCompare::Region(*shown, *reference, region);
    // The limit itself still passes: in a region of 100x50 pixels at 1 percent, 50 differing
    // pixels match and 51 do not.
    if (d.Percent() <= percent) return;
    char figures[160];
    std::snprintf(figures, sizeof figures, "%d of %d pixels (%.2f %%) differ, by up to %d", d.differing,
                  d.compared, d.Percent(), d.largest);
    // Only the bare name is kept, so "shots/menu.png" is saved as "menu-found.png" in the working
    // folder, not beside the reference.
    std::string found = std::filesystem::path(a[5]).stem().string() + "-found.png";
    // A picture that cannot be saved just drops the hint from the message; the mismatch is
    // reported either way.
    bool saved = PixelCompare::SaveRegion(*shown, region, found);
    throw Failure{std::string("the region does not match ") + Quote(a[5]) + ": " + figures +
                  (saved ? "; what is shown is in " + found : "")};
}

// Needs at least the command name in `a`; RunStream skips lines without one. Each branch checks
// its argument count first, so the indexing after it stays in range.
void Driver::Execute(const std::vector<std::string>& a) {
    const std::string& cmd = a[0];
    auto need = [&](size_t min, size_t max, const char* usage) {
        if (a.size() - 1 < min || a.size() - 1 > max) throw Failure{std::string("usage: ") + usage};
    };
    auto number = [&](const std::string& s) {
        float v = 0;
        if (!FieldParse::ParseFloat(s, v)) throw Failure{"not a finite number: " + Quote(s)};
        return v;
    };
    auto seconds = [&](const std::string& s) {
        double v = 0;
        if (!FieldParse::ParseDouble(s, v)) throw Failure{"not a finite number: " + Quote(s)};
        if (v < 0 || v > kMaxCommandSeconds)
            throw Failure{"seconds go from 0 to " + std::to_string(int(kMaxCommandSeconds)) +
                          " a command, not " + Quote(s)};
        return v;
    };

    if (cmd == "wait") {
        need(1, 1, "wait SECONDS");
        Seconds(seconds(a[1]));
    } else if (cmd == "frames") {
        need(1, 1, "frames N");
        int64_t count = 0;
        if (!FieldParse::ParseInt64(a[1], count) || count < 0 || count > kMaxCommandFrames)
            throw Failure{"frames go from 0 to " + std::to_string(kMaxCommandFrames) +
                          " a command, in whole numbers, not " + Quote(a[1])};
        Frames(count);
    } else if (cmd == "tap") {
        need(1, 1, "tap PATH");
        // The point is looked up once, so the release lands where the press did even if the object
        // moves in between.
        Vec2 p = PointOf(a[1]);
        Input::FeedPointerDown(p);
        // This frame separates press and release. Fed together, both edges would be read in one
        // frame, with the pointer no longer held.
        Frames(1);
        Input::FeedPointerUp(p);
        Frames(1);
    } else if (cmd == "tapxy") {
        need(2, 2, "tapxy X Y");
        Vec2 p{float(number(a[1])), float(number(a[2]))};
        Input::FeedPointerDown(p);
        Frames(1);
        Input::FeedPointerUp(p);
        Frames(1);
    } else if (cmd == "press") {
        need(1, 1, "press PATH");
        // Leaves the pointer held for the lines that follow, until a release, tap or drag lets it
        // go.
        Input::FeedPointerDown(PointOf(a[1]));
        Frames(1);
    } else if (cmd == "move") {
        need(1, 1, "move PATH");
        Input::FeedPointerMove(PointOf(a[1]));
        Frames(1);
    } else if (cmd == "release") {
        need(0, 0, "release");
        // Takes no path: the pointer goes up wherever the last feed left it.
        Input::FeedPointerUp(Input::PointerPosition());
        Frames(1);
    } else if (cmd == "drag" || cmd == "dragxy") {
        const bool xy = cmd == "dragxy";
        const size_t points = xy ? 4 : 2;
        if (xy)
            need(4, 5, "dragxy X Y X Y [SECONDS]");
        else
            need(2, 3, "drag PATH PATH [SECONDS]");
        // The optional duration follows the points, in a[3] for drag and in a[5] for dragxy.
        double duration = a.size() > points + 1 ? seconds(a[points + 1]) : 0.3;
        Vec2 from = xy ? Vec2{float(number(a[1])), float(number(a[2]))} : PointOf(a[1]);
        // Both ends are fixed before the press, so a target that moves during the drag is not
        // followed.
        Vec2 to = xy ? Vec2{float(number(a[3])), float(number(a[4]))} : PointOf(a[2]);
        Input::FeedPointerDown(from);
        Frames(1);
        double start = E().world.time.unscaledSinceStart;
        for (int64_t frames = 0; !E().QuitRequested(); ++frames) {
            if (frames == kMaxWaitFrames)
                throw Failure{"the step is too fine for a drag of " +
                              Quote(a.size() > points + 1 ? a[points + 1] : "0.3")};
            // The start time was taken after the press frame, so the first move has t = 0. For 0.5
            // s at a step of 0.25 s the moves are at t = 0, 0.5 and 1. A duration of 0 goes
            // straight to 1 and avoids the division.
            double t = duration > 0 ? (E().world.time.unscaledSinceStart - start) / duration : 1;
            // Steps seldom end exactly on the duration; the clamp keeps the last move from
            // overshooting the target.
            if (t > 1) t = 1;
            Input::FeedPointerMove(from + (to - from) * float(t));
            Frames(1);
            if (t >= 1) break;
        }
        Input::FeedPointerUp(to);
        Frames(1);
    } else if (cmd == "key") {
        need(1, 1, "key NAME");
        Input::FeedKey(a[1]);
        Frames(1);
    } else if (cmd == "language") {
        need(1, 1, "language en|zh-Hans|zh-Hant");
        auto language = ParseLanguage(a[1]);
        if (!language) throw Failure{"unknown language " + Quote(a[1])};
        E().language = *language;
    } else if (cmd == "clock") {
        need(1, 1, "clock \"YYYY-MM-DD HH:MM:SS\" | clock +SECONDS");
        // A sign with something after it means a shift, backwards too with '-'. A lone sign falls
        // through to the time parser.
        if (a[1].size() > 1 && (a[1][0] == '+' || a[1][0] == '-')) {
            int64_t delta = 0;
            if (!FieldParse::ParseInt64(a[1], delta))
                throw Failure{"not a whole number of seconds: " + Quote(a[1])};
            // The clock stays within the years its text form can show.
            static const int64_t earliest = *WallClock::Parse("0001-01-01 00:00:00");
            static const int64_t latest = *WallClock::Parse("9999-12-31 23:59:59");
            int64_t now = WallClock::Now(), to = 0;
            // The overflow test comes first, so `to` is compared with the bounds only when the sum
            // is valid.
            if (__builtin_add_overflow(now, delta, &to) || to < earliest || to > latest)
                throw Failure{"moves the clock outside the years 1 to 9999: " + Quote(a[1])};
            WallClock::Advance(delta);
        } else {
            auto t = WallClock::Parse(a[1]);
            if (!t) throw Failure{"not a time of the form \"YYYY-MM-DD HH:MM:SS\": " + Quote(a[1])};
            WallClock::Set(*t);
        }
    } else if (cmd == "pause" || cmd == "resume") {
        need(0, 0, "pause | resume");
        E().SendApplicationPause(cmd == "pause");
        Frames(1);
    } else if (cmd == "screenshot") {
        need(1, 1, "screenshot FILE");
        if (!E().screenshot || !E().screenshot(a[1])) throw Failure{"could not save " + Quote(a[1])};
    } else if (cmd == "memory") {
        need(1, 1, "memory LABEL");
        Log::Info(MemoryReport::Line(E(), "Memory: " + a[1]));
        Log::Info("Memory: " + a[1] + ": largest decoded pictures: " +
                  MemoryReport::LargestPictures(12));
        if (std::string copies = MemoryReport::LargestCopies(E(), 12); !copies.empty())
            Log::Info("Memory: " + a[1] + ": largest window copies: " + copies);
        Log::Info("Memory: " + a[1] + ": held by " + MemoryReport::Holders(E()));
        if (std::string where = MemoryReport::Breakdown(); !where.empty())
            Log::Info("Memory: " + a[1] + ": resident in " + where);
    } else if (cmd == "dump") {
        need(1, 1, "dump FILE");
        std::ofstream out(a[1]);
        if (!out) throw Failure{"cannot write " + Quote(a[1])};
        out << Dump();
    } else if (cmd == "set-pref") {
        need(2, 2, "set-pref KEY VALUE");
        int v = 0;
        // Index 2 is VALUE, as the command name has index 0. So 5 is stored as an integer and "5"
        // in quotes as text.
        if (quoted_[2]) E().prefs.SetString(a[1], a[2]);
        else if (FieldParse::ParseInt(a[2], v)) E().prefs.SetInt(a[1], v);
        else throw Failure{"a value is an integer, or text in quotes: " + Quote(a[2])};
        E().prefs.Save();
    } else if (cmd == "expect") {
        need(1, 1, "expect PATH");
        Need(a[1]);
    } else if (cmd == "expect-text") {
        need(2, 2, "expect-text PATH TEXT");
        GameObject& o = Need(a[1]);
        std::string found;
        bool any = false;
        for (const auto& c : o.Components())
            if (const std::string* t = c->ShownText()) {
                // One component with exactly this text is enough. Otherwise the message names the
                // text of the last component that shows one.
                if (*t == a[2]) return;
                found = *t;
                any = true;
            }
        throw Failure{any ? "found text " + Quote(found) : Quote(a[1]) + " shows no text"};
    } else if (cmd == "expect-pref") {
        need(2, 2, "expect-pref KEY VALUE");
        PrefStore& prefs = E().prefs;
        // Tested first because the reads below fall back to an empty text, which would let a
        // missing key pass for an expected "".
        if (!prefs.HasKey(a[1])) throw Failure{"no preference " + Quote(a[1])};
        int expected = 0;
        if (!quoted_[2] && FieldParse::ParseInt(a[2], expected)) {
            // An integer key reads back as the number; a text key as its text.
            if (std::optional<int> found = prefs.FindInt(a[1])) {
                if (*found != expected) throw Failure{"found " + std::to_string(*found)};
            } else {
                std::string text = prefs.GetString(a[1], "");
                // For a text key the argument is compared as written, not as the number parsed
                // from it.
                if (text != a[2]) throw Failure{"found " + Quote(text)};
            }
        } else {
            std::string text = prefs.GetString(a[1], "");
            if (text != a[2]) throw Failure{"found " + Quote(text)};
        }
    } else if (cmd == "expect-scene") {
        need(1, 1, "expect-scene NAME");
        if (E().world.SceneName() != a[1]) throw Failure{"the scene is " + Quote(E().world.SceneName())};
    } else if (cmd == "expect-log") {
        need(1, 1, "expect-log TEXT");
        if (!Log::Contains(a[1])) {
            const auto& history = Log::History();
            throw Failure{"no log line contains " + Quote(a[1]) + "; last line: " +
                          (history.empty() ? std::string("(none)") : Quote(history.back()))};
        }
    } else if (cmd == "expect-no-log") {
        need(1, 1, "expect-no-log TEXT");
        for (const std::string& line : Log::History())
            if (line.find(a[1]) != std::string::npos) throw Failure{"the log says " + Quote(line)};
    } else if (cmd == "expect-pixels") {
        need(5, 6, "expect-pixels X Y W H SHOT [PERCENT]");
        ExpectPixels(a);
    } else if (cmd == "restart") {
        need(0, 0, "restart");
        if (!host_.restart) throw Failure{"this host cannot restart"};
        // E() asks the host for the engine on each call, so the following lines work with whatever
        // engine the host supplies by then. The frame count runs on across the restart.
        host_.restart();
    } else if (cmd == "quit") {
        need(0, 0, "quit");
        E().RequestQuit();
        quit_ = true;
    } else {
        std::string failure;
        // Asked last, so a game command with the name of a built-in one is never reached. A false
        // return means the name is unknown; true with `failure` filled means the command ran and
        // failed.
        if (!host_.gameCommand || !host_.gameCommand(a, failure)) throw Failure{"unknown command"};
        if (!failure.empty()) throw Failure{failure};
    }
}

}  // namespace vex
