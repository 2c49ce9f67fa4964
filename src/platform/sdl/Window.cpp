/*
 * Opens a window with an SDL renderer, turns SDL's events into pointer input and engine state, and
 * paces the frames. Show comes first, as it gives the engine its render device and starts the
 * frame clock. After that, HandleEvents drains the event queue and sets the engine's screen size,
 * and WaitForFrame sleeps and measures the time passed. Both share lastFrame_, which is how time
 * spent minimised stays out of the measured frame.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/draw/Atlas.h"
#include "engine/draw/Graphics.h"
#include "engine/ui/Pointer.h"
#include "platform/sdl/WindowDevice.h"

namespace {

// Width over height, so the widest has the larger number.
constexpr float WidestAspect = 3.f / 4, NarrowestAspect = 9.f / 21;
constexpr float ShareOfDesktop = 0.92f;  // leaves room for the title bar
constexpr int SmallestWidth = 270, SmallestHeight = 480;
constexpr int MinimisedWaitMilliseconds = 200;

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Vec2 SizeThatFitsDesktop() {
    // This size stands if SDL can't tell the desktop's.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 design{Screen::DesignWidth, Screen::DesignHeight};
    // The tighter of the two ratios decides, so that both sides fit and the design's shape is
    // kept.
    return design * std::min(desktop.w / design.x, desktop.h / design.y) * ShareOfDesktop;
}

void ShowIcon(SDL_Window* window, Bitmap icon) {
    // The surface borrows the bitmap's pixels without copying them, so `icon` must live until the
    // surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// Text input is on only while it is wanted: it brings up input methods and on-screen keyboards.
void SetTextInput(bool wanted) {
    if (wanted == bool(SDL_IsTextInputActive())) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

Window::Video::Video() {
    // Hints go before the subsystem starts, which reads them then. Without this one SDL would hold
    // the screen saver off from the start, and not just once KeepScreenAwake asks for it.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
    // SDL falls back on drivers that show nothing. That is no use to a player who didn't ask for one.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("there is no display");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The order of the members matters: video_ is up before the window is made, and at the end the
// renderer goes first, then the window, then video.
Window::Window(const char* title, std::optional<Vec2> size)
    : window_(nullptr, SDL_DestroyWindow), renderer_(nullptr, SDL_DestroyRenderer) {
    const Vec2 points = size.value_or(SizeThatFitsDesktop());
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Nearest<int>(points.x),
                                   Nearest<int>(points.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) Fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), SmallestWidth, SmallestHeight);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) Fail("cannot draw in the window");
    SDL_RenderSetVSync(renderer_.get(), 1);
}

Window::~Window() = default;

Vec2 Window::GamePixels() const {
    const Vec2 output = OutputPixels();
    // Each side is cut to what the other allows. An output of 1920x1080 gives 810x1080, with bars
    // at the sides; 400x1000 gives 400x933, with bars above and below. The floor of 1 keeps a tiny
    // output from giving a size of zero.
    return glm::max(glm::round(glm::min(output, Vec2(output.y * WidestAspect, output.x / NarrowestAspect))), 1.f);
}

void Window::Show(Engine& engine) {
    engine.Get<Graphics>().SetDevice(MakeWindowDevice(*renderer_));
    // The time that loading took before this is not counted in the first frame.
    lastFrame_ = SteadySeconds();
}

void Window::SetIcon(Engine& engine, std::string_view sprite) {
    ShowIcon(window_.get(), engine.Get<Atlas>().ReadPixels(Sprite::Get(sprite)));
}

void Window::HandleEvents(Engine& engine) {
    if (minimised_) {
        // Given no event to fill, SDL leaves the one it waited for in the queue, and the loop
        // below handles it.
        SDL_WaitEventTimeout(nullptr, MinimisedWaitMilliseconds);
        lastFrame_ = SteadySeconds();
    }
    SetTextInput(Pointer::Get().WantsText());
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(engine, event);
    // Set after the events, so that a resize counts in this same frame. While minimised the last
    // size is kept.
    if (!minimised_) engine.screen.pixels = GamePixels();
}

// At 60 frames a second a deadline of 10.000 is followed by 10.017 and 10.033, even if the first
// sleep ends at 10.018. A frame that runs on to 10.050 moves the deadline there, so no burst of
// short frames follows to catch up.
float Window::WaitForFrame(int framesPerSecond) {
    // Deadlines add up, so that sleeping a little too long doesn't lower the rate.
    nextFrame_ = std::max(nextFrame_ + 1.0 / std::max(framesPerSecond, 1), SteadySeconds());
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - SteadySeconds()));
    const double now = SteadySeconds();
    return float(now - std::exchange(lastFrame_, now));
}

Vec2 Window::OutputPixels() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

// Mouse positions are in points, of which a dense display has fewer than pixels.
Vec2 Window::ToCanvas(const Engine& engine, int x, int y) const {
    // Starting from 1 keeps the division below from being by zero if SDL writes nothing.
    int width = 1, height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Vec2 output = OutputPixels();
    // SDL counts y down from the top and the canvas up from the bottom. The half aims at the
    // middle of a point: in a window 600 points high with 1200 pixels, y = 0 becomes 1199.
    const Vec2 pixel = Vec2(x + 0.5f, height - y - 0.5f) / Vec2(width, height) * output;
    // Takes off the bar on the left and below: with 1920 pixels across and a game of 810, the bar
    // is 555, and pixel 960 becomes 405.
    return (pixel - (output - engine.screen.pixels) / 2.f) / engine.screen.PixelsPerUnit();
}

void Window::Handle(Engine& engine, const SDL_Event& event) {
    Pointer& pointer = Pointer::Get();
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(engine, event.window); break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_TEXTINPUT: pointer.QueueText(event.text.text); break;
        case SDL_MOUSEMOTION: pointer.QueueMove(ToCanvas(engine, event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                pointer.QueuePress(ToCanvas(engine, event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                pointer.QueueRelease(ToCanvas(engine, event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            pointer.QueueWheel(ToCanvas(engine, event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
    }
}

void Window::HandleWindowEvent(Engine& engine, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A press still held is cancelled here, since its release may go to another window.
            Pointer::Get().QueueCancel();
            engine.SetFocused(false);
            break;
    }
}

void Window::HandleKey(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
            // A held key repeats, and would otherwise go back again and again. Backspace below
            // does repeat, to go on erasing.
            if (!key.repeat) Pointer::Get().QueueBack();
            break;
        case SDLK_BACKSPACE: Pointer::Get().QueueErase(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: Pointer::Get().QueueSubmit(); break;
    }
}
