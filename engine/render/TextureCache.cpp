/*
 * Turns resource paths into shared textures and remembers the outcome, failures included, in one
 * process-wide instance. Single look-ups and batches both follow the resource roots first, then
 * consult the path entries, then compare file bytes with an index of live textures, and decode
 * only what is new. The entries own their textures, while the content index holds weak pointers,
 * so being indexed keeps no picture alive. Textures come back here through DecodeAgain when their
 * pixels are needed later, and that route bypasses both tables. The remaining functions free or
 * measure what the entries hold.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace vex {

namespace {

// Asked at every look-up: an actor asks for its frame's picture every frame.
std::string_view WithoutImageExtension(std::string_view path) {
    // The length test comes first because size() - 4 is unsigned and would wrap for a shorter
    // path. "a.png" becomes "a", while a bare ".png" stays whole. The result views the caller's
    // characters, so it must not outlive them.
    if (path.size() <= 4 || path[path.size() - 4] != '.') return path;
    const std::string_view ext = path.substr(path.size() - 4);
    return ext == ".png" || ext == ".svg" ? path.substr(0, path.size() - 4) : path;
}

std::optional<std::string> ReadFile(const std::string& file) {
    std::string bytes;
    if (!PictureDecoder::ReadFile(file, bytes)) return std::nullopt;
    return bytes;
}

// A null result means the picture had no pixels and the warning is already logged, so callers just
// store it. A trimmed picture needs the longer constructor, which keeps the full size and the
// offset beside the smaller surface.
std::shared_ptr<Texture> TextureOf(const std::string& path, const std::string& file,
                                   PictureDecoder::Picture picture) {
    if (!picture.pixels) {
        Log::Warning("Texture " + path + ": " + file + " cannot be read: " + picture.error);
        return nullptr;
    }
    if (!picture.trimmed) return std::make_shared<Texture>(std::move(picture.pixels), path);
    return std::make_shared<Texture>(std::move(picture.pixels), path, picture.width,
                                     picture.height, picture.offset);
}

}  // namespace

// SHARE permits both finding a live texture with the same bytes and entering the new one in the
// index. LATER asks for a texture that knows only its size; when PngSize gives none, the file is
// decoded at once. Nothing is put into entries_ here: that is the caller's job.
std::shared_ptr<Texture> TextureCache::Decode(const std::string& path, bool share, bool later) {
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
    if (share)
        if (auto original = Instance().LiveWithBytes(hash, *bytes))
            return Texture::SharingPixelsOf(*original, path);
    std::shared_ptr<Texture> texture;
    if (auto size = later ? PictureDecoder::PngSize(*bytes) : std::nullopt)
        texture = Texture::Undecoded(path, size->x, size->y);
    else
        texture = TextureOf(path, *file, PictureDecoder::Decode(*file, *bytes));
    if (texture && share) Instance().Index(hash, *file, texture);
    return texture;
}

// Equal hashes only nominate candidates; each candidate's file is read again and compared in full.
// A file that can no longer be read gives nullopt, which equals no string, so it never matches.
std::shared_ptr<Texture> TextureCache::LiveWithBytes(size_t hash, const std::string& bytes) const {
    auto [first, last] = byContent_.equal_range(hash);
    for (auto it = first; it != last; ++it)
        if (auto original = it->second.texture.lock())
            if (ReadFile(it->second.file) == bytes) return original;
    return nullptr;
}

void TextureCache::Index(size_t hash, const std::string& file,
                         const std::shared_ptr<Texture>& texture) {
    // Forget the dead now and then, so the index stays the size of what is held.
    if (byContent_.size() >= purgeContentAt_) {
        std::erase_if(byContent_, [](const auto& e) { return e.second.texture.expired(); });
        // The next purge waits until the index has doubled, which keeps the cost per insertion
        // low: 300 survivors put it at 600, while 100 leave it at the floor of 256.
        purgeContentAt_ = std::max<size_t>(256, byContent_.size() * 2);
    }
    byContent_.emplace(hash, Content{file, texture});
}

std::vector<std::shared_ptr<Texture>> TextureCache::GetAll(const std::vector<std::string>& requested) {
    TextureCache& cache = Instance();
    cache.FollowRoots();
    // What is not cached yet, each path once, in the order asked.
    struct Pending {
        std::string path;
        std::string file;
        std::string bytes;
        bool read = false;
        size_t hash = 0;
        // Another pending picture (its index) or a live texture with the same bytes.
        std::optional<size_t> sameAs;
        std::shared_ptr<Texture> sameAsLive;
        PictureDecoder::Picture picture;
        std::optional<SDL_Point> size;  // decoded when first drawn: its size
    };
    std::vector<Pending> pending;
    std::set<std::string, std::less<>> asked;
    for (const std::string& one : requested) {
        std::string_view path = WithoutImageExtension(one);
        // A cached null counts as present too, so a known miss is neither looked up nor warned
        // about again.
        if (cache.entries_.count(path) || !asked.emplace(path).second) continue;
        auto file = Resources::Resolve(path, {".png", ".svg"});
        if (!file) {
            // The same warning and remembered miss as one at a time.
            cache.entries_.emplace(std::string(path), Decode(std::string(path), true, false));
            continue;
        }
        pending.emplace_back();
        pending.back().path = std::string(path);
        pending.back().file = *file;
    }
    // Each call writes only to its own element and PENDING does not grow meanwhile, so the calls
    // do not depend on each other's order.
    PictureDecoder::ForEach(pending.size(), [&pending](size_t i) {
        Pending& p = pending[i];
        p.read = PictureDecoder::ReadFile(p.file, p.bytes);
        if (p.read) p.hash = std::hash<std::string>{}(p.bytes);
    });
    // Identical files share one picture, as one at a time: the first of them is decoded.
    std::vector<size_t> toDecode;
    for (size_t i = 0; i < pending.size(); ++i) {
        Pending& p = pending[i];
        if (!p.read) continue;
        p.sameAsLive = cache.LiveWithBytes(p.hash, p.bytes);
        // Only a picture that is not itself a copy can be matched, so there are no chains: with
        // files A, B, A, A, both index 2 and index 3 point to 0. Since j < i, the original's
        // texture is already made when its copies are built below.
        for (size_t j = 0; j < i && !p.sameAsLive && !p.sameAs; ++j)
            if (pending[j].read && !pending[j].sameAs && !pending[j].sameAsLive &&
                pending[j].hash == p.hash && pending[j].bytes == p.bytes)
                p.sameAs = j;
        if (p.sameAsLive || p.sameAs) continue;
        if (cache.decodeOnFirstDraw_) p.size = PictureDecoder::PngSize(p.bytes);
        if (!p.size) toDecode.push_back(i);
    }
    PictureDecoder::ForEach(toDecode.size(), [&pending, &toDecode](size_t k) {
        Pending& p = pending[toDecode[k]];
        p.picture = PictureDecoder::Decode(p.file, p.bytes);
    });
    // Textures are made here, on the engine thread, in the order asked.
    std::vector<std::shared_ptr<Texture>> made(pending.size());
    for (size_t i = 0; i < pending.size(); ++i) {
        Pending& p = pending[i];
        if (!p.read) {
            Log::Warning("Texture " + p.path + ": " + p.file + " cannot be read");
        } else if (p.sameAsLive) {
            made[i] = Texture::SharingPixelsOf(*p.sameAsLive, p.path);
        } else if (p.sameAs) {
            // When the first of several identical files failed to decode, its copies stay null as
            // well, and only the first one logs a warning.
            if (made[*p.sameAs]) made[i] = Texture::SharingPixelsOf(*made[*p.sameAs], p.path);
        } else {
            made[i] = p.size ? Texture::Undecoded(p.path, p.size->x, p.size->y)
                             : TextureOf(p.path, p.file, std::move(p.picture));
            if (made[i]) cache.Index(p.hash, p.file, made[i]);
        }
        // Nulls are stored as well, so a failed file is not tried again until the entries are
        // cleared.
        cache.entries_.emplace(p.path, made[i]);
    }
    // Answers follow the request, repeats included, but failures are left out: the result can be
    // shorter than REQUESTED, and their indexes need not match.
    std::vector<std::shared_ptr<Texture>> found;
    for (const std::string& one : requested) {
        auto it = cache.entries_.find(WithoutImageExtension(one));
        if (it != cache.entries_.end() && it->second) found.push_back(it->second);
    }
    return found;
}


void TextureCache::FollowRoots() {
    if (rootsVersion_ == Resources::RootsVersion()) return;
    rootsVersion_ = Resources::RootsVersion();
    // A new version number with an unchanged list of roots keeps the cache. If the list differs,
    // the same path may name another file, so entries and index both go; textures held elsewhere
    // live on.
    if (roots_ == Resources::Roots()) return;
    entries_.clear();
    byContent_.clear();
    roots_ = Resources::Roots();
}

TextureCache& TextureCache::Instance() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<Texture> TextureCache::Get(std::string_view requested) {
    TextureCache& cache = Instance();
    cache.FollowRoots();
    std::string_view path = WithoutImageExtension(requested);
    // A hit may be null: that is a remembered failure.
    if (auto it = cache.entries_.find(path); it != cache.entries_.end()) return it->second;
    std::string key(path);
    auto texture = Decode(key, true, cache.decodeOnFirstDraw_);
    cache.entries_.emplace(key, texture);
    return texture;
}

void TextureCache::Clear() {
    Instance().entries_.clear();
    Instance().byContent_.clear();
}

size_t TextureCache::ReleaseUnused() {
    auto& entries = Instance().entries_;
    // A count of one means that only this map holds the texture, as the index's weak pointers do
    // not count. Null entries stay, so misses remain remembered.
    return std::erase_if(entries, [](const auto& entry) {
        return entry.second && entry.second.use_count() == 1;
    });
}

std::vector<std::shared_ptr<Texture>> TextureCache::DecodeFolderTree(const std::string& folder) {
    return GetAll(FolderTree(folder));
}

std::vector<std::string> TextureCache::FolderTree(const std::string& folder) {
    std::vector<std::string> paths;
    std::vector<std::string> pending{folder};
    while (!pending.empty()) {
        // The path is moved out before pop_back destroys its slot and before the pushes below can
        // reallocate the vector. Taking from the back visits the last listed subfolder first.
        const std::string path = std::move(pending.back());
        pending.pop_back();
        for (const std::string& name : Resources::ListFolder(path, {".png", ".svg"}))
            paths.push_back(path + "/" + name);
        for (const std::string& sub : Resources::ListSubfolders(path))
            pending.push_back(path + "/" + sub);
    }
    return paths;
}

std::shared_ptr<Texture> TextureCache::DecodeAgain(const std::string& path) {
    // Sharing must be off: the index could find the very texture that asks, whose pixels are gone,
    // and hand back another without any. Decoding later must be off too, or the caller would again
    // get a texture with no surface.
    return Decode(path, false, false);
}

void TextureCache::DecodeOnFirstDraw(bool on) {
    Instance().decodeOnFirstDraw_ = on;
}

bool TextureCache::DecodesOnFirstDraw() {
    return Instance().decodeOnFirstDraw_;
}

size_t TextureCache::Bytes() {
    std::vector<std::shared_ptr<Texture>> held;
    for (const auto& [path, texture] : Instance().entries_)
        if (texture && texture->HoldsPixels()) held.push_back(texture);
    // PixelBytes also reports released pixels, which is why only textures that hold theirs were
    // gathered.
    return DistinctPixelBytes(held);
}

size_t TextureCache::DistinctPixelBytes(const std::vector<std::shared_ptr<Texture>>& textures) {
    std::unordered_set<uint64_t> counted;
    size_t bytes = 0;
    // Two 64×64 textures with one PixelsId add 16384 bytes, not 32768.
    for (const auto& texture : textures)
        if (texture && counted.insert(texture->PixelsId()).second) bytes += texture->PixelBytes();
    return bytes;
}

size_t TextureCache::ReleaseAllPixels() {
    size_t released = 0;
    for (const auto& [path, texture] : Instance().entries_)
        if (texture && texture->HoldsPixels()) {
            // Textures that share a surface each drop their own reference and each add to the
            // count; the memory is freed when the last reference goes.
            texture->ReleasePixels();
            ++released;
        }
    return released;
}

size_t TextureCache::HeldCount() {
    size_t held = 0;
    // Remembered misses are not counted here, whereas Size() includes them.
    for (const auto& [path, texture] : Instance().entries_) held += texture != nullptr;
    return held;
}

std::vector<std::shared_ptr<Texture>> TextureCache::Largest(size_t count) {
    std::vector<std::shared_ptr<Texture>> held;
    for (const auto& [path, texture] : Instance().entries_)
        if (texture && texture->HoldsPixels()) held.push_back(texture);
    const size_t kept = std::min(count, held.size());
    std::partial_sort(held.begin(), held.begin() + ptrdiff_t(kept), held.end(),
                      [](const auto& a, const auto& b) {
                          // Ties are settled by path, so equal sizes come out in a stable order.
                          if (a->PixelBytes() != b->PixelBytes()) return a->PixelBytes() > b->PixelBytes();
                          return a->Path() < b->Path();
                      });
    held.resize(kept);
    return held;
}

size_t TextureCache::Size() {
    return Instance().entries_.size();
}

}  // namespace vex
