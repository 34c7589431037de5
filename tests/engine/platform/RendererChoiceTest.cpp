/*
 * Pins down how RendererChoice settles between software and accelerated drawing, using tables of
 * inputs and expected answers. Forced modes, and Auto with no GPU device, are settled by
 * BeforeProbe; Auto with one gets no answer there, and AfterProbe judges the pair of renderer
 * names instead. Both give a Decision whose reason text is checked as well as its flag.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/sdl/RendererChoice.h"

namespace vex::test {
namespace {

using Mode = RendererChoice::Mode;

// Sharing a word with a software name must not be enough: the AMD row contains LLVM and the Intel
// row Mesa, as software rows do, yet both are hardware. An empty name counts as not software.
TEST(RendererChoice, CpuRasterisersAreKnownByName) {
    struct Case {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RendererChoice::IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

TEST(RendererChoice, ForcedModesAndAMachineWithoutAGpuDecideBeforeAnyRendererIsMade) {
    struct Case {
        Mode mode;
        bool gpuDevice;
        bool decided;
        bool software;
    } cases[] = {
        {Mode::Software, true, true, true},     {Mode::Software, false, true, true},
        {Mode::Accelerated, true, true, false}, {Mode::Accelerated, false, true, false},
        {Mode::Auto, false, true, true},        {Mode::Auto, true, false, false},
    };
    for (const Case& c : cases) {
        auto decision = RendererChoice::BeforeProbe(c.mode, c.gpuDevice);
        SCOPED_TRACE(testing::Message() << int(c.mode) << " gpu=" << c.gpuDevice);
        ASSERT_EQ(decision.has_value(), c.decided);
        // Auto with a GPU has no decision to read, so the software column of that row is never
        // compared.
        if (!decision) continue;
        EXPECT_EQ(decision->software, c.software);
        EXPECT_FALSE(decision->reason.empty());
    }
}

// A GL name, where there is one, settles the answer: opengl with softpipe is software. With an
// empty GL name the SDL name is what remains, so direct3d11 is kept and software is not.
TEST(RendererChoice, TheAcceleratedRendererIsKeptOnlyOnARealGpu) {
    struct Case {
        const char* sdlRenderer;
        const char* glRenderer;
        bool software;
        const char* reasonHas;
    } cases[] = {
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true, "llvmpipe"},
        {"opengles2", "softpipe", true, "softpipe"},
        {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false, "Intel"},
        {"opengl", "", false, "opengl"},
        {"direct3d11", "", false, "direct3d11"},
        {"metal", "", false, "metal"},
        {"software", "", true, "only renderer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sdlRenderer + std::string(" / ") + c.glRenderer);
        RendererChoice::Decision d = RendererChoice::AfterProbe(c.sdlRenderer, c.glRenderer);
        EXPECT_EQ(d.software, c.software);
        EXPECT_NE(d.reason.find(c.reasonHas), std::string::npos) << d.reason;
    }
}

TEST(RendererChoice, ModesParse) {
    EXPECT_EQ(RendererChoice::Parse("auto"), Mode::Auto);
    EXPECT_EQ(RendererChoice::Parse("software"), Mode::Software);
    EXPECT_EQ(RendererChoice::Parse("accelerated"), Mode::Accelerated);
    EXPECT_EQ(RendererChoice::Parse("gpu"), std::nullopt);
}

}  // namespace
}  // namespace vex::test
