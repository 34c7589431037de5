#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace vex {

namespace {

std::string_view WithoutImageExtension(std::string_view path) {
    for (std::string_view ext : {".png", ".svg"})
        if (path.size() > ext.size() && path.substr(path.size() - ext.size()) == ext)
            return path.substr(0, path.size() - ext.size());
    return path;
}

// The bytes of a file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

std::shared_ptr<Texture> DecodeBytes(const std::string& path, const std::string& file,
                                     const std::string& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    const bool svg = file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
    SDL_Surface* raw = source ? IMG_LoadTyped_RW(source, 1, svg ? "SVG" : "PNG") : nullptr;
    if (!raw) {
        Log::Warning("Texture " + path + ": " + file + " cannot be read: " + IMG_GetError());
        return nullptr;
    }
    // One pixel format for everything drawn (the text renderer's too), straight alpha.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!converted) {
        Log::Warning("Texture " + path + ": " + file + " cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    auto whole = std::make_shared<Texture>(
        std::shared_ptr<SDL_Surface>(converted, SDL_FreeSurface), path);
    // Only the opaque part is kept when the margins are worth it: a character's frame shares
    // one large canvas per action, most of it empty.
    SDL_Rect opaque = whole->OpaqueBounds();
    const int64_t area = int64_t(whole->Width()) * whole->Height();
    if (opaque.w <= 0 || opaque.h <= 0 || int64_t(opaque.w) * opaque.h * 4 > area * 3)
        return whole;
    SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(0, opaque.w, opaque.h, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (!kept) return whole;
    SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(converted, &opaque, kept, nullptr);
    return std::make_shared<Texture>(std::shared_ptr<SDL_Surface>(kept, SDL_FreeSurface), path,
                                     whole->Width(), whole->Height(), SDL_Point{opaque.x, opaque.y});
}

}  // namespace

std::shared_ptr<Texture> TextureCache::Decode(const std::string& path, bool share) {
    auto file = Resources::Resolve(path, {".png", ".svg"});
    if (!file) {
        Log::Warning("Texture " + path + " not found (no .png or .svg in the resource roots)");
        return nullptr;
    }
    std::optional<std::string> bytes = ReadFile(*file);
    if (!bytes) {
        Log::Warning("Texture " + path + ": " + *file + " cannot be read");
        return nullptr;
    }
    // A file identical to one already decoded (an actor's frames repeat to fill an action's
    // names) shares that picture; the bytes are compared, not only their hash.
    const size_t hash = std::hash<std::string>{}(*bytes);
    auto& sameContent = Instance().byContent_;
    if (share) {
        auto [first, last] = sameContent.equal_range(hash);
        for (auto it = first; it != last; ++it)
            if (auto original = it->second.texture.lock())
                if (ReadFile(it->second.file) == bytes)
                    return Texture::SharingPixelsOf(*original, path);
    }
    auto texture = DecodeBytes(path, *file, *bytes);
    if (texture && share) {
        // Forget the dead now and then, so the index stays the size of what is held.
        if (sameContent.size() >= Instance().purgeContentAt_) {
            std::erase_if(sameContent, [](const auto& e) { return e.second.texture.expired(); });
            Instance().purgeContentAt_ = std::max<size_t>(256, sameContent.size() * 2);
        }
        sameContent.emplace(hash, Content{*file, texture});
    }
    return texture;
}


TextureCache& TextureCache::Instance() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<Texture> TextureCache::Get(std::string_view requested) {
    TextureCache& cache = Instance();
    if (cache.roots_ != Resources::Roots()) {
        cache.entries_.clear();
        cache.byContent_.clear();
        cache.roots_ = Resources::Roots();
    }
    std::string_view path = WithoutImageExtension(requested);
    if (auto it = cache.entries_.find(path); it != cache.entries_.end()) return it->second;
    std::string key(path);
    auto texture = Decode(key, true);
    cache.entries_.emplace(key, texture);
    return texture;
}

void TextureCache::Clear() {
    Instance().entries_.clear();
    Instance().byContent_.clear();
}

size_t TextureCache::ReleaseUnused() {
    auto& entries = Instance().entries_;
    return std::erase_if(entries, [](const auto& entry) {
        return entry.second && entry.second.use_count() == 1;
    });
}

std::vector<std::shared_ptr<Texture>> TextureCache::DecodeFolderTree(const std::string& folder) {
    std::vector<std::shared_ptr<Texture>> decoded;
    std::vector<std::string> pending{folder};
    while (!pending.empty()) {
        const std::string path = std::move(pending.back());
        pending.pop_back();
        for (const std::string& name : Resources::ListFolder(path, {".png", ".svg"}))
            if (auto texture = Get(path + "/" + name)) decoded.push_back(std::move(texture));
        for (const std::string& sub : Resources::ListSubfolders(path))
            pending.push_back(path + "/" + sub);
    }
    return decoded;
}

std::shared_ptr<Texture> TextureCache::DecodeAgain(const std::string& path) {
    return Decode(path, false);
}

size_t TextureCache::Bytes() {
    std::vector<std::shared_ptr<Texture>> held;
    for (const auto& [path, texture] : Instance().entries_)
        if (texture && texture->HoldsPixels()) held.push_back(texture);
    return DistinctPixelBytes(held);
}

size_t TextureCache::DistinctPixelBytes(const std::vector<std::shared_ptr<Texture>>& textures) {
    std::unordered_set<uint64_t> counted;
    size_t bytes = 0;
    for (const auto& texture : textures)
        if (texture && counted.insert(texture->PixelsId()).second) bytes += texture->PixelBytes();
    return bytes;
}

size_t TextureCache::ReleaseAllPixels() {
    size_t released = 0;
    for (const auto& [path, texture] : Instance().entries_)
        if (texture && texture->HoldsPixels()) {
            texture->ReleasePixels();
            ++released;
        }
    return released;
}

size_t TextureCache::HeldCount() {
    size_t held = 0;
    for (const auto& [path, texture] : Instance().entries_) held += texture != nullptr;
    return held;
}

std::vector<std::shared_ptr<Texture>> TextureCache::Largest(size_t count) {
    std::vector<std::shared_ptr<Texture>> held;
    for (const auto& [path, texture] : Instance().entries_)
        if (texture && texture->HoldsPixels()) held.push_back(texture);
    const size_t kept = std::min(count, held.size());
    std::partial_sort(held.begin(), held.begin() + ptrdiff_t(kept), held.end(),
                      [](const auto& a, const auto& b) { return a->PixelBytes() > b->PixelBytes(); });
    held.resize(kept);
    return held;
}

size_t TextureCache::Size() {
    return Instance().entries_.size();
}

}  // namespace vex
