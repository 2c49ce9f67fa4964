// The desktop window: its size, its mouse and keys, and the pace of its frames. The game fills the largest part of it
// that is between 3:4 and 9:21. It outlives restarts of the game, and must outlive every engine that it is given.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

class Engine;
struct SDL_KeyboardEvent;
struct SDL_Renderer;
struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

class Window {
public:
    // Without a size it is as tall as the desktop comfortably allows. Throws when there is no display.
    Window(const char* title, std::optional<Vec2> size);
    ~Window();

    // The pixels that the game fills.
    Vec2 GamePixels() const;
    // From now on the engine draws here.
    void Show(Engine& engine);
    // Reads a whole atlas page, so it waits until the first frame is up.
    void SetIcon(Engine& engine, std::string_view sprite);

    // Passes input, focus and size on to the engine. While minimised it waits a little for something to happen.
    void HandleEvents(Engine& engine);
    bool IsMinimised() const { return minimised_; }
    // By the close button, or by a signal to end.
    bool WasClosed() const { return closed_; }

    // Sleeps until the next frame is due, and answers the seconds since the last one, time spent minimised left out.
    float WaitForFrame(int framesPerSecond);

private:
    // Holds SDL's video subsystem open.
    struct Video {
        Video();
        ~Video();
    };

    Vec2 OutputPixels() const;
    Vec2 ToCanvas(const Engine& engine, int x, int y) const;
    void Handle(Engine& engine, const SDL_Event& event);
    void HandleWindowEvent(Engine& engine, const SDL_WindowEvent& event);
    static void HandleKey(const SDL_KeyboardEvent& key);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    double lastFrame_ = 0, nextFrame_ = 0;  // seconds on a steady clock
    bool minimised_ = false;
    bool closed_ = false;
};
