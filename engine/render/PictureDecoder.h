#pragma once

#include <SDL_rect.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;

namespace vex {

// Turns the bytes of a picture file into pixels, with no engine state: safe on any thread, the
// same bytes always giving the same pixels. PNG is read with libpng straight into the one
// pixel format everything is drawn in (ARGB8888, straight alpha); SVG through SDL_image.
class PictureDecoder {
public:
    struct Picture {
        // The kept pixels (ARGB8888): the whole picture, or only its opaque part when the
        // empty margins are worth cutting (a character's frame shares one large canvas per
        // action, most of it empty). None when the bytes could not be decoded.
        std::shared_ptr<SDL_Surface> pixels;
        int width = 0;  // the whole picture's size, in pixels
        int height = 0;
        SDL_Point offset{0, 0};  // where the kept pixels sit within it
        bool trimmed = false;
        // Why there are no pixels ("not a PNG file", libpng's message...).
        std::string error;
    };

    // FILE names the file the bytes came from: its extension chooses the format (".svg", else
    // PNG).
    static Picture Decode(const std::string& file, const std::string& bytes);
    // The size in pixels a PNG file's header gives (what Decode would give for a file that
    // decodes), without decoding it; none when the bytes do not start as a PNG file does or
    // the size is one Decode refuses.
    static std::optional<SDL_Point> PngSize(const std::string& bytes);
    // Decode refuses pictures wider or higher than this.
    static constexpr int kMaxSide = 16384;

    // Runs body(0) .. body(count - 1), each once, on at most ThreadsFor(count) threads (the
    // calling one among them), and returns once all have run. The threads are made for the
    // call and joined before it returns. BODY must not throw, and must touch only what its
    // index owns.
    static void ForEach(size_t count, const std::function<void(size_t)>& body);
    // Threads worth using for `count` pictures on this device: one per kPicturesPerThread,
    // at most the limit (kMaxThreads unless set), never more than the cores less one for the
    // rest of the machine, and at least one.
    static unsigned ThreadsFor(size_t count);
    static constexpr unsigned kMaxThreads = 4;
    static constexpr size_t kPicturesPerThread = 8;
    // The limit on threads from now on (1: everything on the calling thread); 0 restores
    // kMaxThreads.
    static void SetThreadLimit(unsigned threads);
    // The bytes of a file, or false when it cannot be read.
    static bool ReadFile(const std::string& file, std::string& bytes);
};

}  // namespace vex
