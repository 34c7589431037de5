#pragma once

#include <cstddef>
#include <string>

namespace vex {

class Engine;

// What the process holds in memory, as log lines a run can be measured by: each scene's line
// comes kFramesAfterLoad frames after its load (the first scene's after the first frames), once
// its starts have run, its level art is decoded and its first frames are drawn.
//
//   Memory: scene Play, 60 frames in: 64.2 MiB resident (peak 70.1 MiB); decoded pictures
//   12.3 MiB in 340; window copies 20.1 MiB in 210
//
// The driver command `memory LABEL` logs the same line, as "Memory: LABEL: ...", at once.
//
// tools/memory-table.py reads these lines from a run in a window.
class MemoryReport {
public:
    static constexpr int kFramesAfterLoad = 60;

    // Adds the counting to the engine's render phase (after the frame is drawn).
    static void Install(Engine& engine);
    // Resident memory in MiB (VmRSS from /proc on Linux); negative where it cannot be read.
    static double ResidentMiB();
    // The highest resident memory of the run so far (VmHWM), the same way.
    static double PeakMiB();
    // The figures as one line, "LABEL: N MiB resident; ...".
    static std::string Line(Engine& engine, const std::string& label);
    // The decoded pictures holding the most pixels, "PATH N KiB, ..." largest first.
    static std::string LargestPictures(size_t count);
    // The window's largest copies of pictures the same way ("" headless).
    static std::string LargestCopies(Engine& engine, size_t count);
    // What the engine's caches hold: "decoded sounds 3.1 MiB; text cache 0.9 MiB in 74;
    // fonts open 1; log history 812 lines".
    static std::string Holders(Engine& engine);
    // Where the resident memory lies, from /proc/self/smaps and the allocator's own counts:
    // "heap 20.1 MiB (allocator, all arenas: 14.2 in use, 5.3 free, 2.0 in blocks of their
    // own); anonymous maps 8.1 MiB; shared memory 3.6 MiB; files 12.0 MiB; stack 0.1 MiB".
    // "" where smaps cannot be read.
    static std::string Breakdown();
};

}  // namespace vex
