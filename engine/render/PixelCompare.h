#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace vex {

// How far a region of one picture is from the same region of another, pixel by pixel.
struct PixelDifference {
    int compared = 0;   // pixels in the region (cut to both pictures)
    int differing = 0;  // pixels with a colour channel further apart than the tolerance
    int largest = 0;    // the largest channel difference met, 0..255
    // differing as a percentage of compared (0 when nothing was compared).
    double Percent() const { return compared > 0 ? 100.0 * differing / compared : 0; }
};

// Compares pictures the way the driver's expect-pixels does: colour only (alpha is ignored,
// a frame on screen is opaque), in the pictures' own pixels, so both must have the same size
// for the region to mean the same place.
class PixelCompare {
public:
    // A channel may be this far apart and the pixel still counts as the same: renderers round
    // blends and filters differently, a vanished label or sprite moves pixels much further.
    static constexpr int kChannelTolerance = 48;

    // REGION (x, y from the top-left, in pixels) of FOUND against the same region of
    // REFERENCE. A region reaching outside either picture is cut to it.
    static PixelDifference Region(SDL_Surface& found, SDL_Surface& reference, SDL_Rect region,
                                  int channelTolerance = kChannelTolerance);

    // A copy of SURFACE in ARGB8888 (the frame's own format), or null when SDL cannot convert it.
    static std::shared_ptr<SDL_Surface> Argb(SDL_Surface& surface);
    // The PNG at PATH in ARGB8888; null (with `error` set) when it cannot be read.
    static std::shared_ptr<SDL_Surface> LoadPng(const std::string& path, std::string& error);
    // REGION of SURFACE saved as a PNG at PATH; false when it could not be written.
    static bool SaveRegion(SDL_Surface& surface, SDL_Rect region, const std::string& path);
};

}  // namespace vex
