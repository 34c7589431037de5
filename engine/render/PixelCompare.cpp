/*
 * Measures how far two pictures differ within a rectangle, and loads or saves the pictures
 * involved. Region converts both inputs to ARGB8888 through Argb, cuts the rectangle to both, and
 * counts the pixels whose colours are too far apart. LoadPng ends in the same format, while
 * SaveRegion cuts and copies from the surface it is given.
 */
#include "engine/render/PixelCompare.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

namespace vex {

namespace {

std::shared_ptr<SDL_Surface> Own(SDL_Surface* surface) {
    return std::shared_ptr<SDL_Surface>(surface, SDL_FreeSurface);
}

// REGION cut to SURFACE; empty when they do not meet.
SDL_Rect CutTo(const SDL_Surface& surface, SDL_Rect region) {
    SDL_Rect whole{0, 0, surface.w, surface.h}, cut{0, 0, 0, 0};
    if (!SDL_IntersectRect(&whole, &region, &cut)) return {0, 0, 0, 0};
    return cut;
}

}  // namespace

std::shared_ptr<SDL_Surface> PixelCompare::Argb(SDL_Surface& surface) {
    return Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

std::shared_ptr<SDL_Surface> PixelCompare::LoadPng(const std::string& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    std::shared_ptr<SDL_Surface> argb = Argb(*loaded);
    SDL_FreeSurface(loaded);
    if (!argb) error = SDL_GetError();
    return argb;
}

PixelDifference PixelCompare::Region(SDL_Surface& found, SDL_Surface& reference, SDL_Rect region,
                                     int channelTolerance) {
    PixelDifference d;
    // Working on converted copies lets the loop read 32-bit pixels whatever format the inputs
    // have.
    std::shared_ptr<SDL_Surface> a = Argb(found), b = Argb(reference);
    // The result then has compared at 0, for which Percent() is 0 as well; compared tells this
    // from a true match.
    if (!a || !b) return d;
    // With pictures 100 and 95 pixels wide, a region at x 90 of width 20 is cut to width 5.
    SDL_Rect cut = CutTo(*a, CutTo(*b, region));
    if (cut.w <= 0 || cut.h <= 0) return d;
    SDL_LockSurface(a.get());
    SDL_LockSurface(b.get());
    for (int y = cut.y; y < cut.y + cut.h; ++y) {
        const Uint32* rowA =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        const Uint32* rowB =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = cut.x; x < cut.x + cut.w; ++x) {
            int largest = 0;
            // Blue, green and red; alpha sits at shift 24 and is left out.
            for (int shift : {0, 8, 16}) {
                int ca = int((rowA[x] >> shift) & 0xff), cb = int((rowB[x] >> shift) & 0xff);
                largest = std::max(largest, std::abs(ca - cb));
            }
            ++d.compared;
            // A difference equal to the tolerance still passes: at 48, a channel 48 apart is the
            // same and 49 differs.
            d.differing += largest > channelTolerance;
            d.largest = std::max(d.largest, largest);
        }
    }
    SDL_UnlockSurface(b.get());
    SDL_UnlockSurface(a.get());
    return d;
}

bool PixelCompare::SaveRegion(SDL_Surface& surface, SDL_Rect region, const std::string& path) {
    SDL_Rect cut = CutTo(surface, region);
    if (cut.w <= 0 || cut.h <= 0) return false;
    std::shared_ptr<SDL_Surface> part =
        Own(SDL_CreateRGBSurfaceWithFormat(0, cut.w, cut.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!part) return false;
    // With blending on, translucent pixels would be mixed into the new empty surface and darkened;
    // this copies colour and alpha unchanged.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    bool copied = SDL_BlitSurface(&surface, &cut, part.get(), nullptr) == 0;
    return copied && IMG_SavePNG(part.get(), path.c_str()) == 0;
}

}  // namespace vex
