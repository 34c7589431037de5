#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/UIWidget.h"

namespace vex {

// A picture too wide to hold whole (the level map's ground), kept as vertical strips of equal
// width in files "<texture>_0" to "<texture>_<tiles - 1>", left to right, and shown side by
// side over the widget's size as the one picture. Only what is near the screen holds memory:
// a strip is loaded and uploaded (Canvas::Prepare) once it comes within one strip's width of
// the area the canvas draws to, so a fling finds it ready; it is drawn while it reaches into
// that area; further away it holds neither decoded pixels nor a renderer's copy (its picture
// is marked Texture::DropsCopyWhenUnseen), and it comes back, decoded anew, when it nears the
// screen again. A widget that stops drawing (hidden, disabled) lets go of every strip's copy
// at the next frame's end, and of their pixels at once.
//
// Besides its own strip each file holds `overlap` columns of each neighbour (the first file
// only on its right, the last only on its left). The strips are drawn left to right, each over
// the columns it shares with the one before: a scaled draw rounds each edge to whole output
// pixels, and the shared columns keep such a seam from showing what lies below. The strips are
// placed along the widget's local x axis; a rotated widget picks its strips by their bounding
// boxes.
//
// Template fields (besides the widget's): texture ("Textures/UI/Menu/map_ground"), tiles (the
// number of files, 1 or more), overlap (columns, 0 or more).
class UITiledTexture : public UIWidget {
public:
    std::string texturePath;
    int tiles = 1;
    int overlap = 0;

    static void Fields(FieldTable<UITiledTexture>& t);
    VEX_COMPONENT(UITiledTexture)

    // The file of strip `index` ("<texture>_<index>").
    std::string TilePath(int index) const;
    // Strip `index`'s picture once it has been loaded (it came near the screen); null before,
    // and for a file that cannot be loaded (warned about once).
    std::shared_ptr<Texture> Tile(int index) const;
    int TileCount() const;

    void OnDisable() override;

protected:
    void DrawWidget(Canvas& canvas, Color tint) override;

private:
    // Loads strip `index` when it has not been tried yet; its picture (null when missing).
    const Texture* Load(int index);
    void ReleaseTilePixels(int index);

    struct Strip {
        std::shared_ptr<Texture> texture;
        bool tried = false;
    };
    std::vector<Strip> strips_;
    std::string stripsOf_;  // the texture path strips_ were made for
};

}  // namespace vex
