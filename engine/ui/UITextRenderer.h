#pragma once

namespace vex {

class TextRenderer;

// The text renderer labels share: one FontLibrary over the resource roots (Fonts/<name>.ttf,
// .otf or .ttc first, then installed fonts) and one TextRenderer with its surface cache, made
// on first use and kept for the life of the process.
class UITextRenderer {
public:
    static TextRenderer& Shared();
};

}  // namespace vex
