#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Figure.h"

// The one shape of a unit kind's character class, as GenUnits' WriteKind reads it: its
// proportions, its figure (plain or upgraded look), the poses of its four clips, and what it
// draws over a frame of an action (after the figure). The class's file defines the members.
#define VEX_ART_UNIT_CHARACTER(Name)                                                              \
    class Name {                                                                                  \
    public:                                                                                       \
        static HumanoidDef Proportions();                                                         \
        static Figure Build(bool upgraded);                                                       \
        static std::vector<Pose> Idle();                                                          \
        static std::vector<Pose> Shoot();                                                         \
        static std::vector<Pose> Reload();                                                        \
        static std::vector<Pose> Dead();                                                          \
        static void Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p, \
                            int frame, const Affine& place);                                      \
    }

// The same for a zombie kind, as GenEnemies' WriteKind reads it: one look, and the clips Idle,
// Walk, Attack and Dead.
#define VEX_ART_ZOMBIE_CHARACTER(Name)                                                            \
    class Name {                                                                                  \
    public:                                                                                       \
        static HumanoidDef Proportions();                                                         \
        static Figure Build();                                                                    \
        static std::vector<Pose> Idle();                                                          \
        static std::vector<Pose> Walk();                                                          \
        static std::vector<Pose> Attack();                                                        \
        static std::vector<Pose> Dead();                                                          \
        static void Overlay(const std::string& action, Canvas& c, const Figure& f, const Pose& p, \
                            int frame, const Affine& place);                                      \
    }

namespace vex::art {

// How big the battle's characters are drawn. A lane is 101 design pixels tall and a figure stands
// with its feet 6 px above the lane's lower edge, so its head must stay within 94 px of its feet
// (outlines included) and nothing may hang more than 6.5 px under them. The kinds share one scale
// (so their sizes compare as designed) unless a kind is too tall for it.
inline constexpr float kSheetScale = 0.86f;
inline constexpr float kSheetTallest = 94.0f;
inline constexpr float kSheetDeepest = 6.5f;
// How far a standing figure's soles and outlines reach under its feet, in figure pixels.
inline constexpr float kSoleDepth = 7.0f;

// Canvas shared by every frame of a kind, so frames swap by name without moving: the feet sit at
// `anchor` (canvas pixels) in every action.
struct SheetLayout {
    int width = 240;
    int height = 150;
    Vec2 anchor{120, 140};
    bool faceLeft = false;  // mirror the figure (its light stays top-left)
    float scale = 1.0f;     // figure design pixels to canvas pixels

    Affine Placement() const {
        return Affine::Translate(anchor) * Affine::ScaleBy(faceLeft ? -scale : scale, scale);
    }
};

// Draws extras over a frame (muzzle flashes): canvas, pose, frame index, figure placement.
using FrameOverlay = std::function<void(Canvas&, const Pose&, int, const Affine&)>;

// Extends an action to `count` frames so that every action folder of a kind holds the same frame
// names (the game swaps a sprite for the same-named one of the current action's folder): a
// looping action repeats from its start, any other holds its last pose.
std::vector<Pose> PadFrames(std::vector<Pose> poses, size_t count, bool loop);

// How far `figure` reaches in `pose`, drawn as a sheet draws it at `scale` (with `overlay` for
// frame `frame`, if any): `above` is the height of its topmost inked row over the feet,
// `below` the depth of its lowest under them (canvas pixels, outlines included).
struct Reach {
    float above = 0, below = 0;
};
Reach MeasureReach(const Figure& figure, const Pose& pose, float scale = 1.0f,
                   bool faceLeft = false, const FrameOverlay& overlay = {}, int frame = 0);

// A fall ends lying on the ground, not through it: each pose that reaches more than `deepest`
// design pixels under the feet is lifted until it reaches exactly that far (standing poses reach
// a few pixels under the feet with their soles and outlines).
std::vector<Pose> RestOnFloor(const Figure& figure, std::vector<Pose> poses, float deepest);

// The scale for one action of a kind's sheet: `layout.scale`, or less where a frame of `poses`
// as WriteFrames draws it (resting on the floor, with `overlay`) would stand more than
// `tallest` canvas pixels above its feet or sink more than `deepest` under them.
float FitScale(const Figure& figure, const std::vector<Pose>& poses, const SheetLayout& layout,
               const FrameOverlay& overlay, float tallest, float deepest);

// One action of a kind's sheet: its folder name and its frames' poses.
struct SheetAction {
    std::string name;
    std::vector<Pose> poses;
};
// The extras an action draws over its frames for one look; none when it draws nothing.
using OverlayFor = std::function<FrameOverlay(const std::string& action, const Figure& figure)>;

// The layout of a kind's sheet: `base` at kSheetScale, or smaller where a frame of any action
// of any look would not fit its lane (FitScale with kSheetTallest and kSheetDeepest).
SheetLayout FitKind(SheetLayout base, const std::vector<Figure>& looks,
                    const std::vector<SheetAction>& actions, const OverlayFor& overlayFor);

// Writes <dir>/0.png, 1.png, ... for the poses, each resting on the floor (RestOnFloor with
// kSoleDepth); false if any file failed.
bool WriteFrames(const std::string& dir, const Figure& figure, const std::vector<Pose>& poses,
                 const SheetLayout& layout, const FrameOverlay& overlay = {});

// Look of a card or icon frame.
struct CardStyle {
    Color frame;
    Color back;
    Color backDark;
    bool faceLeft = false;
    // Figure point (design px) shown at the portrait window's centre, and the portrait scale.
    Vec2 focus{0, -60};
    float scale = 1.3f;
};

// 128 x 168 card: framed portrait; `locked` greys it to a silhouette under a lock.
bool WriteCard(const std::string& file, const Figure& figure, const Pose& pose,
               const CardStyle& style, bool locked);
// 96 x 96 round badge with a head-and-shoulders portrait; `trim` colours the ring.
bool WriteIcon(const std::string& file, const Figure& figure, const Pose& pose,
               const CardStyle& style, Color trim, bool upgraded);

}  // namespace vex::art
