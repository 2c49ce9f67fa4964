// The render devices that show their frames in a window, centred between black bars.
#pragma once

#include <memory>

#include "engine/draw/RenderDevice.h"

struct SDL_Renderer;

// Draws on the graphics card where the renderer has one that can do the job, and otherwise in memory.
// The renderer must outlive the device.
std::unique_ptr<RenderDevice> MakeWindowDevice(SDL_Renderer& renderer);
