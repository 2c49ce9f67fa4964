#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

#include "engine/draw/Camera.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/SoftwareDevice.h"
#include "platform/sdl/WindowDevice.h"
#include "support/TestEngine.h"

namespace {

constexpr std::size_t Megabyte = std::size_t(1) << 20;
// A frame of the window, as the driver holds it for a texture.
constexpr std::size_t FrameBytes = std::size_t(1080) * 1920 * 4;

// The window's device on GL in memory, as SDL's offscreen video gives it, drawing the world through a camera that
// blooms when asked. Memory is counted as the C library's mapped blocks: the engine makes every block of a megabyte or
// more one of those, and so every texture of that size that the driver holds.
struct WindowDevice : testing::Test, TestEngine {
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the sanitizer's allocator takes the place of the C library's";
#endif
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        window = SDL_CreateWindow("test", 0, 0, 1080, 1920, SDL_WINDOW_HIDDEN);
        renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        SDL_RendererInfo info{};
        if (renderer) SDL_GetRendererInfo(renderer, &info);
        if (!renderer || std::string_view(info.name) != "opengl") GTEST_SKIP() << "no GL renderer in memory here";
        std::unique_ptr<RenderDevice> made = MakeWindowDevice(*renderer);
        device = made.get();
        engine.Get<Graphics>().SetDevice(std::move(made));
        engine.screen.pixels = {1080, 1920};
        camera = &Root().AddChild("camera").Add<Camera>();
    }

    void TearDown() override {
        if (device) engine.Get<Graphics>().SetDevice(std::make_unique<SoftwareDevice>());
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Draw(int frames, bool blooms) {
        camera->bloom.enabled = blooms;
        for (int i = 0; i < frames; ++i) engine.Get<Graphics>().DrawFrame();
    }

    static std::size_t Held() {
        return mallinfo2().hblkhd;
    }

    bool video = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    RenderDevice* device = nullptr;
    Camera* camera = nullptr;
};

TEST_F(WindowDevice, BloomKeepsNoCopyOfTheFrameAndLetsItsStepsGoOnceItEnds) {
    Draw(3, false);
    const std::size_t before = Held();
    Draw(3, true);
    // Bloom's steps come to a third of a frame; the driver keeps a little of what it built for their drawing.
    EXPECT_LT(Held(), before + FrameBytes * 3 / 4) << "a frame drawn aside is held while blooming";
    Draw(130, false);
    EXPECT_LT(Held(), before + 3 * Megabyte) << "what bloom drew into is still held";
}

}  // namespace
