#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace vex {

// A picture to draw: pixels decoded once on the CPU, uploaded lazily to each renderer that
// draws it (each Canvas keeps its own GPU copy, so one Texture works in the window and in the
// headless software renderer alike, and needs no renderer to exist when it is loaded).
// Immutable after creation; always held through shared_ptr.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Takes the surface as it is (its pixel format is kept; SDL converts on upload).
    Texture(std::shared_ptr<SDL_Surface> surface, std::string path);
    // A picture of `width`×`height` pixels of which only `surface` is kept, placed at `offset`
    // within it: the rest is fully transparent (the empty margins of a character frame).
    Texture(std::shared_ptr<SDL_Surface> surface, std::string path, int width, int height,
            SDL_Point offset);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // By resource path without extension ("Textures/UI/gem_icon"): the first .png or .svg in
    // the resource roots, decoded with SDL_image and cached per path in TextureCache. None when
    // no file exists or it cannot be decoded (one warning per path; the none is cached too).
    // A trailing ".png" or ".svg" in `path` is ignored.
    static std::shared_ptr<Texture> Load(std::string_view path);

    // A texture over a surface the program made (TextRenderer output). While the returned
    // texture lives, the same surface yields the same texture, so a label that gets the same
    // cached surface every frame uploads it once. None for a null surface.
    static std::shared_ptr<Texture> FromSurface(const std::shared_ptr<SDL_Surface>& surface);

    // A picture of `width`×`height` pixels whose file (resource `path`) is not decoded yet: the
    // first call that needs its pixels or their place (Surface, SurfaceOffset, Trimmed,
    // OpaqueBounds) decodes it, exactly as TextureCache would have. A file that then cannot be
    // decoded (one warning) leaves a picture of that size with no pixels, which draws nothing.
    static std::shared_ptr<Texture> Undecoded(std::string path, int width, int height);
    // False until an Undecoded texture's file was decoded; true for every other texture.
    bool Decoded() const { return !undecoded_; }

    // Size in pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The resource path it was loaded from ("" for a made surface).
    const std::string& Path() const { return path_; }
    // The file name without folder and extension ("Textures/Skills/0" → "0").
    std::string Name() const;
    // The decoded pixels that are kept; read-only. The whole picture, or only its part at
    // SurfaceOffset() when the texture was trimmed (TextureCache trims its margins). Pixels
    // that were released (ReleasePixels) are decoded again from the file here.
    SDL_Surface* Surface() const;
    // Lets go of the pixels of a texture loaded from a file, once a renderer holds its own copy
    // (the window's canvas does this for every picture); Surface() decodes them again when
    // another renderer needs them. Textures made from surfaces keep theirs.
    void ReleasePixels() const;
    bool HoldsPixels() const { return surface_ != nullptr; }
    // Whether ReleasePixels ever let go of them (they may be held again since).
    bool PixelsWereReleased() const { return released_; }
    // A picture whose renderers' copies go at the end of the first frame that neither drew nor
    // prepared it, whatever its size (a map tile scrolled out of view, the door halves once they
    // have opened); drawn again, it is decoded and uploaded anew. Only a picture loaded from a
    // file can be; renderers read the mark at each frame's end. Not marked by default.
    void SetDropCopyWhenUnseen(bool drop) const { dropWhenUnseen_ = drop; }
    bool DropsCopyWhenUnseen() const { return dropWhenUnseen_; }
    // Bytes of the kept pixels (whether held now or not; 0 while not decoded yet).
    size_t PixelBytes() const { return size_t(keptW_) * size_t(keptH_) * 4; }
    SDL_Point SurfaceOffset() const;
    bool Trimmed() const;
    // The smallest rectangle (pixels, origin top-left) holding every pixel that is not fully
    // transparent; the whole texture when it has no alpha. Drawing only this part skips the
    // empty margins of character frames, which share one large canvas per action. Computed
    // once, on first use.
    SDL_Rect OpaqueBounds() const;
    // Unique per texture for the life of the process.
    uint64_t Id() const { return id_; }
    // Pictures decoded from identical files share their pixels: the same for all of them (the
    // first one's Id), and renderers key their GPU copies by it, so such a picture is held once
    // however many paths show it (an actor's padded frames). The copy may live while any of
    // them does (PixelsOwner).
    uint64_t PixelsId() const { return pixelsId_; }
    std::weak_ptr<const void> PixelsOwner() const { return pixelsOwner_; }
    // A texture for `path` showing exactly `original`'s picture, sharing its pixels (held or
    // not) and its renderers' copies.
    static std::shared_ptr<Texture> SharingPixelsOf(const Texture& original, std::string path);

private:
    // An Undecoded texture's file, decoded now (once).
    void DecodeNow() const;

    mutable std::shared_ptr<SDL_Surface> surface_;
    mutable int keptW_ = 0, keptH_ = 0;  // the kept pixels' size
    std::string path_;
    int width_ = 0;
    int height_ = 0;
    mutable SDL_Point offset_{0, 0};
    mutable std::optional<SDL_Rect> opaqueBounds_;
    mutable bool released_ = false;
    mutable bool undecoded_ = false;
    mutable bool dropWhenUnseen_ = false;  // a hint to renderers, not part of the picture
    uint64_t id_ = 0;
    uint64_t pixelsId_ = 0;
    std::shared_ptr<const void> pixelsOwner_;  // held by every texture sharing the pixels
};

}  // namespace vex
