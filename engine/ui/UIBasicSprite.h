#pragma once

#include <string>

#include "engine/render/Canvas.h"
#include "engine/ui/UIWidget.h"

namespace vex {

// A widget that shows a picture that can be partly filled: the fill amount (0..1, kept in
// range) cuts it horizontally (from the left), vertically (from the bottom) or radially (a
// sweep from 12 o'clock, clockwise); `invert` fills from the other side. The base of UITexture
// and UISprite, which differ only in what they load.
//
// Template fields (besides the widget's): fillAmount, fillDirection ("Horizontal" | "Vertical"
// | "Radial360"), invert.
class UIBasicSprite : public UIWidget {
public:
    FillMode fillDirection = FillMode::Horizontal;
    bool invert = false;

    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a NaN keeps the current amount.
    void SetFillAmount(float amount);

    // The picture's resource path ("Textures/UI/gem_icon"); empty for none.
    virtual const std::string& TexturePath() const = 0;
    // Loads and shows another picture at once; the size stays (see MakePixelPerfect). An empty
    // path shows a plain rectangle of the widget's colour; a missing one shows nothing.
    virtual void SetTexture(const std::string& path) = 0;
    // Sets the size to the picture's size in pixels (one texture pixel per design pixel).
    void MakePixelPerfect();

    std::string DumpInfo() const override;

protected:
    template <class T>
    static void SpriteFields(FieldTable<T>& t);
    // Pixel size of what is shown; (0, 0) when nothing is.
    virtual Vec2 PictureSize() const = 0;
    DrawStyle Style(Color tint) const;

    float fillAmount_ = 1;
};

}  // namespace vex
