/*
 * Turns the bytes of PNG or SVG files into ARGB8888 surfaces, cuts away large empty margins, and
 * spreads work over a few threads. Decode picks a reader by the file's extension, then measures
 * the opaque part of the result and may swap the whole surface for a smaller copy. PngSize looks
 * at the header alone and applies the same size limits as the PNG reader. ForEach asks ThreadsFor
 * how many threads to use, and the limit behind that answer is the only state kept between calls.
 */
#include "engine/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

namespace vex {

namespace {

// Atomic, so SetThreadLimit may run beside ThreadsFor. A ForEach already running keeps the count
// it asked for at its start.
std::atomic<unsigned> threadLimit{PictureDecoder::kMaxThreads};

// The length test comes first because the subtraction would wrap for a text shorter than END. Case
// matters: "a.SVG" does not end with ".svg".
bool EndsWith(const std::string& text, const char* end) {
    const size_t n = std::char_traits<char>::length(end);
    return text.size() >= n && text.compare(text.size() - n, n, end) == 0;
}

std::shared_ptr<SDL_Surface> Owned(SDL_Surface* surface) {
    return surface ? std::shared_ptr<SDL_Surface>(surface, SDL_FreeSurface) : nullptr;
}

// PNG bytes → ARGB8888 pixels, through libpng's own reader (no shared state: each call has
// its own png_image).
std::shared_ptr<SDL_Surface> DecodePng(const std::string& bytes, std::string& error) {
    // libpng wants the struct zeroed and its version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = image.message[0] ? image.message : "not a PNG file";
        png_image_free(&image);
        return nullptr;
    }
    // ARGB8888 is one 32-bit word a pixel: its bytes run B, G, R, A on a little-endian device.
    image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    // Only the header has been read here, so an oversized picture is refused before memory for its
    // pixels is allocated.
    if (image.width == 0 || image.height == 0 || image.width > PictureDecoder::kMaxSide ||
        image.height > PictureDecoder::kMaxSide) {
        error = "a picture of " + std::to_string(image.width) + "x" +
                std::to_string(image.height) + " pixels is refused";
        png_image_free(&image);
        return nullptr;
    }
    auto surface = Owned(SDL_CreateRGBSurfaceWithFormat(0, int(image.width), int(image.height), 32,
                                                        SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = SDL_GetError();
        png_image_free(&image);
        return nullptr;
    }
    // The surface's pitch is passed as the row stride, so padding at the end of a row is
    // respected. No background colour is needed, as the format keeps alpha.
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        error = image.message[0] ? image.message : "the pixels cannot be read";
        png_image_free(&image);
        return nullptr;
    }
    // A warning (a damaged ancillary chunk) still gives the pixels, as SDL_image did.
    png_image_free(&image);
    return surface;
}

std::shared_ptr<SDL_Surface> DecodeSvg(const std::string& bytes, std::string& error) {
    // The stream reads BYTES in place without a copy. The 1 in the next call makes SDL_image close
    // it, on failure too.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* raw = source ? IMG_LoadTyped_RW(source, 1, "SVG") : nullptr;
    if (!raw) {
        error = IMG_GetError();
        return nullptr;
    }
    auto converted = Owned(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(raw);
    if (!converted) error = SDL_GetError();
    return converted;
}

// The smallest rectangle holding every pixel whose alpha is not 0; empty when there is none.
SDL_Rect OpaqueBoundsOf(const SDL_Surface& s) {
    // The bounds start inside out, so the first opaque row sets them all, and a maxX still at -1
    // means no opaque pixel was met.
    int minX = s.w, minY = s.h, maxX = -1, maxY = -1;
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                          ptrdiff_t(y) * s.pitch);
        int x = 0;
        while (x < s.w && (row[x] & 0xff000000u) == 0) ++x;
        if (x == s.w) continue;
        // Needs no lower bound: the pixel at x is opaque and stops the scan.
        int last = s.w - 1;
        while ((row[last] & 0xff000000u) == 0) --last;
        minX = std::min(minX, x);
        maxX = std::max(maxX, last);
        minY = std::min(minY, y);
        maxY = y;
    }
    return maxX < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}  // namespace

PictureDecoder::Picture PictureDecoder::Decode(const std::string& file, const std::string& bytes) {
    Picture picture;
    std::shared_ptr<SDL_Surface> whole =
        EndsWith(file, ".svg") ? DecodeSvg(bytes, picture.error) : DecodePng(bytes, picture.error);
    if (!whole) {
        if (picture.error.empty()) picture.error = "cannot be decoded";
        return picture;
    }
    picture.width = whole->w;
    picture.height = whole->h;
    picture.pixels = whole;
    // Only the opaque part is kept when the margins are worth it (it is at most 3/4 of the
    // picture).
    const SDL_Rect opaque = OpaqueBoundsOf(*whole);
    // For a 100x100 picture the area is 10000: an opaque part of 80x90 gives 28800, not above
    // 30000, and is cut out; one of 80x95 gives 30400 and the whole is kept. A fully transparent
    // picture is kept whole too.
    const int64_t area = int64_t(whole->w) * whole->h;
    if (opaque.w <= 0 || opaque.h <= 0 || int64_t(opaque.w) * opaque.h * 4 > area * 3)
        return picture;
    auto kept = Owned(
        SDL_CreateRGBSurfaceWithFormat(0, opaque.w, opaque.h, 32, SDL_PIXELFORMAT_ARGB8888));
    // Trimming only saves memory, so without a second surface the whole picture is returned,
    // untrimmed and with no error.
    if (!kept) return picture;
    // Copied row by row because the two surfaces have different pitches; a pixel takes 4 bytes.
    for (int y = 0; y < opaque.h; ++y)
        std::copy_n(static_cast<const Uint8*>(whole->pixels) + ptrdiff_t(opaque.y + y) * whole->pitch +
                        ptrdiff_t(opaque.x) * 4,
                    size_t(opaque.w) * 4,
                    static_cast<Uint8*>(kept->pixels) + ptrdiff_t(y) * kept->pitch);
    // width and height keep the whole picture's size, so offset still places the kept pixels
    // within it.
    picture.pixels = kept;
    picture.offset = {opaque.x, opaque.y};
    picture.trimmed = true;
    return picture;
}

std::optional<SDL_Point> PictureDecoder::PngSize(const std::string& bytes) {
    // The signature, then the IHDR chunk: its length (13), its type, width and height as
    // big-endian 32-bit words.
    static constexpr unsigned char kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                               0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // 33 bytes are the 8 of the signature plus a complete IHDR chunk: length 4, type 4, data 13,
    // checksum 4.
    if (bytes.size() < 24 + 9 || bytes.compare(0, sizeof kStart, reinterpret_cast<const char*>(kStart),
                                                sizeof kStart) != 0)
        return std::nullopt;
    auto word = [&bytes](size_t at) {
        uint32_t w = 0;
        // The cast stops bytes above 0x7f from being sign-extended where char is signed. Bytes 0,
        // 0, 1, 44 give 300.
        for (size_t i = 0; i < 4; ++i) w = w << 8 | static_cast<unsigned char>(bytes[at + i]);
        return w;
    };
    const uint32_t width = word(16), height = word(20);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return SDL_Point{int(width), int(height)};
}

// BYTES is changed only on success. An empty file counts as read and gives empty bytes.
bool PictureDecoder::ReadFile(const std::string& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream read;
    read << in.rdbuf();
    if (in.bad()) return false;
    bytes = std::move(read).str();
    return true;
}

void PictureDecoder::SetThreadLimit(unsigned threads) {
    threadLimit = threads == 0 ? kMaxThreads : threads;
}

unsigned PictureDecoder::ThreadsFor(size_t count) {
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // Rounds up: 20 pictures want (20 + 7) / 8 = 3 threads. With 8 cores and the limit at 4, that
    // gives 3, while 100 pictures want 13 and get 4.
    const size_t wanted = (count + kPicturesPerThread - 1) / kPicturesPerThread;
    const size_t most = std::min<size_t>(threadLimit.load(), std::max(1u, cores - 1));
    return unsigned(std::max<size_t>(1, std::min(wanted, most)));
}

void PictureDecoder::ForEach(size_t count, const std::function<void(size_t)>& body) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each increment hands out a different index, so none runs twice, and a thread that drew
        // quick pictures simply takes more.
        for (size_t i = next++; i < count; i = next++) body(i);
    };
    std::vector<std::thread> helpers;
    const unsigned threads = ThreadsFor(count);
    // Starts at 1 because the calling thread does its share below.
    for (unsigned t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones there share the rest
        }
    }
    work();
    // The helpers use next and BODY by reference, so they must finish before this returns.
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace vex
