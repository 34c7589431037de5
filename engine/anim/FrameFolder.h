#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace vex {

// The frames of a frame-by-frame animation: every texture (.png or .svg) directly in a resource
// folder, each named by its frame number.
class FrameFolder {
public:
    // "Textures/Effects/Mine" → its sprites ordered by their names read as whole numbers
    // ("2" before "10"; equal numbers such as "7" and "07" by name). Empty, with a warning, when
    // the folder does not exist or holds no texture. Throws LoadError when a name is not a
    // whole number (digits only), naming the folder and the file, before loading anything.
    static std::vector<Sprite> Load(const std::string& folderPath);
    // The same order, names only.
    static std::vector<std::string> OrderedNames(const std::string& folderPath);
};

}  // namespace vex
