#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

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

std::shared_ptr<Texture> Decode(const std::string& path) {
    auto file = Resources::Resolve(path, {".png", ".svg"});
    if (!file) {
        Log::Warning("Texture " + path + " not found (no .png or .svg in the resource roots)");
        return nullptr;
    }
    SDL_Surface* raw = IMG_Load(file->c_str());
    if (!raw) {
        Log::Warning("Texture " + path + ": " + *file + " cannot be read: " + IMG_GetError());
        return nullptr;
    }
    // One pixel format for everything drawn (the text renderer's too), straight alpha.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!converted) {
        Log::Warning("Texture " + path + ": " + *file + " cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    return std::make_shared<Texture>(std::shared_ptr<SDL_Surface>(converted, SDL_FreeSurface),
                                     path);
}

}  // namespace

TextureCache& TextureCache::Instance() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<Texture> TextureCache::Get(std::string_view requested) {
    TextureCache& cache = Instance();
    if (cache.roots_ != Resources::Roots()) {
        cache.entries_.clear();
        cache.roots_ = Resources::Roots();
    }
    std::string_view path = WithoutImageExtension(requested);
    if (auto it = cache.entries_.find(path); it != cache.entries_.end()) return it->second;
    std::string key(path);
    auto texture = Decode(key);
    cache.entries_.emplace(key, texture);
    return texture;
}

void TextureCache::Clear() {
    Instance().entries_.clear();
}

size_t TextureCache::Size() {
    return Instance().entries_.size();
}

}  // namespace vex
