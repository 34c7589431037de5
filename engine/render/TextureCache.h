#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

class Texture;

// Decoded textures by resource path, for the life of the process (the game's art is small).
// A path that found nothing is remembered as none, so it warns once. The cache empties itself
// when the resource roots change (tests point the roots at their own folders).
class TextureCache {
public:
    // See Texture::Load.
    static std::shared_ptr<Texture> Get(std::string_view path);
    static void Clear();
    // Entries (textures and remembered misses).
    static size_t Size();

private:
    static TextureCache& Instance();
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> entries_;
    std::vector<std::string> roots_;
};

}  // namespace vex
