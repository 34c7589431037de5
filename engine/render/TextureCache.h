#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vex {

class Texture;

// Decoded textures by resource path. A texture stays while anything holds it (a sprite on a
// live object, a level's preloaded art); at a scene change ReleaseUnused lets go of the rest,
// so memory follows the scene. A path that found nothing is remembered as none, so it warns
// once. The cache empties itself when the resource roots change (tests point the roots at
// their own folders).
class TextureCache {
public:
    // See Texture::Load.
    static std::shared_ptr<Texture> Get(std::string_view path);
    static void Clear();
    // Drops every texture that nothing but the cache holds (misses are kept); returns how many
    // went. The engine calls it after a scene load, once the new scene's objects have woken.
    static size_t ReleaseUnused();
    // Decodes every texture in a resource folder and the folders under it (a character's
    // frames), so none is decoded the first time it shows; the caller holds what it returns
    // for as long as the art must stay (ReleaseUnused keeps what is held).
    // The files are decoded together on a few worker threads (PictureDecoder::ForEach),
    // which are joined before it returns: the same textures, in the same order, as one Get a
    // picture.
    static std::vector<std::shared_ptr<Texture>> DecodeFolderTree(const std::string& folder);
    // Get for every path, the ones not cached yet decoded together on a few worker threads;
    // returns the textures found, in the order asked (none left out, paths repeated as asked).
    // A file that cannot be decoded warns with its name and is remembered as none, as by Get.
    static std::vector<std::shared_ptr<Texture>> GetAll(const std::vector<std::string>& paths);
    // The picture paths in a resource folder and the folders under it.
    static std::vector<std::string> FolderTree(const std::string& folder);
    // The picture at PATH decoded anew, outside the cache (a texture whose pixels were
    // released); none when it cannot be.
    static std::shared_ptr<Texture> DecodeAgain(const std::string& path);
    // Lets go of the decoded pixels of every texture that holds them (Texture::ReleasePixels):
    // the window, which holds its own copy of all it has drawn, does this once a scene has
    // settled, so the pictures nothing has shown yet (a hidden panel's) hold nothing until they
    // show. Returns how many let go.
    static size_t ReleaseAllPixels();
    // The bytes of these textures' pixels, those shared between them counted once.
    static size_t DistinctPixelBytes(const std::vector<std::shared_ptr<Texture>>& textures);
    // Bytes of decoded pixels the cache holds now (released pixels left out, shared ones once).
    static size_t Bytes();
    // Entries (textures and remembered misses).
    static size_t Size();
    // From now on a PNG file whose header reads well becomes an Undecoded texture, decoded the
    // first time a renderer draws it, rather than at once: a run with no window draws only the
    // frames a screenshot or a pixel test asks for, and most of its pictures never. Off by
    // default; headless launches turn it on. Already cached textures stay as they are.
    static void DecodeOnFirstDraw(bool on);
    static bool DecodesOnFirstDraw();
    // Textures among them (misses left out).
    static size_t HeldCount();
    // The `count` textures holding the most decoded pixels now, largest first.
    static std::vector<std::shared_ptr<Texture>> Largest(size_t count);

private:
    static TextureCache& Instance();
    // SHARE: a file identical to a live texture's shares its pixels (Texture::SharingPixelsOf).
    // LATER: may give an Undecoded texture (DecodeOnFirstDraw).
    static std::shared_ptr<Texture> Decode(const std::string& path, bool share, bool later);
    // Remembers a decoded texture by its file's bytes for sharing.
    void Index(size_t hash, const std::string& file, const std::shared_ptr<Texture>& texture);
    // A live picture decoded from a file holding exactly these bytes (of this hash), if any.
    std::shared_ptr<Texture> LiveWithBytes(size_t hash, const std::string& bytes) const;
    // Empties the cache when the resource roots changed.
    void FollowRoots();
    struct Content {
        std::string file;  // the decoded file, to compare bytes with
        std::weak_ptr<Texture> texture;
    };
    // Looked up by a string_view of the path: an actor asks for its frame's picture every
    // frame.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };
    std::unordered_map<std::string, std::shared_ptr<Texture>, PathHash, std::equal_to<>> entries_;
    // Live decoded textures by the hash of their file's bytes.
    std::unordered_multimap<size_t, Content> byContent_;
    size_t purgeContentAt_ = 256;
    bool decodeOnFirstDraw_ = false;
    std::vector<std::string> roots_;
    uint64_t rootsVersion_ = 0;
};

}  // namespace vex
