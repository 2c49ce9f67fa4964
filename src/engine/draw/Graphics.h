// Draws frames: the world through the main camera, then the overlays. Nothing is drawn, and no pixels are loaded,
// until the host asks for a frame.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/RenderDevice.h"

class Graphics : public Subsystem {
public:
    Graphics();

    // Replaces the software device that there is at first.
    void SetDevice(std::unique_ptr<RenderDevice> device);
    // Answers the number of draw calls.
    int DrawFrame();
    // The last frame. Throws unless the device draws into memory.
    const Bitmap& Frame() const;
    std::size_t TextureBytes() const;

    void TrimCaches() override;

private:
    std::unique_ptr<RenderDevice> device_;
    bool hasDrawn_ = false;
};

// Draws a frame into a PNG file and answers the number of draw calls. Throws when the file can't be written.
int SaveScreenshot(const std::filesystem::path& file);
