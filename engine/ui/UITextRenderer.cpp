#include "engine/ui/UITextRenderer.h"

#include <memory>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Resources.h"

namespace vex {

TextRenderer& UITextRenderer::Shared() {
    // The library must outlive the renderer: destroyed in reverse order of construction.
    static FontLibrary fonts([](std::string_view path) { return Resources::Resolve(path, {""}); });
    static TextRenderer renderer(fonts);
    return renderer;
}

}  // namespace vex
