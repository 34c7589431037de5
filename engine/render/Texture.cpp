#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>

#include "engine/render/TextureCache.h"

namespace vex {

namespace {

uint64_t nextTextureId = 1;

// Made surfaces → their texture, while that texture lives (it holds the surface, so a live
// entry's key cannot be reused by another surface).
std::unordered_map<SDL_Surface*, std::weak_ptr<Texture>>& MadeTextures() {
    static std::unordered_map<SDL_Surface*, std::weak_ptr<Texture>> made;
    return made;
}

}  // namespace

Texture::Texture(std::shared_ptr<SDL_Surface> surface, std::string path)
    : surface_(std::move(surface)),
      path_(std::move(path)),
      id_(nextTextureId++),
      pixelsId_(id_),
      pixelsOwner_(std::make_shared<char>(0)) {
    if (surface_) {
        width_ = keptW_ = surface_->w;
        height_ = keptH_ = surface_->h;
    }
}

Texture::Texture(std::shared_ptr<SDL_Surface> surface, std::string path, int width, int height,
                 SDL_Point offset)
    : Texture(std::move(surface), std::move(path)) {
    width_ = width;
    height_ = height;
    offset_ = offset;
    // The kept part was cut to the opaque pixels.
    opaqueBounds_ = SDL_Rect{offset.x, offset.y, surface_ ? surface_->w : 0,
                             surface_ ? surface_->h : 0};
}

std::shared_ptr<Texture> Texture::SharingPixelsOf(const Texture& original, std::string path) {
    auto texture = std::make_shared<Texture>(original.surface_, std::move(path));
    texture->keptW_ = original.keptW_;
    texture->keptH_ = original.keptH_;
    texture->width_ = original.width_;
    texture->height_ = original.height_;
    texture->offset_ = original.offset_;
    texture->opaqueBounds_ = original.opaqueBounds_;
    texture->released_ = original.released_;
    // Its own file holds the same bytes: decoded, it gives the same picture.
    texture->undecoded_ = original.undecoded_;
    texture->pixelsId_ = original.pixelsId_;
    texture->pixelsOwner_ = original.pixelsOwner_;
    return texture;
}

std::shared_ptr<Texture> Texture::Undecoded(std::string path, int width, int height) {
    auto texture = std::make_shared<Texture>(nullptr, std::move(path));
    texture->width_ = width;
    texture->height_ = height;
    texture->undecoded_ = true;
    return texture;
}

void Texture::DecodeNow() const {
    if (!undecoded_) return;
    undecoded_ = false;
    std::shared_ptr<Texture> decoded = TextureCache::DecodeAgain(path_);
    // Its size was read from the file's header and may be in use already: only the same will do.
    if (!decoded || decoded->width_ != width_ || decoded->height_ != height_) return;
    surface_ = decoded->surface_;
    keptW_ = decoded->keptW_;
    keptH_ = decoded->keptH_;
    offset_ = decoded->offset_;
    opaqueBounds_ = decoded->opaqueBounds_;
}

SDL_Point Texture::SurfaceOffset() const {
    DecodeNow();
    return offset_;
}

bool Texture::Trimmed() const {
    DecodeNow();
    return keptW_ > 0 && (offset_.x != 0 || offset_.y != 0 || keptW_ != width_ || keptH_ != height_);
}

SDL_Surface* Texture::Surface() const {
    DecodeNow();
    if (!surface_ && keptW_ > 0 && !path_.empty()) {
        std::shared_ptr<Texture> again = TextureCache::DecodeAgain(path_);
        // The file may have changed under a running game; only the same picture will do.
        if (again && again->keptW_ == keptW_ && again->keptH_ == keptH_ &&
            again->offset_.x == offset_.x && again->offset_.y == offset_.y)
            surface_ = again->surface_;
    }
    return surface_.get();
}

void Texture::ReleasePixels() const {
    if (path_.empty() || !surface_) return;
    OpaqueBounds();  // needs the pixels: known from now on
    surface_.reset();
    released_ = true;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    return TextureCache::Get(path);
}

std::shared_ptr<Texture> Texture::FromSurface(const std::shared_ptr<SDL_Surface>& surface) {
    if (!surface) return nullptr;
    auto& made = MadeTextures();
    if (auto it = made.find(surface.get()); it != made.end())
        if (auto alive = it->second.lock()) return alive;
    // Forget the dead now and then so the map stays the size of what is shown.
    static size_t purgeAt = 64;
    if (made.size() >= purgeAt) {
        std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
        purgeAt = std::max<size_t>(64, made.size() * 2);
    }
    auto texture = std::make_shared<Texture>(surface, "");
    made[surface.get()] = texture;
    return texture;
}

SDL_Rect Texture::OpaqueBounds() const {
    DecodeNow();
    if (opaqueBounds_) return *opaqueBounds_;
    SDL_Rect whole{0, 0, width_, height_};
    SDL_Surface* s = surface_.get();
    if (!s || !s->format->Amask || s->format->BytesPerPixel != 4 || width_ <= 0 || height_ <= 0) {
        opaqueBounds_ = whole;
        return whole;
    }
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const Uint32 amask = s->format->Amask;
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width_; ++x)
            if (row[x] & amask) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = y;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    opaqueBounds_ = maxX < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
    return *opaqueBounds_;
}

std::string Texture::Name() const {
    size_t slash = path_.find_last_of('/');
    std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

}  // namespace vex
