/*
 * Feeds mouse events to an SdlBackend window through SDL's own queue and checks what Input reports
 * frame by frame. A case queues its whole event list first, then each Frame call polls the window,
 * begins an input frame and takes a snapshot to compare. Input's state is static, so it is reset
 * around every test and before every case.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/sdl/SdlBackend.h"

namespace vex::test {
namespace {

// A window on SDL's dummy display, fed mouse events as the window system would queue them
// during one slow frame; each frame then reads what the game would.
class WindowPointer : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(window.Open("pointer test", error)) << error;
        // Opening the window can queue events of its own; they are pumped in and thrown away so
        // that the first frame sees just what the case queued.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Input::Reset();
    }
    void TearDown() override { Input::Reset(); }

    static void Queue(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the type decides which member holds the position. SDL_PushEvent
        // copies the event, which lets a local one be used.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }

    struct Seen {
        bool down, up, held;
        float x, y;
        bool operator==(const Seen&) const = default;
    };
    // One frame's poll, as the engine's frame does it.
    Seen Frame() {
        window.PollEvents(engine);
        Input::BeginFrame();
        Vec2 p = Input::PointerPosition();
        return {Input::PointerDown(), Input::PointerUp(), Input::PointerHeld(), p.x, p.y};
    }

    // PollEvents takes an Engine; this one has a headless backend of its own and the tests never
    // run it.
    Engine engine{std::make_unique<HeadlessBackend>(1.0 / 60)};
    SdlBackend window{1.0 / 60};
};

TEST_F(WindowPointer, EachFrameReadsOneEdgeWhereItHappened) {
    struct Event {
        Uint32 type;
        int x, y;
    };
    struct Case {
        const char* what;
        std::vector<Event> queued;  // all before the first frame
        std::vector<Seen> frames;
    };
    // An edge takes a frame of its own, while moves merge into it or into each other. In the drag
    // case four events make two frames: the first move is absorbed by the press at 90,115, and the
    // two later moves read as one position, 185,290.
    const Case cases[] = {
        {"a click: the press, then the release, at the button",
         {{SDL_MOUSEBUTTONDOWN, 100, 200}, {SDL_MOUSEBUTTONUP, 100, 200}},
         {{true, false, true, 100, 200}, {false, true, false, 100, 200}}},
        {"a click and a move away: the release is read at the button",
         {{SDL_MOUSEBUTTONDOWN, 100, 200}, {SDL_MOUSEBUTTONUP, 100, 200},
          {SDL_MOUSEMOTION, 600, 400}},
         {{true, false, true, 100, 200}, {false, true, false, 100, 200},
          {false, false, false, 600, 400}}},
        {"a press and the start of a drag: the press is read where it began",
         {{SDL_MOUSEMOTION, 90, 110}, {SDL_MOUSEBUTTONDOWN, 90, 115}, {SDL_MOUSEMOTION, 140, 180},
          {SDL_MOUSEMOTION, 185, 290}},
         {{true, false, true, 90, 115}, {false, false, true, 185, 290}}},
        {"a double tap: release, press, release, each in its turn",
         {{SDL_MOUSEBUTTONDOWN, 700, 300}, {SDL_MOUSEBUTTONUP, 700, 300},
          {SDL_MOUSEBUTTONDOWN, 702, 301}, {SDL_MOUSEBUTTONUP, 702, 301}},
         {{true, false, true, 700, 300}, {false, true, false, 700, 300},
          {true, false, true, 702, 301}, {false, true, false, 702, 301}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input::Reset();
        for (const Event& e : c.queued) Queue(e.type, e.x, e.y);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            Seen seen = Frame();
            EXPECT_EQ(seen, c.frames[i]) << "frame " << i + 1 << ": down " << seen.down << " up "
                                         << seen.up << " held " << seen.held << " at "
                                         << seen.x << "," << seen.y;
        }
        // Nothing is left over for a later frame.
        Seen after = Frame();
        // The held flag is left out because the drag case ends with the button still down.
        EXPECT_FALSE(after.down || after.up);
    }
}

}  // namespace
}  // namespace vex::test
